/*
 * Builds the day's rule texts for the reference book. Init selects the rule list, clears both
 * pages and the "new" state, then splits the rules of today's index between left and right and
 * joins them into one text per page. MatchFontSizes runs last, since it measures the texts just
 * written. A player story under test uses _ruleList as it stands; for other stories it is replaced
 * on each Init.
 */
#include "desk/RefBookRules.h"

#include <algorithm>

#include "core/RunningMode.h"
#include "desk/DocumentViewParts.h"
#include "desk/RegulationPageView.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(Rule2, Rule2, MainStoryNameInside, Key, IsNew);
VK_TYPE(DailyRules, DailyRules, Rules, KeysValue, DayNumber);
VK_TYPE(StoryRules2, StoryRules2, MainStoryName, List);
VK_TYPE(RefBookRules, Component, _localizationSystem, _leftPageText, _rightPageText, _storyRules2List,
        _ruleList, _firstRulesParent, GoToNextRulePageBtn, _dayNumber);

namespace {
// Lives as long as the program, so LeftText and RightText can return a reference to it when a page
// has no text component.
const std::string kEmpty;

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) {
        if (!out.empty()) out += "\n\n";
        out += t;
    }
    return out;
}
}  // namespace

int RefBookRules::LeftPageCount(int n) {
    // Examples: 3 rules all go left, 9 split 4 and 5, 10 split 5 and 5, 11 split 5 and 6. The
    // outer min keeps the count from exceeding n when there are fewer than four.
    return std::min(n, n < 10 ? 4 : n / 2);
}

const std::string& RefBookRules::LeftText() const {
    return _leftPageText ? _leftPageText->text() : kEmpty;
}

const std::string& RefBookRules::RightText() const {
    return _rightPageText ? _rightPageText->text() : kEmpty;
}

std::string RefBookRules::TextOf(const Rule2& rule) const {
    LocalizationSystem* texts =
        _localizationSystem ? _localizationSystem.Get() : LocalizationSystem::GetInstance();
    // Without a localization system the bare key is shown, so the rule still takes its place on
    // the page.
    std::string text = texts ? texts->GetTextByKey(rule.MainStoryNameInside, rule.Key) : rule.Key;
    if (rule.IsNew) {
        std::string mark = texts ? texts->GetTextByKey("document/ref_book_page/new") : "new";
        text += paper::IsRtl() ? " <color=red>" + mark + "</color>"
                               : " <color=red><size=70%>" + mark + "</size></color>";
    }
    return text;
}

void RefBookRules::Init() {
    const RunningMode mode = RunningMode::Current();
    if (!mode.IsPlayerStoryUnderTest()) {
        auto story = std::find_if(_storyRules2List.begin(), _storyRules2List.end(),
                                  [&](const StoryRules2& s) { return s.MainStoryName == mode.StoryName; });
        if (story != _storyRules2List.end())
            _ruleList = story->List;
        else
            _ruleList.clear();
    }
    if (Transform* parent = _firstRulesParent.Get()) {
        for (::vk::RuleText* old : parent->gameObject().GetComponentsInChildren<::vk::RuleText>(true))
            Object::DestroyImmediate(&old->gameObject());
        parent->gameObject().SetActive(true);
    }
    // These resets come before the day check, so a day without rules doesn't keep the icon state
    // or texts of the day before.
    HasNotifeIcon = false;
    if (GoToNextRulePageBtn) GoToNextRulePageBtn->SetActive(false);
    if (_leftPageText) _leftPageText->SetText("");
    if (_rightPageText) _rightPageText->SetText("");

    const int day = _dayNumber ? _dayNumber->Value : 0;
    if (day < 0 || day >= static_cast<int>(_ruleList.size())) {
        // A story without rules for the day is a data fault: the pages stay empty and the day goes on.
        Log::Error("[RefBook] no rules for day index {} of {}", day, EnumName(mode.StoryName));
        return;
    }
    const std::vector<Rule2>& rules = _ruleList[static_cast<size_t>(day)].Rules;
    const int n = static_cast<int>(rules.size());
    const int k = LeftPageCount(n);
    std::vector<std::string> left, right;
    for (int i = 0; i < n; ++i) {
        const Rule2& rule = rules[static_cast<size_t>(i)];
        if (rule.IsNew) HasNotifeIcon = true;
        (i < k ? left : right).push_back(TextOf(rule));
    }
    if (_leftPageText) _leftPageText->SetText(Joined(left));
    if (_rightPageText) _rightPageText->SetText(Joined(right));
    MatchFontSizes();
}

void RefBookRules::MatchFontSizes() {
    WorldTextRenderer* left = _leftPageText.Get();
    WorldTextRenderer* right = _rightPageText.Get();
    if (!left || !right) return;
    const auto designed = [](WorldTextRenderer& page, float& kept) {
        // Zero means not read yet. The size must be taken before the end of this method lowers the
        // maximum, or each day could only shrink the text further.
        if (kept <= 0) kept = page.textSettings().maxFontSize;
        // Reopens the full designed range, so today's fit isn't limited by an earlier day's
        // smaller size.
        if (page.autoSize()) page.SetAutoSize(true, page.textSettings().minFontSize, kept);
    };
    designed(*left, _leftMaxFontSize);
    designed(*right, _rightMaxFontSize);
    // The layout measures in text pixels; an empty page fits any size and bounds nothing.
    const auto fitted = [](const WorldTextRenderer& page) {
        if (!page.autoSize()) return page.fontSize();
        if (page.text().empty()) return page.textSettings().maxFontSize;
        const float ppu = page.pixelsPerUnit() > 0 ? page.pixelsPerUnit() : 1;
        // The layout size is divided by pixels per unit to compare with the font settings: 300
        // pixels at 100 per unit give 3, capped at the designed maximum.
        return std::min(page.layout().FontSize / ppu, page.textSettings().maxFontSize);
    };
    const float size = std::min(fitted(*left), fitted(*right));
    for (WorldTextRenderer* page : {left, right}) {
        // The minimum drops along with the maximum when the shared size lies below it, so the
        // range never turns upside down. If the pages fit at 3 and 4, both get 3 as their maximum.
        if (page->autoSize())
            page->SetAutoSize(true, std::min(page->textSettings().minFontSize, size), size);
        else
            page->SetFontSize(size);
    }
}

}  // namespace vk
