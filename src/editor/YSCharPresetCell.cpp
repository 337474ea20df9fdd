/*
 * Keeps a shared face, shows its name and picture, and on a click passes that same pointer to the
 * preset list, unless the cell is marked as not clickable.
 */
#include "editor/YSCharPresetCell.h"

#include "editor/YSCharactersPresetManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/StorySaveData.h"

namespace vk {

VK_TYPE(YSCharPresetCell, Component, _nameText, _characterRenderer, _isClickable, scaleFactor);
VK_METHODS(YSCharPresetCell, CellBtnClicked);

void YSCharPresetCell::Init(std::shared_ptr<FaceInfoSaveData> faceInfo) {
    _faceInfo = std::move(faceInfo);
    // Null clears the held face but leaves the old name and picture on show.
    if (!_faceInfo) return;
    if (!_faceInfo->Name.empty())
        if (UIText* name = _nameText.Get()) name->SetText(_faceInfo->Name);
    if (YSUICharacterRenderer* renderer = _characterRenderer.Get()) renderer->Init(_faceInfo, scaleFactor);
}

void YSCharPresetCell::CellBtnClicked() {
    if (!_isClickable) return;
    if (YSCharactersPresetManager* presets = YSCharactersPresetManager::GetInstance())
        presets->CellBtnClicked(_faceInfo);
}

}  // namespace vk
