#pragma once
// The languages the game is played in; the value is what the preferences store as the current language.

#include <functional>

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
// system. The localization system installs its reader; until then the answer is English. A reader must look
// its source up at every call, never keep a pointer to an object of one run.
LanguageType CurrentLanguageType();
void SetCurrentLanguageReader(std::function<LanguageType()> reader);

}  // namespace vk
