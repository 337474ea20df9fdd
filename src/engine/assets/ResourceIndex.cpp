#include "engine/assets/ResourceIndex.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace vk {
namespace fs = std::filesystem;

namespace {
fs::path ProgramDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// The kind of a JSON resource, read from its first member.
void Classify(const fs::path& file, ResourceEntry& e) {
    std::ifstream in(file);
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return;
    if (auto it = doc.find("$asset"); it != doc.end() && it->is_string()) {
        e.kind = "asset";
        e.assetType = it->get<std::string>();
    } else if (doc.contains("$prefab")) {
        e.kind = "prefab";
    } else if (doc.contains("$scene")) {
        e.kind = "scene";
    }
}
}  // namespace

namespace {
bool HasExtension(const std::string& file, std::string_view ext) {
    return file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
}
// A sprite sheet is a JSON document with its picture beside it: the pair is one resource, named by the sheet.
bool IsSheetPicture(const ResourceEntry& sheet, const ResourceEntry& picture) {
    return HasExtension(sheet.file, ".json") && sheet.kind.empty() && HasExtension(picture.file, ".png");
}
}  // namespace

void ResourceIndex::Add(ResourceEntry e) {
    std::size_t at = _entries.size();
    if (auto it = _byId.find(e.id); it == _byId.end()) {
        _byId.emplace(e.id, at);
    } else if (const ResourceEntry& first = _entries[it->second]; IsSheetPicture(e, first)) {
        it->second = at;
    } else if (!IsSheetPicture(first, e)) {
        Log::Warning("Resources: '{}' and '{}' share the id '{}'; the id names '{}'", first.file, e.file,
                     e.id, first.file);
    }
    _byFile[e.file] = at;
    _entries.push_back(std::move(e));
}

const ResourceEntry* ResourceIndex::Find(std::string_view id) const {
    if (auto it = _byId.find(std::string(id)); it != _byId.end()) return &_entries[it->second];
    auto it = _byFile.find(std::string(id));
    return it == _byFile.end() ? nullptr : &_entries[it->second];
}

ResourceIndex ResourceIndex::Scan(const fs::path& root) {
    ResourceIndex index;
    index._root = root;
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec) Log::Error("Resources: cannot read the folder '{}': {}", root.string(), ec.message());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        ResourceEntry e;
        e.file = fs::relative(f, root).generic_string();
        if (e.file.front() == '.' || e.file == "README.md") continue;
        fs::path rel(e.file);
        e.id = (rel.parent_path() / rel.stem()).generic_string();
        if (f.extension() == ".json") Classify(f, e);
        index.Add(std::move(e));
    }
    return index;
}

namespace {
// The id of a file named in the index: its path without the extension, as path's parent / stem gives it
// ("data/a.b.json" is "data/a.b"; a name starting with its only dot, ".keep", keeps it).
std::string IdOfIndexedFile(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t nameAt = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = file.substr(nameAt);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return std::string(file);
    return std::string(file.substr(0, nameAt + dot));
}

// The next tab-separated field of a line; the rest follows it.
std::string_view NextField(std::string_view& rest) {
    const std::size_t tab = rest.find('\t');
    std::string_view field = rest.substr(0, tab);
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    return field;
}
}  // namespace

std::optional<ResourceIndex> ResourceIndex::Read(const fs::path& indexFile, const fs::path& root) {
    // The whole file at once, split in place: the index is read at every start.
    std::ifstream in(indexFile, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string_view rest(text);
    auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    const std::string_view first = nextLine();
    if (first.rfind("root\t", 0) != 0) return std::nullopt;
    std::error_code ec;
    if (!fs::equivalent(fs::path(first.substr(5)), root, ec)) return std::nullopt;
    ResourceIndex index;
    index._root = root;
    index._fromIndexFile = true;
    const std::size_t lines = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
    index._entries.reserve(lines);
    index._byId.reserve(lines);
    index._byFile.reserve(lines);
    while (!rest.empty()) {
        std::string_view fields = nextLine();
        if (fields.empty()) continue;
        ResourceEntry e;
        e.file = NextField(fields);
        e.kind = NextField(fields);
        e.assetType = NextField(fields);
        e.id = IdOfIndexedFile(e.file);
        index.Add(std::move(e));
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
