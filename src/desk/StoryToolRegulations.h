#pragma once
// The story days that demand a tool before an entrant may pass: fingerprints of every Bost citizen, the body
// scanner for Denber citizens or for every foreigner. Without the tool the entrant must be denied.

#include "desk/DailyRegulation.h"

namespace vk {

class AllBostianFingerPrint : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

class ScanAllDenberianRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

class ScanAllForeignerRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

}  // namespace vk
