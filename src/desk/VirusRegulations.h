#pragma once
// The virus story's days: entrants vaccinated with ZLP or who travelled through Talis, with or without an
// implanted chip, and Jorboma's citizens whose vaccine card ran out.

#include "desk/DailyRegulation.h"

namespace vk {

// A chip carrier who is ZLP-vaccinated or came through Talis is banned.
class ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

// As above; besides, a Jorboma citizen whose only fault is an expired vaccine card must be approved.
class ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip_JorbamaCanEnterWithExpiredVaccineCard
    : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

// Nobody ZLP-vaccinated and nobody who came through Talis may enter, chip or not.
class ZLPVaccinated_VisitedTalis_CanNotEnter : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

}  // namespace vk
