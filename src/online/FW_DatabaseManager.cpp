/*
 * Keeps named texts as files in one folder. The static functions need no instance; only the debug
 * view uses the component. Write creates the folder when needed, so no setup call is required,
 * even after DeleteAllSaveData.
 */
#include "online/FW_DatabaseManager.h"

#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/TextLabel.h"
#include "online/FW_CommonConst.h"
#include "online/FW_Utils.h"

namespace vk {

VK_TYPE(FW_DatabaseManager, Component, _cachedSyncDataText);

namespace {
// The name goes into the path unchanged: "ItemInfo" becomes ApiData/ItemInfo.txt.
std::filesystem::path FileOf(std::string_view name) {
    return FW_DatabaseManager::GetAPISaveDataDirectory() / (std::string(name) + ".txt");
}
}  // namespace

std::filesystem::path FW_DatabaseManager::GetAPISaveDataDirectory() {
    return Paths::PersistentFolder() / "ApiData";
}

bool FW_DatabaseManager::Write(std::string_view value, std::string_view fileName) {
    if (!Files::CreateFolder(GetAPISaveDataDirectory())) return false;
    return Files::WriteAllText(FileOf(fileName), value);
}

std::string FW_DatabaseManager::Read(std::string_view fileName) {
    // A caller cannot tell a failed read from a file that is empty.
    return Files::ReadAllText(FileOf(fileName)).value_or("");
}

void FW_DatabaseManager::Delete(std::string_view fileName) {
    Files::Delete(FileOf(fileName));
}

void FW_DatabaseManager::DeleteAllSaveData() {
    std::error_code ec;
    // This overload reports through ec instead of throwing, and a folder that does not exist is no
    // error.
    std::filesystem::remove_all(GetAPISaveDataDirectory(), ec);
    if (ec) Log::Warning("The web client's caches could not be removed: {}", ec.message());
}

void FW_DatabaseManager::ShowCachedSyncData() {
    // The reference is typed as a plain Component, so an unset one or one that is no TextLabel
    // shows nothing.
    if (auto* label = dynamic_cast<TextLabel*>(_cachedSyncDataText.Get()))
        label->SetLabelText(
            FW_Utils::FormatJson(FW_Utils::MaskSecrets(Read(FW_CommonConst::CACHED_SYNC_DATA_NAME))));
}

}  // namespace vk
