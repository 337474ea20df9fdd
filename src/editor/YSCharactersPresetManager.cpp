/*
 * Reads the saved faces from disk before showing or extending them, so _presetData is a working
 * copy replaced at each load. Opening the panel stores the callback and fills a pool of cells; a
 * cell click closes the panel and runs the callback. Saving appends to the freshly read list and
 * writes it back whole.
 */
#include "editor/YSCharactersPresetManager.h"

#include <chrono>
#include <ctime>

#include "editor/YSSaveDataManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSCharactersPresetManager, Component, _panel, _cellTemplate, _charPresetCellParent,
        _maxAllowedCellsCount);
VK_METHODS(YSCharactersPresetManager, HidePanel);

namespace {

// Seconds since local midnight, with the fraction.
double SecondsOfTheDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The calendar fields hold whole seconds, so the fraction is added from the clock: 01:02:03.5
    // gives 3600 + 120 + 3 + 0.5 = 3723.5.
    const double fraction =
        std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

void YSCharactersPresetManager::LoadPresetData() {
    std::shared_ptr<CharactersPresetSaveData> read = YSSaveDataManager::LoadCharactersPreset();
    _unreadableFile = !read;
    if (!read) Log::Error("[YourStory] the presets file cannot be read; the list is empty");
    _presetData = read ? *read : CharactersPresetSaveData{};
}

const CharactersPresetSaveData& YSCharactersPresetManager::GetPresetDate() {
    LoadPresetData();
    return _presetData;
}

void YSCharactersPresetManager::InitAndShowPanel(SelectionCallBack selectionCallBack) {
    _selectionCallBack = std::move(selectionCallBack);
    if (GameObject* panel = _panel.Get()) panel->SetActive(true);
    LoadPresetData();
    // The pool is built at the first opening and reused later; a cell that could not be made keeps
    // a null entry.
    if (_cells.empty() && _cellTemplate)
        for (int i = 0; i < _maxAllowedCellsCount; ++i) {
            GameObject* cell = _cellTemplate->Instantiate(_charPresetCellParent.Get());
            _cells.emplace_back(cell ? cell->GetComponent<YSCharPresetCell>() : nullptr);
        }
    // Everything is hidden first, so cells left from a longer list do not stay on show.
    for (const auto& cell : _cells)
        if (cell) cell->gameObject().SetActive(false);
    for (std::size_t i = 0; i < _presetData.FaceInfoList.size(); ++i) {
        if (i < _cells.size() && _cells[i]) {
            _cells[i]->gameObject().SetActive(true);
            // Each cell gets its own copy, so a change to a picked face does not reach
            // _presetData.
            _cells[i]->Init(std::make_shared<FaceInfoSaveData>(_presetData.FaceInfoList[i]));
        } else {
            Log::Info("ignore cell, _maxAllowedCellsCount is: {}", _maxAllowedCellsCount);
        }
    }
}

int YSCharactersPresetManager::ShownCells() const {
    int n = 0;
    for (const auto& cell : _cells) n += cell && cell->gameObject().activeSelf() ? 1 : 0;
    return n;
}

void YSCharactersPresetManager::HidePanel() {
    if (GameObject* panel = _panel.Get()) panel->SetActive(false);
}

void YSCharactersPresetManager::CellBtnClicked(const std::shared_ptr<FaceInfoSaveData>& faceInfo) {
    // Hiding comes first, so a callback that opens the list again is not undone.
    HidePanel();
    if (_selectionCallBack) _selectionCallBack(faceInfo);
}

bool YSCharactersPresetManager::SaveNewCharOnPreset(const std::shared_ptr<FaceInfoSaveData>& faceInfo,
                                                    const std::string& faceInfoName) {
    if (!faceInfo) return false;
    LoadPresetData();
    // If the unreadable file cannot be kept aside, the save stops before the face is changed.
    if (_unreadableFile && !YSSaveDataManager::KeepPresetsFileAside()) return false;
    faceInfo->Name = faceInfoName;
    faceInfo->TotalSeconds = SecondsOfTheDay();
    _presetData.FaceInfoList.push_back(*faceInfo);
    return YSSaveDataManager::SaveCharactersPreset(_presetData);
}

}  // namespace vk
