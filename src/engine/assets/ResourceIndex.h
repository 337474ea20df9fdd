#pragma once
// The packaged resources: every file under resources/, by id (path without extension), with the kind of
// document it holds. The build writes the index (tools/GenerateResourceIndex.cmake); without a matching index
// file the folder is scanned.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TextKeyTable.h"

namespace vk {

// Views into the index's own text, valid as long as the index (or a copy of it) lives.
struct ResourceEntry {
    std::string_view id;         // "values/DayNumber"
    std::string_view file;       // "values/DayNumber.json", relative to the root
    std::string_view kind;       // "asset", "prefab", "scene", or empty for other files
    std::string_view assetType;  // the "$asset" type of a data asset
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
    // Splits the lines of `text` from `from` on (an index file's lines after its root line) into entries:
    // the entries are views into the kept text, so reading the index allocates nothing per entry.
    static ResourceIndex FromLines(std::filesystem::path root, std::string text, std::size_t from);
    void Add(const ResourceEntry& e);
    std::filesystem::path _root;
    std::shared_ptr<const std::string> _text;
    std::vector<ResourceEntry> _entries;
    TextKeyTable _byId;
    TextKeyTable _byFile;
    bool _fromIndexFile = false;
};

}  // namespace vk
