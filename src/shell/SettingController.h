#pragma once
// The player's settings, kept across scenes. For now only the date format, which every numeric date reads.

#include "core/DateFormat.h"
#include "core/ISettingController.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class SettingController : public PersistentBaseSingleton<SettingController>, public ISettingController {
public:
    static constexpr const char* DateFormatKey = "DateFormatEnumIdx";

    vk::DateFormat DateFormat = vk::DateFormat::MMDDYYYY;

    // Reads the stored settings; the settings screen calls it when it is set up.
    void Initialize();
    // The player's choice, stored at once.
    void SetDateFormat(vk::DateFormat format);

    vk::DateFormat GetDateFormat() const override { return DateFormat; }
};

}  // namespace vk
