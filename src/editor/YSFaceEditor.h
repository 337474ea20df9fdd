#pragma once
// The face designer: a world view of the face built from sprite slots, the parts of the face with their
// element and sprite buttons, adding and removing elements, presets, and in standalone use the way on to the
// framed picture. It edits the face record of the person it was opened on in place and keeps it equal to what
// is shown after every change.

#include <string>

#include <memory>
#include <vector>

#include "contracts/IBackOperation.h"
#include "core/BaseSingleton.h"
#include "core/DataLists.h"
#include "core/FisrtsceneSceneData.h"
#include "core/SceneLoader.h"
#include "core/SoundObject.h"
#include "editor/CharSprites.h"
#include "editor/YSFaceEditorButtons.h"
#include "editor/YSUICharElement.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/InputField.h"
#include "papers/CharacterSpriteDataContainer.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSFaceEditorUIManager;
class YSFaceEdirtorTools;

class YSFaceEditor : public BaseSingleton<YSFaceEditor>, public IBackOperation {
    VK_REFLECTABLE;

public:
    // The back key acts as the Back button while the designer is in front (not behind the save popup).
    SectionState BackKeyState() const override;
    // Opens the designer on the person's record: a new face replaces his face (true), or his face is shown.
    void Init(bool createNewCharIsClicked, std::shared_ptr<EntrantInfoSaveData> entrantInfoData);
    void BackBtnClicked() override;
    void ShowPanel();
    void HidePanel();

    void UICharPartBtnClicked(YSCharPartType charPartType);
    void UICharElementBtnClicked(YSCharPartType charPartType, int number);
    void UICharElementSpriteBtnClicked(YSCharPartType charPartType, Sprite* clickedSprite);
    void AddCharElementBtnClicked();
    void RemoveCharElementBtnClicked();
    void SaveAsPresetBtnClicked();
    void CloseSavePresetPopup();
    void SaveFaceDataAsPreset();
    void LoadPresetBtnClicked();
    void NextBtnClicked();

    void ClearPartMarks();
    void ClearElementMarks();
    void ClearSpriteMarks();

    const std::vector<Ref<Sprite>>& CharSpriteList() const;
    Sprite* FindSprite(const std::string& name) const;
    YSUICharElement* CurUIElement();
    YSCharElementSaveData* CurElementData();
    Transform* WorldCharParent() const { return _worldCharParent.Get(); }
    const std::shared_ptr<FaceInfoSaveData>& Face() const { return _face; }
    const std::shared_ptr<EntrantInfoSaveData>& EntrantInfo() const { return _entrantInfoData; }
    YSCharPartType CurType() const { return _curType; }
    const std::vector<YSUICharPart>& Parts() const { return _uIcharParts; }
    const std::vector<Ref<YSUICharElementBtn>>& ElementButtons() const { return _uICharElementBtns; }
    const std::vector<Ref<YSUICharElementSpriteBtn>>& SpriteButtons() const {
        return _uICharElementSpriteBtns;
    }
    int AdRoutines() const { return _adRoutines; }

    // Copies a slot into an element record (sprite name, number, transform, colour).
    static void UpdateSaveData(YSCharElementSaveData& data, const YSUICharElement& slot);

protected:
    void Awake() override;

private:
    YSUICharPart* Part(YSCharPartType type);
    YSCharPartSaveData* PartRecord(YSCharPartType type);
    void InitNewChar();
    void LoadFaceData();
    void CraeteCharElement(YSCharPartType type, bool isFirstTime);
    void RemoveCharElement(YSCharPartType type, int number);
    void SetIcon3DSprite(YSUICharElement& slot, const std::string& spriteName, YSCharPartType type);
    void UpdateElementSpriteBtns(YSCharPartType charPartType, const std::string& choosedSpriteName);
    void RecordFirstTransforms();
    void RememberSceneLayout();
    Routine ShowAdEveryMinutes();

    std::vector<YSUICharPart> _uIcharParts;
    Ref<CharacterSpriteDataContainer> _spriteSheetData;
    Ref<GameObject> _bgUIImage;
    Ref<GameObject> _panel;
    Ref<GameObject> _world3D;
    Ref<Transform> _uIcharPartBtnParent;
    Ref<Prefab> _uIcharPartBtnTemplate;
    std::vector<Ref<YSUICharElementBtn>> _uICharElementBtns;
    std::vector<Ref<YSUICharElementSpriteBtn>> _uICharElementSpriteBtns;
    Ref<CharSprites> _charSprites;
    Ref<Sprite> _emptySprite;
    Ref<GameObject> _addCharElementBtnObj;
    Ref<InputField> _presetNameIT;
    Ref<GameObject> _savePresetPopupPanel;
    Ref<SceneLoader> _sceneLoader;
    Ref<SceneData> _firstSceneData;
    Ref<YSFaceEditorUIManager> _faceEditorUIManager;
    Ref<YSFaceEdirtorTools> _faceEdirtorTools;
    Ref<SoundObject> _room2Sound;
    Ref<Transform> _worldCharParent;

    RunTime<YSCharPartType, YSCharPartType::Face> _curType;
    RunTime<int> _curElement;  // index of the selected slot and record element within the current part
    RunTime<bool> _uIcharPartBtnsIsCreated;
    RunTime<FirstMenuChosenSection, FirstMenuChosenSection::CharacterDesignAndShare> _firstMenuChosenSection;
    RunTime<std::shared_ptr<EntrantInfoSaveData>> _entrantInfoData;
    RunTime<std::shared_ptr<FaceInfoSaveData>> _face;
    // The slots' transforms as the scene lays them out, kept at the first opening: every new face starts
    // there.
    struct SlotLayout {
        Vector3 position, scale, euler;
    };
    RunTime<std::vector<std::vector<SlotLayout>>> _sceneLayout;
    RunTime<int> _adRoutines;
};

}  // namespace vk
