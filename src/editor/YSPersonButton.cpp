/*
 * Connects one row of the persons list to the PersonSaveData it is bound to. Bind stores the
 * pointer and UpdateUI draws from it; the two toggles write to the record at once, while the typed
 * note waits for SaveInputFields. Removal and reordering go to YSPersonsManager by person number,
 * because that manager owns the list. Without a bound record the handlers do nothing.
 */
#include "editor/YSPersonButton.h"

#include "editor/YSConversationTypeRowsManager.h"
#include "editor/YSEditorUtility.h"
#include "editor/YSEntrantInfoManager.h"
#include "editor/YSPersonsManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace vk {

namespace {
constexpr float kFaceScale = 0.45f;
}  // namespace

VK_TYPE(YSPersonButton, Component, _personNumberText, _colorImage, _descriptionInputText, _noneRandomButtons,
        _tickedCheckBox, _emptyCheckBox, _toggleImage, _hasDocToggleImage, _randomFaceObj,
        _characterRenderer);
VK_METHODS(YSPersonButton, RandomPersonBtnClicked, HasDocBtnClicked, InfoBtnClicked, ConversationBtnClicked,
           RemoveBtnClicked, MoveToPrevBtnClicked, MoveToNextBtnClicked);

// Builds the record by value; YSPersonsManager::AddPerson hands it to the pool. PersonNumber is
// not set here.
PersonSaveData YSPersonButton::NewPerson() {
    PersonSaveData person;
    person.Color.SetColor(YSEditorUtility::RandomOpaqueColor());
    person.IsRandomPerson = true;
    person.HasDoc = true;
    return person;
}

// The position is not needed, since the label and the calls to the manager use the record's own
// PersonNumber. A null record leaves the widgets as they were.
void YSPersonButton::Bind(PersonSaveData* record, int position) {
    (void)position;
    PersonData = record;
    UpdateUI();
}

void YSPersonButton::UpdateUI() {
    if (!PersonData) return;
    // PersonNumber counts from zero, so person 0 is labelled "P 1".
    if (UIText* label = _personNumberText.Get())
        label->SetText("P " + std::to_string(PersonData->PersonNumber + 1));
    if (Image* image = _colorImage.Get()) image->SetColor(PersonData->Color.Color());
    // Filled without notifying, so that drawing the row does not count as typing by the user.
    if (InputField* field = _descriptionInputText.Get()) field->SetTextWithoutNotify(PersonData->Description);
    UpdateRandomPerson();
    UpdateHasDoc();
    const EntrantInfoSaveData* info = PersonData->EntrantInfo.get();
    // Both the entrant details and the face inside them may be absent. This flag alone picks
    // between placeholder and drawn face, so exactly one of them is active; the random-person
    // toggle has no say in it.
    const bool hasFace = info && info->FaceInfo;
    if (GameObject* placeholder = _randomFaceObj.Get()) placeholder->SetActive(!hasFace);
    if (YSUICharacterRenderer* view = _characterRenderer.Get()) {
        view->gameObject().SetActive(hasFace);
        // Reading info is valid here because hasFace implies that it is not null.
        if (hasFace) view->Init(info->FaceInfo, kFaceScale);
    }
}

void YSPersonButton::SaveInputFields() {
    if (!PersonData) return;
    if (InputField* field = _descriptionInputText.Get()) PersonData->Description = field->text();
}

void YSPersonButton::UpdateRandomPerson() {
    if (!PersonData) return;
    // These objects are active only for a person who is not random; their list entries may be
    // empty and are then passed over.
    for (const Ref<GameObject>& obj : _noneRandomButtons)
        if (GameObject* go = obj.Get()) go->SetActive(!PersonData->IsRandomPerson);
    if (Image* toggle = _toggleImage.Get())
        toggle->sprite = PersonData->IsRandomPerson ? _tickedCheckBox : _emptyCheckBox;
}

void YSPersonButton::UpdateHasDoc() {
    if (!PersonData) return;
    if (Image* toggle = _hasDocToggleImage.Get())
        toggle->sprite = PersonData->HasDoc ? _tickedCheckBox : _emptyCheckBox;
}

void YSPersonButton::RandomPersonBtnClicked() {
    if (!PersonData) return;
    PersonData->IsRandomPerson = !PersonData->IsRandomPerson;
    UpdateRandomPerson();
    // Switching the objects on or off can change the row's size, so its layout is marked for a new
    // pass.
    LayoutRebuilder::MarkLayoutForRebuild(EnsureRectTransform(gameObject()));
}

void YSPersonButton::HasDocBtnClicked() {
    if (!PersonData) return;
    PersonData->HasDoc = !PersonData->HasDoc;
    UpdateHasDoc();
    LayoutRebuilder::MarkLayoutForRebuild(EnsureRectTransform(gameObject()));
}

// The persons panel is hidden only if the details panel opened; otherwise it stays, so the user is
// never left without a panel.
void YSPersonButton::InfoBtnClicked() {
    YSPersonsManager* persons = YSPersonsManager::GetInstance();
    if (!PersonData || !persons) return;
    PersonSaveData& person = *PersonData;
    if (YSEditorUtility::OpenPanel<YSEntrantInfoManager>(
            "entrant details panel", [&](YSEntrantInfoManager& info) {
                info.Init(persons->DayNumber(), person.PersonNumber, person);
            }))
        persons->HidePanel();
}

void YSPersonButton::ConversationBtnClicked() {
    YSPersonsManager* persons = YSPersonsManager::GetInstance();
    if (!PersonData || !persons) return;
    if (YSEditorUtility::OpenPanel<YSConversationTypeRowsManager>(
            "conversations panel", [&](YSConversationTypeRowsManager& rows) {
                rows.Init(persons->DayNumber(), PersonData->PersonNumber, *PersonData);
            }))
        persons->HidePanel();
}

void YSPersonButton::RemoveBtnClicked() {
    if (!PersonData) return;
    // The callback keeps a Ref rather than a raw pointer and checks button, record and manager
    // again when it runs. PersonNumber is also read at that moment, so a number changed by a
    // reorder in between is picked up.
    Ref<YSPersonButton> self(this);
    YSEditorUtility::AskToRemove("UI/your_story/stories/remove_person_alert", [self] {
        YSPersonButton* button = self.Get();
        YSPersonsManager* persons = YSPersonsManager::GetInstance();
        if (button && button->PersonData && persons)
            persons->RemovePersonBtn(button->PersonData->PersonNumber, &button->gameObject());
    });
}

void YSPersonButton::MoveToPrevBtnClicked() {
    if (YSPersonsManager* persons = YSPersonsManager::GetInstance(); persons && PersonData)
        persons->MoveToPrevBtnClicked(PersonData->PersonNumber, &gameObject());
}

void YSPersonButton::MoveToNextBtnClicked() {
    if (YSPersonsManager* persons = YSPersonsManager::GetInstance(); persons && PersonData)
        persons->MoveToNextBtnClicked(PersonData->PersonNumber, &gameObject());
}

}  // namespace vk
