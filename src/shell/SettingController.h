#pragma once
// The player's settings, kept across scenes: the date format every numeric date reads, and the story
// calendars: each story's origin date (its day 0) in three calendars, of which the one that fits the current
// language is copied into the shared origin-date asset.

#include <vector>

#include "core/DateFormat.h"
#include "core/ISettingController.h"
#include "core/MainStoryName.h"
#include "core/PersistentBaseSingleton.h"
#include "core/Variables.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class SettingController : public PersistentBaseSingleton<SettingController>, public ISettingController {
    VK_REFLECTABLE;

public:
    static constexpr const char* DateFormatKey = "DateFormatEnumIdx";

    // One story's day 0 in the Persian solar, the lunar Hijri and the Gregorian calendar.
    struct StoryOriginDate {
        vk::MainStoryName MainStoryName = vk::MainStoryName::Casual;
        Ref<DateContainer> OriginHijriShamsiDate;
        Ref<DateContainer> OriginHijriQamariDate;
        Ref<DateContainer> OriginChristianDate;
    };

    vk::DateFormat DateFormat = vk::DateFormat::MMDDYYYY;

    // Reads the stored settings; the settings screen calls it when it is set up.
    void Initialize();
    // The player's choice, stored at once.
    void SetDateFormat(vk::DateFormat format);

    vk::DateFormat GetDateFormat() const override { return DateFormat; }
    void UpdateDate() override;

protected:
    void Awake() override;

private:
    std::vector<StoryOriginDate> _storyOriginDateList;
    Ref<DateContainer> _originDate;
};

}  // namespace vk
