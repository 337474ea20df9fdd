#pragma once
// The saved faces: a list of up to a hundred cells read from the presets file at every opening, the chosen
// face handed to whoever opened the list, and a named face appended to the file. An unreadable presets file
// shows an empty list and is kept aside before the next save, so nothing in it is overwritten.

#include <string>

#include <functional>
#include <memory>
#include <vector>

#include "core/BaseSingleton.h"
#include "editor/YSCharPresetCell.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSCharactersPresetManager : public BaseSingleton<YSCharactersPresetManager> {
    VK_REFLECTABLE;

public:
    using SelectionCallBack = std::function<void(std::shared_ptr<FaceInfoSaveData>)>;

    void InitAndShowPanel(SelectionCallBack selectionCallBack);
    void CellBtnClicked(const std::shared_ptr<FaceInfoSaveData>& faceInfo);
    // Names and times the face and appends it to the file at once; false when it could not be written.
    bool SaveNewCharOnPreset(const std::shared_ptr<FaceInfoSaveData>& faceInfo,
                             const std::string& faceInfoName);
    const CharactersPresetSaveData& GetPresetDate();
    void HidePanel();

    int ShownCells() const;
    const std::vector<Ref<YSCharPresetCell>>& Cells() const { return _cells; }

private:
    void LoadPresetData();

    Ref<GameObject> _panel;
    Ref<Prefab> _cellTemplate;
    Ref<Transform> _charPresetCellParent;
    int _maxAllowedCellsCount = 100;

    std::vector<Ref<YSCharPresetCell>> _cells;
    SelectionCallBack _selectionCallBack;
    CharactersPresetSaveData _presetData;
    bool _unreadableFile = false;
};

}  // namespace vk
