/*
 * Turns the JSON of a text file into a list of key and text records, tolerating faulty entries but
 * refusing a wrong overall shape.
 */
#include "core/LocalizationTextList.h"

#include <nlohmann/json.hpp>

namespace vk {

bool LocalizationTextList::Parse(std::string_view json, LocalizationTextList& out, std::string& error,
                                 int& skipped) {
    // Cleared before parsing, so a failed read leaves no records of an earlier one.
    out.LocalizationTexts.clear();
    skipped = 0;
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object() || !root.contains("LocalizationTexts") || !root["LocalizationTexts"].is_array()) {
        error = "no \"LocalizationTexts\" list";
        return false;
    }
    for (const auto& entry : root["LocalizationTexts"]) {
        const auto key = entry.is_object() ? entry.find("Key") : entry.end();
        if (!entry.is_object() || key == entry.end() || !key->is_string()) {
            ++skipped;
            continue;
        }
        // An entry with a key but no string text is counted and still kept: {"Key": "a"} adds "a"
        // with an empty text, so its later lookup is not a missing key.
        LocalizationText text{key->get<std::string>(), {}};
        const auto value = entry.find("Text");
        if (value != entry.end() && value->is_string())
            text.Text = value->get<std::string>();
        else
            ++skipped;
        out.LocalizationTexts.push_back(std::move(text));
    }
    return true;
}

}  // namespace vk
