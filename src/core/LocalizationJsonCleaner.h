#pragma once
// Authoring tool for text files: a copy with every text emptied (a template for translators) and a copy
// without the editor's "LineCount": 1 members. Both go through a JSON reader and writer, so escaped quotes
// inside texts survive and the copies are valid files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class LocalizationJsonCleaner {
public:
    // Every "Text" member anywhere in the document becomes "". Nullopt (logged) for a text that is not JSON.
    static std::optional<std::string> CleanAllValue(std::string_view json);
    // Every "LineCount" member whose value is 1 is removed; the writer leaves no blank lines.
    static std::optional<std::string> CleanAllEmptyLine(std::string_view json);

    // Reads the file and writes <folder>/<file name>_cleanedAllValue.json (or _cleanedAllEmptyLine.json),
    // replacing an older copy. False (logged) when reading, parsing or writing failed.
    static bool CleanAllValueClicked(const std::filesystem::path& textFile,
                                     const std::filesystem::path& folder);
    static bool CleanAllEmptyLineClicked(const std::filesystem::path& textFile,
                                         const std::filesystem::path& folder);

    // Start of every occurrence, searching on from the end of each match; throws std::invalid_argument for an
    // empty value.
    static std::vector<std::size_t> AllIndexesOf(std::string_view str, std::string_view value);
    // The text with the first occurrence replaced, or unchanged when there is none.
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
};

}  // namespace vk
