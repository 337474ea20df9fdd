#pragma once
// Opens a web address with the desktop's opener (xdg-open, given the address as one argument, never through a
// shell). Only http and https addresses are opened; headless runs only record the address.

#include <string>

namespace vk {

class LinkOpener {
public:
    // True when the address was handed to the opener (or, headless, recorded).
    static bool Open(const std::string& url);
    // The last address opened in this run; cleared when an engine starts.
    static const std::string& LastOpened();
};

}  // namespace vk
