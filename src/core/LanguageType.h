#pragma once
// The languages the game is played in; the value is what the preferences store as the current language.

namespace vk {

enum class LanguageType : int {
    None = -1,
    English = 0,
    Arabic = 1,
    Russian = 2,
    German = 3,
    Spanish = 4,
    Japanese = 5,
    Polish = 6,
    French = 7,
    Portuguese = 8,
    Indo = 9,
    Vietnamese = 10,
    PerFa = 100,  // Persian
};

// The language in use, for code that formats texts (dates, native digits) without holding the localization
// system: the current language of the loaded localization system, looked up at every call; English when no
// engine runs, it is quitting, or there is not exactly one localization system (a tool, a test without
// texts).
LanguageType CurrentLanguageType();

}  // namespace vk
