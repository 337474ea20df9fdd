/*
 * Makes stripped copies of localization JSON: one with its "Text" strings emptied, one without
 * "LineCount" members equal to 1. The Clicked methods go through CleanFile, which reads the file,
 * runs the matching text cleaner and writes the result under a new name. The cleaners share
 * Rewrite for parsing and output, and ForEachObject for reaching nested objects. The two substring
 * helpers at the end are independent of this.
 */
#include "core/LocalizationJsonCleaner.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace vk {
namespace {

using Json = nlohmann::ordered_json;

template <typename Edit>
std::optional<std::string> Rewrite(std::string_view text, Edit edit) {
    // With exceptions switched off, bad input comes back as a discarded value. The ordered type
    // keeps members in their file order.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("The text file to clean is not valid JSON");
        return std::nullopt;
    }
    edit(root);
    return root.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

template <typename Visit>
void ForEachObject(Json& node, Visit visit) {
    if (node.is_object()) {
        // The visit runs before the members are iterated, so it may erase members of the object it
        // is given.
        visit(node);
        for (auto& [name, child] : node.items()) ForEachObject(child, visit);
    } else if (node.is_array()) {
        for (auto& child : node) ForEachObject(child, visit);
    }
}

bool CleanFile(const std::filesystem::path& textFile, const std::filesystem::path& folder, const char* suffix,
               std::optional<std::string> (*clean)(std::string_view)) {
    const auto text = Files::ReadAllText(textFile);
    if (!text) {
        Log::Error("The text file {} cannot be read", textFile.string());
        return false;
    }
    const auto cleaned = clean(*text);
    if (!cleaned) return false;
    // Only the last extension is dropped: "General_en.json" with the first suffix becomes
    // "General_en_cleanedAllValue.json".
    return Files::WriteAllText(folder / (textFile.stem().string() + suffix), *cleaned);
}

}  // namespace

std::optional<std::string> LocalizationJsonCleaner::CleanAllValue(std::string_view json) {
    return Rewrite(json, [](Json& root) {
        ForEachObject(root, [](Json& object) {
            auto text = object.find("Text");
            // A "Text" member holding an object or list is left in place, and its contents are
            // still visited.
            if (text != object.end() && text->is_string()) *text = "";
        });
    });
}

std::optional<std::string> LocalizationJsonCleaner::CleanAllEmptyLine(std::string_view json) {
    return Rewrite(json, [](Json& root) {
        ForEachObject(root, [](Json& object) {
            auto count = object.find("LineCount");
            // The comparison is numeric, so 1.0 is removed as well as 1; other counts stay.
            if (count != object.end() && count->is_number() && *count == 1) object.erase(count);
        });
    });
}

bool LocalizationJsonCleaner::CleanAllValueClicked(const std::filesystem::path& textFile,
                                                   const std::filesystem::path& folder) {
    return CleanFile(textFile, folder, "_cleanedAllValue.json", &CleanAllValue);
}

bool LocalizationJsonCleaner::CleanAllEmptyLineClicked(const std::filesystem::path& textFile,
                                                       const std::filesystem::path& folder) {
    return CleanFile(textFile, folder, "_cleanedAllEmptyLine.json", &CleanAllEmptyLine);
}

std::vector<std::size_t> LocalizationJsonCleaner::AllIndexesOf(std::string_view str, std::string_view value) {
    // An empty value matches everywhere and would not advance the search, so the loop below would
    // never end.
    if (value.empty()) throw std::invalid_argument("the string to find may not be empty (value)");
    std::vector<std::size_t> indexes;
    // Continues after the whole match, so matches do not overlap: "aa" in "aaaa" gives 0 and 2.
    for (std::size_t at = str.find(value); at != std::string_view::npos;
         at = str.find(value, at + value.size()))
        indexes.push_back(at);
    return indexes;
}

std::string LocalizationJsonCleaner::ReplaceFirst(std::string_view text, std::string_view search,
                                                  std::string_view replace) {
    // An empty search counts as not found; find would report 0 and the replacement would land in
    // front.
    const std::size_t at = search.empty() ? std::string_view::npos : text.find(search);
    if (at == std::string_view::npos) return std::string(text);
    // Replacing "-" by "+" in "a-b-c" gives "a+b-c".
    std::string out(text.substr(0, at));
    out += replace;
    out += text.substr(at + search.size());
    return out;
}

}  // namespace vk
