#pragma once
// The two error kinds whose messages the game reports.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vk {

// An entrant was called while another was still at the office. The day manager reports the message; it
// does not throw.
class CurEntrantAtOfficeException : public std::runtime_error {
public:
    CurEntrantAtOfficeException(int day, int currentEntrantIdx)
        : std::runtime_error(GetMessage(day, currentEntrantIdx)) {}
    // The day is shown 1-based.
    static std::string GetMessage(int day, int currentEntrantIdx);
};

class NotFoundKeyException : public std::runtime_error {
public:
    explicit NotFoundKeyException(std::string_view key) : std::runtime_error(GetMessage(key)) {}
    static std::string GetMessage(std::string_view key);
};

}  // namespace vk
