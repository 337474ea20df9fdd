#pragma once
// One look: a look group and a look index within it (the day's wanted looks are kept like this).

namespace vk {

struct AppearanceInfo {
    int GroupId = 0;    // an EntrantAppearanceGroup value
    int EntrantId = 0;  // the look index within that group
};

}  // namespace vk
