#pragma once
// The packaged resources: every file under resources/, by id (path without extension), with the kind of
// document it holds. The build writes the index (tools/GenerateResourceIndex.cmake); without a matching index
// file the folder is scanned.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vk {

struct ResourceEntry {
    std::string id;         // "values/DayNumber"
    std::string file;       // "values/DayNumber.json", relative to the root
    std::string kind;       // "asset", "prefab", "scene", or empty for other files
    std::string assetType;  // the "$asset" type of a data asset
};

class ResourceIndex {
public:
    ResourceIndex() = default;
    // The build's index when one names this root, otherwise a scan of the folder.
    static ResourceIndex Open(const std::filesystem::path& root);
    static ResourceIndex Scan(const std::filesystem::path& root);
    // Reads an index file; nullopt when it is missing or was made for another root.
    static std::optional<ResourceIndex> Read(const std::filesystem::path& indexFile,
                                             const std::filesystem::path& root);

    // The folder the program uses: $VARKONA_RESOURCES, resources/ beside the program, or the source tree's.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& root() const { return _root; }
    const std::vector<ResourceEntry>& Entries() const { return _entries; }
    // By id, or by file name with its extension ("sprites/booth.png").
    const ResourceEntry* Find(std::string_view id) const;
    std::filesystem::path PathOf(const ResourceEntry& e) const { return _root / e.file; }
    bool fromIndexFile() const { return _fromIndexFile; }

private:
    void Add(ResourceEntry e);
    std::filesystem::path _root;
    std::vector<ResourceEntry> _entries;
    std::unordered_map<std::string, std::size_t> _byId;
    std::unordered_map<std::string, std::size_t> _byFile;
    bool _fromIndexFile = false;
};

}  // namespace vk
