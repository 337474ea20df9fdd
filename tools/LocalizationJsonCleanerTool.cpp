// Writes cleaned copies of a text file: every text emptied (--all-value), or the editor's "LineCount": 1
// members removed (--empty-line). The copies go next to the file unless --out names a folder.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "core/LocalizationJsonCleaner.h"

int main(int argc, char** argv) {
    CLI::App app{"Cleaned copies of a localization text file"};
    std::string file;
    std::string out;
    bool allValue = false;
    bool emptyLine = false;
    app.add_option("file", file, "The text file")->required();
    app.add_option("--out", out, "Folder of the copies");
    app.add_flag("--all-value", allValue, "Write <name>_cleanedAllValue.json with every text empty");
    app.add_flag("--empty-line", emptyLine, "Write <name>_cleanedAllEmptyLine.json without LineCount 1");
    CLI11_PARSE(app, argc, argv);
    if (!allValue && !emptyLine) {
        std::cerr << "Nothing to do: give --all-value, --empty-line or both\n";
        return 2;
    }
    const std::filesystem::path folder =
        out.empty() ? std::filesystem::path(file).parent_path() : std::filesystem::path(out);
    bool ok = true;
    if (allValue) ok = vk::LocalizationJsonCleaner::CleanAllValueClicked(file, folder) && ok;
    if (emptyLine) ok = vk::LocalizationJsonCleaner::CleanAllEmptyLineClicked(file, folder) && ok;
    return ok ? 0 : 1;
}
