/*
 * Prepares JSON texts for logs and debug views and computes time stamps. FormatJson works
 * character by character without parsing, while MaskSecrets parses the text, lets Mask overwrite
 * the secret members and writes the result out again. Both time functions count seconds from the
 * same starting point, so their results can be subtracted directly.
 */
#include "online/FW_Utils.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

#include "engine/reflect/JsonNesting.h"

namespace vk {

namespace {

// Seconds from 1 January of year 1 to 1 January 1970 (proleptic Gregorian calendar).
constexpr double kSecondsFromYearOneTo1970 = 62135596800.0;

bool IsSecretKey(const std::string& key) {
    return key == "token_id" || key == "notification_token_id" || key == "remember_token";
}

// A secret member loses its whole value, even an object or array; other members are searched
// further, and plain values end the recursion.
void Mask(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (IsSecretKey(it.key()))
                it.value() = "****";
            else
                Mask(it.value());
        }
    } else if (value.is_array()) {
        for (auto& element : value) Mask(element);
    }
}

}  // namespace

std::string FW_Utils::FormatJson(std::string_view json, std::string_view indent) {
    std::string out;
    int level = 0;
    int quotes = 0;
    int escapes = 0;
    auto newline = [&](int depth) {
        out += '\n';
        for (int i = 0; i < depth; ++i) out += indent;
    };
    for (char c : json) {
        bool escaped = false;
        if (c == '\\') {
            if (escapes > 0) escaped = true;
            ++escapes;
        } else if (escapes > 0) {
            --escapes;
            escaped = true;
        }
        if (c == '"' && !escaped) ++quotes;
        // The closing quote has already made the count even, so it is excluded here to be copied
        // as part of its string.
        bool outside = quotes % 2 == 0 && !(c == '"' && !escaped);
        if (!outside) {
            out += c;
            continue;
        }
        switch (c) {
            case ':':
                out += ": ";
                break;
            case ' ':
            case '\t':
            case '\n':
            case '\r':
                break;
            case ',':
                out += c;
                newline(level);
                break;
            case '{':
            case '[':
                out += c;
                newline(++level);
                break;
            case '}':
            case ']':
                // A surplus closing bracket takes level below zero; the indent is then held at
                // zero.
                newline(--level < 0 ? 0 : level);
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string FW_Utils::MaskSecrets(std::string_view text) {
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        // Mask calls itself once per level, so the depth limit also bounds its stack use.
        if (depth > static_cast<int>(kMaxJsonNesting)) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, limit, false);
    // The flag is tested as well, because values refused by the callback are merely left out and
    // the rest could still pass as a document.
    if (doc.is_discarded() || tooDeep) return "<a text of " + std::to_string(text.size()) + " characters>";
    Mask(doc);
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double FW_Utils::GetCurrentSystemTimeSpan() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // tm_gmtoff is the offset east of universal time in seconds: at two hours ahead it adds 7200,
    // so 12:00 universal time counts as 14:00.
    localtime_r(&t, &local);
    // The local wall-clock time counted as if it were universal time, as the platform's ticks are.
    double localSeconds = static_cast<double>(t) + static_cast<double>(local.tm_gmtoff);
    // Restores the part of a second that time_t cannot hold.
    double fraction = std::chrono::duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return kSecondsFromYearOneTo1970 + localSeconds + fraction;
}

double FW_Utils::Get2000TimeSpan() {
    // 946684800 s from 1970 to 2000.
    return kSecondsFromYearOneTo1970 + 946684800.0;
}

}  // namespace vk
