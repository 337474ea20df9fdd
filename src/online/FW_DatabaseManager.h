#pragma once
// The web client's cache of reply texts: one file per cache name ("ItemInfo", "VersionInfoList",
// "CachedSyncData", "Products") in the folder "ApiData" of the persistent folder, each written whole and
// atomically. A missing file reads as the empty text.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/PersistentBaseSingleton.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class FW_DatabaseManager : public PersistentBaseSingleton<FW_DatabaseManager> {
    VK_REFLECTABLE;

public:
    static std::filesystem::path GetAPISaveDataDirectory();
    // False (logged) when the file could not be written; the old text then stays.
    static bool Write(std::string_view value, std::string_view fileName);
    static std::string Read(std::string_view fileName);
    static void Delete(std::string_view fileName);
    static void DeleteAllSaveData();

    // The debug label shows the sync cache pretty-printed (credentials masked).
    void ShowCachedSyncData();

private:
    Ref<Component> _cachedSyncDataText;
};

}  // namespace vk
