/*
 * Finds resource files by id or by file name, from a prepared index file or from a walk of the
 * folder. Open tries the index files and falls back to Scan; both routes end in FromLines, since
 * Scan composes the same tab-separated lines that Read loads. FromLines keeps the text, cuts it
 * into entries that view it, and passes each to Add, which enters its position in two lookup
 * tables. Find reads those tables.
 */
#include "engine/assets/ResourceIndex.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"

namespace vk {
namespace fs = std::filesystem;

namespace {
// The path is empty when the link cannot be read, which makes the names appended to it relative to
// the working directory.
fs::path ProgramDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// The kind and asset type of a JSON resource, read from its first member, as an index line has them.
std::string KindAndTypeOf(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, a parse error yields a discarded value. That is not an object,
    // so a broken file is still listed, with an empty kind and type.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return "\t";
    if (auto it = doc.find("$asset"); it != doc.end() && it->is_string())
        return "asset\t" + it->get<std::string>();
    if (doc.contains("$prefab")) return "prefab\t";
    if (doc.contains("$scene")) return "scene\t";
    return "\t";
}
}  // namespace

namespace {
bool HasExtension(std::string_view file, std::string_view ext) {
    // The strict comparison means a name that consists of the extension alone does not count as
    // having it.
    return file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
}
// A sprite sheet is a JSON document with its picture beside it: the pair is one resource, named by the sheet.
bool IsSheetPicture(const ResourceEntry& sheet, const ResourceEntry& picture) {
    return HasExtension(sheet.file, ".json") && sheet.kind.empty() && HasExtension(picture.file, ".png");
}
}  // namespace

// The tables hold positions in _entries and get the key text back through idOf and fileOf, so the
// entry has to be pushed before its position is inserted.
void ResourceIndex::Add(const ResourceEntry& e) {
    const auto at = static_cast<std::uint32_t>(_entries.size());
    _entries.push_back(e);
    const auto idOf = [this](std::uint32_t i) { return _entries[i].id; };
    const auto fileOf = [this](std::uint32_t i) { return _entries[i].file; };
    // Insert returns the position that already holds the key, or `at` if the key is new. For
    // "booth.json" and "booth.png" the id "booth" ends at the sheet in either order, without a
    // warning. In any other clash the first entry keeps the id, and the later one can still be
    // found by its file name.
    if (const std::uint32_t named = _byId.Insert(e.id, at, idOf); named != at) {
        const ResourceEntry& first = _entries[named];
        if (IsSheetPicture(e, first)) {
            _byId.Replace(e.id, at, idOf);
        } else if (!IsSheetPicture(first, e)) {
            Log::Warning("Resources: '{}' and '{}' share the id '{}'; the id names '{}'", first.file, e.file,
                         e.id, first.file);
        }
    }
    if (_byFile.Insert(e.file, at, fileOf) != at) _byFile.Replace(e.file, at, fileOf);
}

// An id match wins over a file name match. The result points into _entries and is null when
// neither table knows the text.
const ResourceEntry* ResourceIndex::Find(std::string_view id) const {
    const auto idOf = [this](std::uint32_t i) { return _entries[i].id; };
    const auto fileOf = [this](std::uint32_t i) { return _entries[i].file; };
    std::uint32_t at = _byId.Find(id, idOf);
    if (at == TextKeyTable::kNone) at = _byFile.Find(id, fileOf);
    return at == TextKeyTable::kNone ? nullptr : &_entries[at];
}

ResourceIndex ResourceIndex::Scan(const fs::path& root) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec) Log::Error("Resources: cannot read the folder '{}': {}", root.string(), ec.message());
    // Directory order is unspecified; sorting makes the entry order, and with it the winner of a
    // shared id, the same on every run.
    std::sort(files.begin(), files.end());
    // The lines an index file of this folder would hold, split as one.
    std::string lines;
    for (const auto& f : files) {
        const std::string file = fs::relative(f, root).generic_string();
        // Only the start of the relative path is tested: ".cache/a.png" is skipped, while
        // "data/.keep" is listed.
        if (file.front() == '.' || file == "README.md") continue;
        // These characters separate fields and lines, so such a name would be split wrongly by
        // FromLines.
        if (file.find_first_of("\t\r\n") != std::string::npos) {
            Log::Error("Resources: '{}' has a tab or a line break in its name and is left out", file);
            continue;
        }
        lines += file;
        lines += '\t';
        lines += f.extension() == ".json" ? KindAndTypeOf(f) : "\t";
        lines += '\n';
    }
    return FromLines(root, std::move(lines), 0);
}

namespace {
// The id of a file named in the index: its path without the extension, as path's parent / stem gives it
// ("data/a.b.json" is "data/a.b"; a name starting with its only dot, ".keep", keeps it).
std::string_view IdOfIndexedFile(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t nameAt = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = file.substr(nameAt);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return file;
    // For "data/a.b.json", nameAt is 5 and the last dot of "a.b.json" is at 3, so the first 8
    // characters remain: "data/a.b". Dots in folder names play no part.
    return file.substr(0, nameAt + dot);
}

// Counts one more than the line breaks, so "a\nb\n" gives 3. That is enough as an upper bound for
// reserving space.
std::size_t CountLines(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        ++lines;
    return lines;
}

// The next tab-separated field of a line; the rest follows it.
std::string_view NextField(std::string_view& rest) {
    const std::size_t tab = rest.find('\t');
    std::string_view field = rest.substr(0, tab);
    // After the last field the rest is empty, so further calls return empty fields and a line may
    // leave out its trailing ones.
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    return field;
}
}  // namespace

std::optional<ResourceIndex> ResourceIndex::Read(const fs::path& indexFile, const fs::path& root) {
    // Opening at the end lets tellg give the file size; a failed tellg is clamped to 0.
    std::ifstream in(indexFile, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return std::nullopt;
    const std::size_t firstEnd = std::min(text.find('\n'), text.size());
    std::string_view first(text.data(), firstEnd);
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    if (first.rfind("root\t", 0) != 0) return std::nullopt;
    std::error_code ec;
    // Compares the folders on disk rather than their spelling, so a relative path or a link to the
    // same folder matches. An error counts as no match.
    if (!fs::equivalent(fs::path(first.substr(5)), root, ec)) return std::nullopt;
    // `first` views `text`, so it must not be used after this move. Without a line break firstEnd
    // + 1 lies past the end, which FromLines clamps.
    ResourceIndex index = FromLines(root, std::move(text), firstEnd + 1);
    index._fromIndexFile = true;
    return index;
}

ResourceIndex ResourceIndex::FromLines(fs::path root, std::string text, std::size_t from) {
    ResourceIndex index;
    index._root = std::move(root);
    // The text has to reach its final place before any view is taken, as moving a short string can
    // move its characters. Copies of the index share this string, which keeps their views valid.
    index._text = std::make_shared<const std::string>(std::move(text));
    std::string_view rest = std::string_view(*index._text).substr(std::min(from, index._text->size()));
    const std::size_t lines = CountLines(rest);
    index._entries.reserve(lines);
    index._byId.Reserve(lines);
    index._byFile.Reserve(lines);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view fields = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!fields.empty() && fields.back() == '\r') fields.remove_suffix(1);
        if (fields.empty()) continue;
        ResourceEntry e;
        e.file = NextField(fields);
        e.kind = NextField(fields);
        e.assetType = NextField(fields);
        e.id = IdOfIndexedFile(e.file);
        index.Add(e);
    }
    return index;
}

ResourceIndex ResourceIndex::Open(const fs::path& root) {
    std::vector<fs::path> candidates{ProgramDir() / "resources.index"};
#ifdef VK_BUILD_RESOURCE_INDEX
    candidates.emplace_back(VK_BUILD_RESOURCE_INDEX);
#endif
    for (const auto& c : candidates)
        if (auto index = Read(c, root)) return std::move(*index);
    return Scan(root);
}

fs::path ResourceIndex::DefaultRoot() {
    // A variable that is set but empty is treated as unset.
    if (const char* env = std::getenv("VARKONA_RESOURCES"); env && *env) return env;
    std::error_code ec;
    if (fs::path beside = ProgramDir() / "resources"; fs::is_directory(beside, ec)) return beside;
#ifdef VK_SOURCE_RESOURCE_DIR
    return VK_SOURCE_RESOURCE_DIR;
#else
    return fs::current_path(ec) / "resources";
#endif
}

}  // namespace vk
