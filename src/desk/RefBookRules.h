#pragma once
// The two rule pages of the reference book: today's rules of the running story, the first ones on the left
// page and the rest on the right, each new rule marked in red.

#include <string>
#include <vector>

#include "core/LocalizationSystem.h"
#include "core/MainStoryName.h"
#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

struct Rule2 {
    MainStoryName MainStoryNameInside = MainStoryName::Ristova;  // the scope of its text
    std::string Key;
    bool IsNew = false;
};

struct DailyRules {
    std::vector<Rule2> Rules;
    std::string KeysValue;  // the day's texts for a designer's preview; never read by the game
    int DayNumber = 0;
};

struct StoryRules2 {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    std::vector<DailyRules> List;  // one per day index
};

class RefBookRules : public Component {
    VK_REFLECTABLE;

public:
    RefBookRules() = default;
    RefBookRules(const RefBookRules&) = default;

    void Init();
    // How many of n rules the left page takes.
    static int LeftPageCount(int n);

    bool HasNotifeIcon = false;
    Ref<GameObject> GoToNextRulePageBtn;

    const std::string& LeftText() const;
    const std::string& RightText() const;

private:
    std::string TextOf(const Rule2& rule) const;
    // Both pages at the smaller of the sizes their texts fit their boxes at (a page that fits its text
    // shrinks it, within its designed range, instead of running off the paper).
    void MatchFontSizes();

    Ref<LocalizationSystem> _localizationSystem;
    Ref<WorldTextRenderer> _leftPageText;
    Ref<WorldTextRenderer> _rightPageText;
    std::vector<StoryRules2> _storyRules2List;
    std::vector<DailyRules> _ruleList;
    Ref<Transform> _firstRulesParent;
    Ref<IntVariable> _dayNumber;
    // The designed largest sizes of the two page texts, kept from the first day: a day's match lowers them.
    float _leftMaxFontSize = 0;
    float _rightMaxFontSize = 0;
};

}  // namespace vk
