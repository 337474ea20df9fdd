/*
 * Edits one face that exists twice: as scene slots in _uIcharParts, which are seen, and as the
 * record _face, which is kept. Within a part, index k means the same element among the slots, the
 * record's elements and, while that part is selected, the element buttons, so adding and removing
 * must keep them in step. Init opens the designer with a new or an existing face; clicks on part,
 * element and sprite buttons then move the selection held in _curType and _curElement. The tools
 * reach the selected element through CurUIElement and CurElementData. Next passes the face to
 * EnvironmentEditor, and Back returns to the person's details or leaves the scene.
 */
#include "editor/YSFaceEditor.h"

#include <algorithm>

#include "contracts/IAdManager.h"
#include "contracts/IDialogueBox.h"
#include "contracts/ISessionTimeManager.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/IAndroidBackBtnManager.h"
#include "core/PersistentData.h"
#include "core/PersistentMusicManager.h"
#include "core/SceneService.h"
#include "editor/EnvironmentEditor.h"
#include "editor/YSCharactersPresetManager.h"
#include "editor/YSEntrantInfoManager.h"
#include "editor/YSFaceEdirtorTools.h"
#include "editor/YSFaceEditorUIManager.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSUICharElement, YSUICharElement, WorldObj, WorldSR);
VK_TYPE(YSUICharPart, YSUICharPart, MaxAllowedElement, Type, HasCloneNumber, CloneNumber, Icon,
        InitElementSprite, UICharElements);
VK_TYPE(YSFaceEditor, Component, _uIcharParts, _spriteSheetData, _bgUIImage, _panel, _world3D,
        _uIcharPartBtnParent, _uIcharPartBtnTemplate, _uICharElementBtns, _uICharElementSpriteBtns,
        _charSprites, _emptySprite, _addCharElementBtnObj, _presetNameIT, _savePresetPopupPanel, _sceneLoader,
        _firstSceneData, _faceEditorUIManager, _faceEdirtorTools, _room2Sound, _worldCharParent);
VK_METHODS(YSFaceEditor, BackBtnClicked, AddCharElementBtnClicked, RemoveCharElementBtnClicked,
           SaveAsPresetBtnClicked, CloseSavePresetPopup, SaveFaceDataAsPreset, LoadPresetBtnClicked,
           NextBtnClicked);

namespace {

// An unset reference is ignored, so the scene may leave out optional objects.
void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

bool IsStandalone(FirstMenuChosenSection section) {
    return section == FirstMenuChosenSection::CharacterDesignAndShare;
}

}  // namespace

void YSFaceEditor::Awake() {
    BaseSingleton<YSFaceEditor>::Awake();
}

// Copies the slot's whole state into the record. Without an object or a renderer the matching
// fields keep what they had.
void YSFaceEditor::UpdateSaveData(YSCharElementSaveData& data, const YSUICharElement& slot) {
    data.ChoosedSpriteName = slot.ChoosedSpriteName;
    data.Number = slot.Number;
    if (const GameObject* obj = slot.WorldObj.Get()) {
        const Transform& t = obj->transform();
        data.Position = t.position();
        data.Scale = t.localScale();
        data.Rotation = t.eulerAngles();
    }
    if (const SpriteRenderer* sr = slot.WorldSR.Get()) data.Color.SetColor(sr->color());
}

const std::vector<Ref<Sprite>>& YSFaceEditor::CharSpriteList() const {
    // A static empty list gives the returned reference something lasting to point at when there is
    // no sprite container.
    static const std::vector<Ref<Sprite>> none;
    return _charSprites ? _charSprites->Sprites : none;
}

Sprite* YSFaceEditor::FindSprite(const std::string& name) const {
    return _charSprites ? _charSprites->Find(name) : nullptr;
}

YSUICharPart* YSFaceEditor::Part(YSCharPartType type) {
    for (YSUICharPart& p : _uIcharParts)
        if (p.Type == type) return &p;
    return nullptr;
}

// The pointer leads into the current face's own vector, so it must not be kept across a change of
// _face. Null before a face exists or when the face lacks this part.
YSCharPartSaveData* YSFaceEditor::PartRecord(YSCharPartType type) {
    if (!_face) return nullptr;
    for (YSCharPartSaveData& p : _face->CharParts)
        if (p.Type == type) return &p;
    return nullptr;
}

YSUICharElement* YSFaceEditor::CurUIElement() {
    YSUICharPart* part = Part(_curType);
    // The negative test matters because the index comes from a button number minus one.
    if (!part || _curElement < 0 || _curElement >= static_cast<int>(part->UICharElements.size()))
        return nullptr;
    return &part->UICharElements[static_cast<std::size_t>(_curElement)];
}

// Bounded by the record rather than the slots: with four slots and one recorded element, index 2
// has a slot but no data. Adding or removing elements can invalidate the returned pointer.
YSCharElementSaveData* YSFaceEditor::CurElementData() {
    YSCharPartSaveData* record = PartRecord(_curType);
    if (!record || _curElement < 0 || _curElement >= static_cast<int>(record->CharElements.size()))
        return nullptr;
    return &record->CharElements[static_cast<std::size_t>(_curElement)];
}

void YSFaceEditor::RememberSceneLayout() {
    // The layout is taken once, on the first Init, before a face has moved the slots. Reading it
    // again on a later opening would store the previous face's placement as the scene's.
    if (!_sceneLayout.empty()) return;
    for (const YSUICharPart& part : _uIcharParts) {
        std::vector<SlotLayout> slots;
        for (const YSUICharElement& slot : part.UICharElements) {
            const GameObject* obj = slot.WorldObj.Get();
            // A slot without an object still gets an entry, so that indices here match those of
            // the slots.
            slots.push_back(obj ? SlotLayout{obj->transform().position(), obj->transform().localScale(),
                                             obj->transform().eulerAngles()}
                                : SlotLayout{});
        }
        _sceneLayout.push_back(std::move(slots));
    }
}

// Can run again on an open designer, as loading a preset does, so it first hides whatever the
// previous face showed. A null record is replaced by an empty one, and without PersistentData the
// designer behaves as the standalone one.
void YSFaceEditor::Init(bool createNewCharIsClicked, std::shared_ptr<EntrantInfoSaveData> entrantInfoData) {
    PersistentData* holder = PersistentData::GetInstance();
    _firstMenuChosenSection = holder ? holder->FisrtsceneSceneData.ChosenSection()
                                     : FirstMenuChosenSection::CharacterDesignAndShare;
    if (YSFaceEditorUIManager* layout = _faceEditorUIManager.Get()) layout->Init(_firstMenuChosenSection);
    if (YSFaceEdirtorTools* tools = _faceEdirtorTools.Get())
        tools->Init(YSFaceEdirtorTools::EditorType::Face);
    if (!entrantInfoData) entrantInfoData = std::make_shared<EntrantInfoSaveData>();
    _entrantInfoData = std::move(entrantInfoData);
    SetActive(_bgUIImage, false);
    RememberSceneLayout();

    // Everything is hidden first, because creating or loading a face only switches on the slots it
    // uses.
    for (YSUICharPart& part : _uIcharParts)
        for (YSUICharElement& slot : part.UICharElements) SetActive(slot.WorldObj, false);
    for (const auto& b : _uICharElementBtns)
        if (b) b->gameObject().SetActive(false);
    for (const auto& b : _uICharElementSpriteBtns)
        if (b) b->gameObject().SetActive(false);

    // The part buttons and sprite lists are built on the first opening only; a second pass would
    // add another row of buttons.
    if (!_uIcharPartBtnsIsCreated) {
        _uIcharPartBtnsIsCreated = true;
        for (YSUICharPart& part : _uIcharParts) {
            GameObject* btnObj = _uIcharPartBtnTemplate
                                     ? _uIcharPartBtnTemplate->Instantiate(_uIcharPartBtnParent.Get())
                                     : nullptr;
            YSUICharPartBtn* btn = btnObj ? btnObj->GetComponent<YSUICharPartBtn>() : nullptr;
            if (btn) {
                btn->Init(part.Type, part.Icon.Get(), _uIcharParts);
                btn->DeactiveBgSelected();
            }
            part.UIBtn.Reset(btn);
            part.Sprites.clear();
            // The empty sprite always takes place 0, so place 1 is the part's first real sprite.
            // CraeteCharElement relies on this when an element is added.
            part.Sprites.emplace_back(_emptySprite.Get());
            if (const CharacterSpriteDataContainer* sheet = _spriteSheetData.Get())
                if (const auto* list = sheet->GetPartSprite(part.Type))
                    for (const auto& s : list->SpriteDataList) part.Sprites.emplace_back(s.Sprite.Get());
        }
    }

    // A missing face is treated like a request for a new one, so the code after this point always
    // has a _face.
    if (createNewCharIsClicked || !_entrantInfoData->FaceInfo) {
        if (!createNewCharIsClicked)
            Log::Error("[FaceDesigner] the person has no face to edit; a new face is made");
        InitNewChar();
    } else {
        // The person's face becomes the record edited here (his record keeps pointing at it).
        _face = std::make_shared<FaceInfoSaveData>(*_entrantInfoData->FaceInfo);
        // Because _face is a copy, edits do not reach the object that was passed in, such as a
        // chosen preset. The person's record and _face share the copy, so later edits show in his
        // record without a separate save.
        _entrantInfoData->FaceInfo = _face;
        LoadFaceData();
    }
    ShowPanel();

    if (IsStandalone(_firstMenuChosenSection)) {
        if (SoundObject* sound = _room2Sound.Get()) sound->FadeIn(3);
        // The main music is faded only after arriving from another scene, and only if it is
        // playing.
        if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
            if (!SceneLoader::PrevSceneName.empty() && music->IsPlaying(PersistentMusic::Main))
                music->FadeOut(PersistentMusic::Main, 2);
        const GameConfig* config = GameConfig::GetInstance();
        // One advertisement routine, however often the designer is opened again (a preset reopens it).
        if (config && config->IsAdSupportedBuild && config->ShowAdsBetweenLevels && _adRoutines == 0) {
            // Counted before the routine starts, so reopening cannot start a second one. The count
            // returns to 0 when the routine ends or the scene is left.
            ++_adRoutines;
            StartRoutine(ShowAdEveryMinutes());
        }
    }
    if (ISessionTimeManager* session = FindSceneService<ISessionTimeManager>())
        session->SetSessionState(ISessionTimeManager::SessionStatus::CharacterDesign);
}

// Builds the face in a fixed order: slots back to their layout, an empty record for each part, one
// element in each, then the selection and the starting transforms.
void YSFaceEditor::InitNewChar() {
    _face = std::make_shared<FaceInfoSaveData>();
    _entrantInfoData->FaceInfo = _face;
    // A new face starts from the scene's own slot layout, whatever an earlier face did to the slots.
    for (std::size_t p = 0; p < _uIcharParts.size() && p < _sceneLayout.size(); ++p)
        for (std::size_t s = 0; s < _uIcharParts[p].UICharElements.size() && s < _sceneLayout[p].size(); ++s)
            if (GameObject* obj = _uIcharParts[p].UICharElements[s].WorldObj.Get()) {
                obj->transform().SetPosition(_sceneLayout[p][s].position);
                obj->transform().SetLocalScale(_sceneLayout[p][s].scale);
                obj->transform().SetEulerAngles(_sceneLayout[p][s].euler);
            }
    // The part records must exist before elements are created, since CraeteCharElement finds its
    // record through PartRecord and does nothing without one.
    for (const YSUICharPart& part : _uIcharParts)
        _face->CharParts.push_back(YSCharPartSaveData{part.Type, {}});
    for (const YSUICharPart& part : _uIcharParts) CraeteCharElement(part.Type, true);
    ClearPartMarks();
    if (!_uIcharParts.empty() && _uIcharParts.front().UIBtn) _uIcharParts.front().UIBtn->Mark();
    UICharPartBtnClicked(YSCharPartType::Face);
    // Taken after the layout is restored, so the scene's own placement becomes the middle of the
    // sliders.
    RecordFirstTransforms();
}

// These values are the zero point for the tools' sliders and resets, and the place where an added
// element appears.
void YSFaceEditor::RecordFirstTransforms() {
    for (YSUICharPart& part : _uIcharParts)
        for (YSUICharElement& slot : part.UICharElements)
            if (const GameObject* obj = slot.WorldObj.Get()) {
                slot.FirstPosition = obj->transform().position();
                slot.FirstScale = obj->transform().localScale();
            }
}

void YSFaceEditor::LoadFaceData() {
    // Must come before the saved transforms are applied; otherwise each loaded element's saved
    // place would become its own starting point and its offset would be lost.
    RecordFirstTransforms();
    for (const YSCharPartSaveData& record : _face->CharParts) {
        YSUICharPart* part = Part(record.Type);
        if (!part) {
            Log::Warning(
                "[FaceDesigner] the face has a part of type {} the designer has no place for; it is kept "
                "and not shown",
                static_cast<int>(record.Type));
            continue;
        }
        // k indexes both the slots and the buttons, so the shorter list sets the limit. With 5
        // recorded elements, 4 slots and 3 buttons, 3 are shown and the other 2 stay in the
        // record.
        const std::size_t slots = std::min(part->UICharElements.size(), _uICharElementBtns.size());
        if (record.CharElements.size() > slots)
            Log::Warning(
                "[FaceDesigner] the face's part of type {} has {} elements and {} places; the rest are "
                "kept and not shown",
                static_cast<int>(record.Type), record.CharElements.size(), slots);
        for (std::size_t k = 0; k < record.CharElements.size() && k < slots; ++k) {
            const YSCharElementSaveData& e = record.CharElements[k];
            YSUICharElement& slot = part->UICharElements[k];
            // Set before SetIcon3DSprite, which finds the element's button from this number.
            slot.Number = static_cast<int>(k) + 1;
            SetIcon3DSprite(slot, e.ChoosedSpriteName, record.Type);
            if (GameObject* obj = slot.WorldObj.Get()) {
                obj->SetActive(true);
                obj->transform().SetPosition(e.Position);
                obj->transform().SetEulerAngles(e.Rotation);
                obj->transform().SetLocalScale(e.Scale);
            }
            if (SpriteRenderer* sr = slot.WorldSR.Get()) sr->SetColor(e.Color);
            if (_uICharElementBtns[k]) _uICharElementBtns[k]->gameObject().SetActive(true);
            UpdateElementSpriteBtns(record.Type, slot.ChoosedSpriteName);
        }
    }
    ClearPartMarks();
    if (!_uIcharParts.empty() && _uIcharParts.front().UIBtn) _uIcharParts.front().UIBtn->Mark();
    // Closes the loading by showing the Face part's elements alone; the element and sprite buttons
    // switched on in the loop, whatever part they were for, are laid out again here.
    UICharPartBtnClicked(YSCharPartType::Face);
}

void YSFaceEditor::SetIcon3DSprite(YSUICharElement& slot, const std::string& spriteName,
                                   YSCharPartType type) {
    // The name is kept even if no sprite is found for it, so a face with an unknown sprite name
    // does not lose that name when its record is updated.
    slot.ChoosedSpriteName = spriteName;
    Sprite* sprite = FindSprite(spriteName);
    // A number of 0 wraps round to a huge index, which the bounds test below rejects.
    const std::size_t button = static_cast<std::size_t>(slot.Number - 1);
    if (button < _uICharElementBtns.size() && _uICharElementBtns[button])
        _uICharElementBtns[button]->UpdateAndRender(type, slot.Number, sprite);
    if (SpriteRenderer* sr = slot.WorldSR.Get()) sr->SetSprite(sprite);
}

void YSFaceEditor::ClearPartMarks() {
    for (YSUICharPart& part : _uIcharParts)
        if (part.UIBtn) part.UIBtn->DeactiveBgSelected();
}

void YSFaceEditor::ClearElementMarks() {
    for (const auto& b : _uICharElementBtns)
        if (b) b->SetMarked(false);
}

void YSFaceEditor::ClearSpriteMarks() {
    for (const auto& b : _uICharElementSpriteBtns)
        if (b) b->SetMarked(false);
}

// Makes a part current and selects its first element. The element buttons are shared by the parts,
// so they are hidden and then filled again from this part's slots.
void YSFaceEditor::UICharPartBtnClicked(YSCharPartType charPartType) {
    for (const auto& b : _uICharElementBtns)
        if (b) {
            b->SetMarked(false);
            b->gameObject().SetActive(false);
        }
    YSUICharPart* part = Part(charPartType);
    YSCharPartSaveData* record = PartRecord(charPartType);
    // For an unknown part the element buttons stay hidden and the earlier selection remains.
    if (!part || !record) return;
    // Stops at the shortest of the three lists, because slots beyond the record are unused and
    // elements beyond the buttons cannot be shown.
    for (std::size_t k = 0;
         k < record->CharElements.size() && k < part->UICharElements.size() && k < _uICharElementBtns.size();
         ++k) {
        const YSUICharElement& slot = part->UICharElements[k];
        if (!_uICharElementBtns[k]) continue;
        _uICharElementBtns[k]->gameObject().SetActive(true);
        _uICharElementBtns[k]->UpdateAndRender(charPartType, slot.Number,
                                               slot.WorldSR ? slot.WorldSR->sprite() : nullptr);
    }
    if (!_uICharElementBtns.empty() && _uICharElementBtns[0]) _uICharElementBtns[0]->SetMarked(true);
    _curType = charPartType;
    _curElement = 0;
    UpdateElementSpriteBtns(charPartType, part->UICharElements.empty()
                                              ? std::string()
                                              : part->UICharElements[0].ChoosedSpriteName);
    // Comes after the selection has changed, since the tools ask CurUIElement which element to
    // read.
    if (YSFaceEdirtorTools* tools = _faceEdirtorTools.Get()) tools->UpdateSlidersValue();
}

// Numbers start at 1 and indices at 0, so button 3 selects element 2. The button's mark is not
// moved here; adding and removing set it themselves before calling.
void YSFaceEditor::UICharElementBtnClicked(YSCharPartType charPartType, int number) {
    _curType = charPartType;
    _curElement = number - 1;
    if (YSUICharElement* slot = CurUIElement())
        UpdateElementSpriteBtns(charPartType, slot->ChoosedSpriteName);
    if (YSFaceEdirtorTools* tools = _faceEdirtorTools.Get()) tools->UpdateSlidersValue();
}

void YSFaceEditor::UpdateElementSpriteBtns(YSCharPartType charPartType,
                                           const std::string& choosedSpriteName) {
    for (const auto& b : _uICharElementSpriteBtns)
        if (b) {
            b->SetMarked(false);
            b->gameObject().SetActive(false);
        }
    YSUICharPart* part = Part(charPartType);
    if (!part) return;
    // Sprites beyond the last button are only reported; they cannot be picked on the screen.
    if (part->Sprites.size() > _uICharElementSpriteBtns.size())
        Log::Warning("[FaceDesigner] part {} lists {} sprites and the screen has {} sprite buttons",
                     static_cast<int>(charPartType), part->Sprites.size(), _uICharElementSpriteBtns.size());
    for (std::size_t i = 0; i < part->Sprites.size() && i < _uICharElementSpriteBtns.size(); ++i)
        if (_uICharElementSpriteBtns[i]) {
            _uICharElementSpriteBtns[i]->gameObject().SetActive(true);
            _uICharElementSpriteBtns[i]->UpdateAndRender(charPartType, part->Sprites[i].Get());
        }
    // The match is made by sprite name, and hidden buttons are skipped because they may still hold
    // a sprite of a part with a longer list. The first match is marked and the search ends.
    for (const auto& b : _uICharElementSpriteBtns)
        if (b && b->gameObject().activeSelf() && CharSprites::NameOf(b->Shown()) == choosedSpriteName) {
            b->SetMarked(true);
            break;
        }
}

void YSFaceEditor::UICharElementSpriteBtnClicked(YSCharPartType charPartType, Sprite* clickedSprite) {
    // Both are needed: the slot shows the sprite and the record keeps it. If either is missing
    // nothing changes, so the two cannot drift apart.
    YSUICharElement* slot = CurUIElement();
    YSCharElementSaveData* data = CurElementData();
    if (!slot || !data) return;
    SetIcon3DSprite(*slot, CharSprites::NameOf(clickedSprite), charPartType);
    // The slot is changed first and then copied whole, so the record also takes its current
    // transform and colour.
    UpdateSaveData(*data, *slot);
}

// Puts an element into the part's next unused slot and appends its record. The first-time form
// fills a new face; the other serves the add button.
void YSFaceEditor::CraeteCharElement(YSCharPartType type, bool isFirstTime) {
    YSUICharPart* part = Part(type);
    YSCharPartSaveData* record = PartRecord(type);
    if (!part || !record) return;
    // The count of recorded elements is also the index of the first unused slot, because
    // RemoveCharElement moves a freed slot to the end.
    const std::size_t n = record->CharElements.size();
    if (n >= part->UICharElements.size()) return;
    YSUICharElement& slot = part->UICharElements[n];
    slot.Number = static_cast<int>(n) + 1;
    const bool initial =
        type == YSCharPartType::Face || type == YSCharPartType::Hair || type == YSCharPartType::Cloth;
    // In a new face the Face, Hair and Cloth parts start with their initial sprite and the rest
    // with the empty one. An element added later gets the first real sprite, so that it can be
    // seen.
    const Sprite* sprite = isFirstTime
                               ? (initial ? part->InitElementSprite.Get() : _emptySprite.Get())
                               : (part->Sprites.size() > 1 ? part->Sprites[1].Get() : _emptySprite.Get());
    SetIcon3DSprite(slot, CharSprites::NameOf(sprite), type);
    if (GameObject* obj = slot.WorldObj.Get()) {
        obj->SetActive(true);
        // An added element may reuse a slot that was moved, turned or scaled before its removal,
        // so it goes back to the start. In a new face InitNewChar has already placed the slots,
        // and the first transforms are recorded only afterwards.
        if (!isFirstTime) {
            obj->transform().SetPosition(slot.FirstPosition);
            obj->transform().SetEulerAngles({0, 0, 0});
            obj->transform().SetLocalScale(slot.FirstScale);
        }
    }
    // White clears any tint left by an earlier element in this slot.
    if (SpriteRenderer* sr = slot.WorldSR.Get()) sr->SetColor({1, 1, 1, 1});
    if (n < _uICharElementBtns.size() && _uICharElementBtns[n])
        _uICharElementBtns[n]->gameObject().SetActive(true);
    UpdateElementSpriteBtns(type, slot.ChoosedSpriteName);
    YSCharElementSaveData data;
    // Copied only once sprite, transform and colour are final, since the record takes whatever the
    // slot holds now.
    UpdateSaveData(data, slot);
    record->CharElements.push_back(std::move(data));
}

void YSFaceEditor::AddCharElementBtnClicked() {
    YSUICharPart* part = Part(_curType);
    YSCharPartSaveData* record = PartRecord(_curType);
    if (!part || !record) return;
    const std::size_t count = record->CharElements.size();
    // Both limits apply: a part that allows 4 elements but has 3 slots stops at 3. The alert
    // covers either case.
    if (count < static_cast<std::size_t>(part->MaxAllowedElement) && count < part->UICharElements.size()) {
        CraeteCharElement(_curType, false);
        ClearElementMarks();
        // The record pointer stays valid after the creation, because that extends the part's
        // element list and not the list of parts. The last index is the new element.
        const std::size_t added = record->CharElements.size() - 1;
        if (added < _uICharElementBtns.size() && _uICharElementBtns[added])
            _uICharElementBtns[added]->SetMarked(true);
        // Selecting the new element also refreshes the sprite buttons and the sliders for it.
        UICharElementBtnClicked(_curType, static_cast<int>(added) + 1);
        return;
    }
    if (IDialogueBox* box = FindSceneService<IDialogueBox>())
        box->ShowAlert("UI/ALERT", "UI/your_story/face_editor/max_element_is_created_alert");
}

void YSFaceEditor::RemoveCharElementBtnClicked() {
    // The element to remove is read from the visible mark on the buttons, not from _curElement; -1
    // means none is marked.
    int marked = -1;
    for (std::size_t i = 0; i < _uICharElementBtns.size(); ++i)
        if (_uICharElementBtns[i] && _uICharElementBtns[i]->BgSelected &&
            _uICharElementBtns[i]->BgSelected->activeSelf())
            marked = _uICharElementBtns[i]->Number();
    YSCharPartSaveData* record = PartRecord(_curType);
    if (!record || marked < 1) return;
    const int count = static_cast<int>(record->CharElements.size());
    // A part keeps at least one element, so the selection made after a removal always has
    // something to point at.
    if (count < 2) {
        Log::Info("there should be at least one element sprite for this char part");
        return;
    }
    RemoveCharElement(_curType, marked);
    // Done after the removal, because the removed element's button has moved to the end of the
    // list and still carries its mark.
    ClearElementMarks();
    // With three elements, removing 3 selects 2, removing 2 selects 2 again, which is the former
    // third, and removing 1 selects the new first.
    const int select = marked == 1 ? 1 : (marked == count ? marked - 1 : marked);
    const std::size_t b = static_cast<std::size_t>(select - 1);
    if (b < _uICharElementBtns.size() && _uICharElementBtns[b]) _uICharElementBtns[b]->SetMarked(true);
    UICharElementBtnClicked(_curType, select);
}

// Takes one element out of the slots, buttons and record together. Slots and buttons are rotated
// so none is lost, while the record really shrinks; the first entries of all three therefore still
// match.
void YSFaceEditor::RemoveCharElement(YSCharPartType type, int number) {
    YSUICharPart* part = Part(type);
    YSCharPartSaveData* record = PartRecord(type);
    if (!part || !record) return;
    const std::size_t m = static_cast<std::size_t>(number - 1);
    if (m >= part->UICharElements.size() || m >= record->CharElements.size()) return;
    // Hidden before the rotation, because afterwards index m belongs to the next element.
    SetActive(part->UICharElements[m].WorldObj, false);
    // The freed slot becomes the part's last one; the others keep their objects and transforms.
    std::rotate(part->UICharElements.begin() + static_cast<std::ptrdiff_t>(m),
                part->UICharElements.begin() + static_cast<std::ptrdiff_t>(m) + 1,
                part->UICharElements.end());
    // Slots A B C D with B removed become A C D B and are numbered 1 to 4 again; SetIcon3DSprite
    // needs the numbers to match the places.
    for (std::size_t i = 0; i < part->UICharElements.size(); ++i)
        part->UICharElements[i].Number = static_cast<int>(i) + 1;
    if (m < _uICharElementBtns.size()) {
        // The freed button goes to the end of its row on screen, as it does in the list below.
        if (YSUICharElementBtn* btn = _uICharElementBtns[m].Get()) {
            btn->gameObject().SetActive(false);
            btn->transform().SetAsLastSibling();
        }
        // Moved after the freed button, so that the add button stays last in the row.
        if (GameObject* add = _addCharElementBtnObj.Get()) add->transform().SetAsLastSibling();
        std::rotate(_uICharElementBtns.begin() + static_cast<std::ptrdiff_t>(m),
                    _uICharElementBtns.begin() + static_cast<std::ptrdiff_t>(m) + 1,
                    _uICharElementBtns.end());
        // The buttons take new numbers for the same reason as the slots: clicks and removal
        // identify an element by number.
        for (std::size_t i = 0; i < _uICharElementBtns.size(); ++i)
            if (_uICharElementBtns[i]) _uICharElementBtns[i]->UpdateNumber(static_cast<int>(i) + 1);
    }
    record->CharElements.erase(record->CharElements.begin() + static_cast<std::ptrdiff_t>(m));
    // The saved numbers close the gap too: 1, 3, 4 become 1, 2, 3.
    for (std::size_t i = 0; i < record->CharElements.size(); ++i)
        record->CharElements[i].Number = static_cast<int>(i) + 1;
}

// Reports no state while the panel is hidden or the preset popup lies over it, so the designer
// does not claim the back key then.
IBackOperation::SectionState YSFaceEditor::BackKeyState() const {
    const GameObject* panel = _panel.Get();
    const GameObject* popup = _savePresetPopupPanel.Get();
    if (!panel || !panel->activeInHierarchy() || (popup && popup->activeInHierarchy()))
        return SectionState::None;
    return SectionState::CharacterDesign_Part1;
}

void YSFaceEditor::ShowPanel() {
    SetActive(_panel, true);
    IAndroidBackBtnManager::SetState(IAndroidBackBtnManager::SectionState::CharacterDesign_Part1);
}

void YSFaceEditor::HidePanel() {
    SetActive(_panel, false);
}

void YSFaceEditor::BackBtnClicked() {
    if (!IsStandalone(_firstMenuChosenSection)) {
        // Init hides this picture again the next time the designer opens.
        SetActive(_bgUIImage, true);
        HidePanel();
        // Back to the person's details, which show the face just made.
        if (YSEntrantInfoManager* details = YSEntrantInfoManager::GetInstance()) {
            details->ShowPanel();
            details->RenderCharacter();
        }
        return;
    }
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    // Shared by both ways out: run at once when the scene has no dialogue box, otherwise handed to
    // the box, so nothing is stopped or loaded before it is called.
    auto leave = [this] {
        StopAllRoutines();
        // Stopping the routines cuts off the advertisement loop before it can clear its own count,
        // so that is done here.
        _adRoutines = 0;
        const GameConfig* config = GameConfig::GetInstance();
        if (config && config->IsAdSupportedBuild && config->ShowAdsBetweenLevels)
            if (IAdManager* ads = FindSceneService<IAdManager>()) ads->TryToShowAd(AdType::CharDesign);
        if (SceneLoader* loader = _sceneLoader.Get())
            loader->LoadScene(_firstSceneData.Get(), SceneLoader::SceneChange::Normal);
    };
    if (!box) {
        leave();
        return;
    }
    box->ShowAsk("UI/ALERT", "UI/character_design/are_you_sure_to_exit", leave);
}

void YSFaceEditor::SaveAsPresetBtnClicked() {
    // The 3D face is hidden while the popup is open; CloseSavePresetPopup brings it back, so the
    // popup has to be closed through that method.
    SetActive(_world3D, false);
    SetActive(_savePresetPopupPanel, true);
}

void YSFaceEditor::CloseSavePresetPopup() {
    SetActive(_world3D, true);
    SetActive(_savePresetPopupPanel, false);
}

void YSFaceEditor::SaveFaceDataAsPreset() {
    const std::string name = _presetNameIT ? _presetNameIT->text() : std::string();
    // An empty name or one made only of blanks is refused and the popup stays open for another
    // try. Other names are passed on as typed, with any blanks at their ends.
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        Log::Info("Enter a valid name");
        return;
    }
    if (YSCharactersPresetManager* presets = YSCharactersPresetManager::GetInstance())
        presets->SaveNewCharOnPreset(_face, name);
    else
        Log::Error("[FaceDesigner] the scene has no presets list; the face is not saved as a preset");
    CloseSavePresetPopup();
}

void YSFaceEditor::LoadPresetBtnClicked() {
    YSCharactersPresetManager* presets = YSCharactersPresetManager::GetInstance();
    if (!presets) return;
    // The work is done when the presets panel calls back with a choice. The chosen face goes into
    // the person's record and the designer is opened again on it; Init then makes its own copy for
    // editing.
    presets->InitAndShowPanel([this](std::shared_ptr<FaceInfoSaveData> chosen) {
        if (!_entrantInfoData || !chosen) return;
        _entrantInfoData->FaceInfo = std::move(chosen);
        Init(false, _entrantInfoData);
    });
}

void YSFaceEditor::NextBtnClicked() {
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent("Btn_FaceEditorNextBtn_Clicked");
    // The frame receives the same shared face that is edited here, not a copy.
    if (EnvironmentEditor* frame = EnvironmentEditor::GetInstance()) frame->Init(_face);
    HidePanel();
}

Routine YSFaceEditor::ShowAdEveryMinutes() {
    while (gameObject().activeInHierarchy()) {
        // The wait comes first, so the first attempt is made a minute after the designer opens and
        // not at once.
        co_await WaitSeconds(60);
        if (IAdManager* ads = FindSceneService<IAdManager>()) ads->TryToShowAd(AdType::CharDesign);
    }
    // When the loop ends by itself because the object is inactive, clearing the count lets a later
    // Init start a new one.
    _adRoutines = 0;
}

}  // namespace vk
