#include "engine/assets/ResourceIndex.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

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

std::optional<ResourceIndex> ResourceIndex::Read(const fs::path& indexFile, const fs::path& root) {
    std::ifstream in(indexFile);
    if (!in) return std::nullopt;
    std::string line;
    if (!std::getline(in, line) || line.rfind("root\t", 0) != 0) return std::nullopt;
    std::error_code ec;
    if (!fs::equivalent(fs::path(line.substr(5)), root, ec)) return std::nullopt;
    ResourceIndex index;
    index._root = root;
    index._fromIndexFile = true;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        ResourceEntry e;
        std::getline(fields, e.file, '\t');
        std::getline(fields, e.kind, '\t');
        std::getline(fields, e.assetType, '\t');
        fs::path rel(e.file);
        e.id = (rel.parent_path() / rel.stem()).generic_string();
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
