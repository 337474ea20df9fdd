#pragma once
// The customs-duty sheet on the desk of the sea-border days: the duty per unit of each cargo category, and
// the day's route rows (the routes whose ships owe a multiple), so the player can check what a ship paid.

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/Cargo.h"

namespace vk {

class TodayCountriesDuty;
class WorldTextRenderer;

class DutyRefSheet : public Component {
    VK_REFLECTABLE;

public:
    struct CategoryDutyViewData {
        ECargoCat Category = ECargoCat::Food;
        Ref<WorldTextRenderer> DutyTM;
    };

    DutyRefSheet() = default;
    DutyRefSheet(const DutyRefSheet&) = default;

    // One line per row of the day's rule that can match a ship: "<sources> - <destinations>: x<coefficient>",
    // in row order; the no-rule text when none can.
    static std::string RouteLines(const TodayCountriesDuty* duty);

protected:
    void OnEnable() override;

private:
    std::vector<CategoryDutyViewData> _categoryDutyViewDatas;
    Ref<WorldTextRenderer> _routeRowsTM;
};

}  // namespace vk
