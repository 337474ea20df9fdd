#pragma once
// Helpers of the web client: the pretty-printer of its debug views, the masking of credentials in every
// text it logs or shows, and the time stamps of sync actions.

#include <string>
#include <string_view>

namespace vk {

class FW_Utils {
public:
    // A pretty-printed copy of a JSON text: members and elements one per line, `indent` per level; quoted
    // texts are copied unchanged.
    static std::string FormatJson(std::string_view json, std::string_view indent = "  ");

    // The text with the values of "token_id", "notification_token_id" and "remember_token" written as
    // asterisks at any depth. A text that is not JSON (or nests too deeply) is given as its length only, so
    // a credential in it cannot leak.
    static std::string MaskSecrets(std::string_view text);

    // The local time as seconds since the start of year 1 of the calendar.
    static double GetCurrentSystemTimeSpan();
    // The same measure for 1 January 2000, 00:00.
    static double Get2000TimeSpan();

    // The desktop stands in for the mobile platform's level with 0.
    static int GetAndroidApiLevel() { return 0; }
    static std::string GetAge() { return "0"; }
    static std::string GetGender() { return "none"; }
    static std::string GetOsVersion() { return "Pie"; }
    static std::string GetEmail() { return "player@varkona.example"; }
    static std::string GetNotifTokenId() { return "0123456789ab"; }
};

}  // namespace vk
