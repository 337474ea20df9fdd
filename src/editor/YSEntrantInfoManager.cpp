/*
 * Moves one person's entrant details between the record in the open story and the panel's rows and
 * text boxes. Init locks the panel, stores the person's numbers, resets the rows and starts the
 * loading, which either shows a filled record or fills a new one from the reset rows. After that
 * each row change writes all rows and boxes back, and Back copies the boxes once more. The record
 * is looked up by number at each use, and _loadingDataCompleted keeps events and buttons away from
 * it until the loading ends.
 */
#include "editor/YSEntrantInfoManager.h"

#include <charconv>

#include "core/EnumHelper.h"
#include "editor/YSCharactersPresetManager.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "editor/YSFaceEditor.h"
#include "editor/YSPersonsManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"

namespace vk {

VK_TYPE(YSEntrantInfoManager, Component, _panel, _loadingPanel, _characterRenderer, _appearanceTypeSR,
        _appearanceGroupSR, _hasCustomAppearanceR, _sexSR, _hasRandomCitizenR, _citizenTypeSR,
        _hasRandomForeignCountrySR, _foreignCountryCR, _hasRandomStateSR, _stateSSR, _hasRandomNameSR,
        _hasRandomHeightSR, _hasRandomWeight, _NameInputText, _heightInputText, _weightInputText,
        _hasDiscrepancySR, _randomDiscrepancyTypeSR, _discrepancyTypeSR, _isWhitlistBlacklistSR,
        _whitlistBlacklistTypeSR, _isWarSoldiorSR);
VK_METHODS(YSEntrantInfoManager, SRValueChanged, CreateCharBtnClicked, EditCharBtnClicked,
           CharPresetSelectionBtnClicked, BackBtnClicked);

namespace {

constexpr float kFaceScale = 0.4f;

// An unset row gives an empty name, which IsYes reads as false and ParsedOr passes to its parser
// like any other name.
std::string NameOf(const Ref<SelectRow>& row) {
    return row ? row->GetValueName() : std::string();
}

// Only the exact name "Yes" counts; the bool form of Load writes the same spelling.
bool IsYes(const Ref<SelectRow>& row) {
    return NameOf(row) == "Yes";
}

// A name that cannot be parsed as an E gives fallBack, so the record gets a valid member even
// then.
template <typename E>
E ParsedOr(const Ref<SelectRow>& row, E fallBack) {
    return EnumHelper::TryParse<E>(NameOf(row)).value_or(fallBack);
}

void Load(const Ref<SelectRow>& row, const std::string& name) {
    if (SelectRow* r = row.Get()) r->InitFirstValueOnDataLoad(name);
}

void Load(const Ref<SelectRow>& row, bool yes) {
    // The explicit std::string matters: a plain character pointer converts to bool more readily
    // than to std::string, so without it this overload would call itself without end.
    Load(row, std::string(yes ? "Yes" : "No"));
}

void SetBox(const Ref<InputField>& box, const std::string& text) {
    // Filling a box from code must not look like typing, so its change event is left out.
    if (InputField* field = box.Get()) field->SetTextWithoutNotify(text);
}

}  // namespace

// Reads a whole number from a text box: " 180 " gives 180 and "-5" gives -5. Empty or blank text,
// "12a", "1.5", "+5" and a number too large for an int all give fallBack.
int YSEntrantInfoManager::WholeNumberOr(const std::string& text, int fallBack) {
    // Spaces around the digits are forgiven; anything else makes it no whole number.
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos) return fallBack;
    // One past the last character kept: for " 42 " the range runs from 1 up to but not including
    // 3, which is "42".
    const std::size_t to = text.find_last_not_of(" \t") + 1;
    const char* first = text.data() + from;
    const char* last = text.data() + to;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Parsing stops at the first character that does not fit and still reports success, so the end
    // is checked too: "12a" stops at the "a" and is refused.
    return error == std::errc() && end == last ? value : fallBack;
}

// The pointer leads into the story's vectors and holds only until the days or persons change, so
// it is fetched anew for each operation.
PersonSaveData* YSEntrantInfoManager::PersonData() const {
    YSDaysManager* days = YSDaysManager::GetInstance();
    StorySaveData* story = days ? days->StoryData().get() : nullptr;
    if (!story || _dayNumber < 0 || _dayNumber >= static_cast<int>(story->Days.size())) return nullptr;
    std::vector<PersonSaveData>& persons = story->Days[static_cast<std::size_t>(_dayNumber.Get())].Persons;
    if (_personNumber < 0 || _personNumber >= static_cast<int>(persons.size())) return nullptr;
    return &persons[static_cast<std::size_t>(_personNumber.Get())];
}

// The record belongs to the person's shared pointer; once that is replaced, as the first fill
// does, a pointer taken here earlier must not be used.
EntrantInfoSaveData* YSEntrantInfoManager::EntrantInfo() const {
    PersonSaveData* person = PersonData();
    return person ? person->EntrantInfo.get() : nullptr;
}

void YSEntrantInfoManager::Init(int dayNumber, int personNumber, PersonSaveData& personData) {
    // Before anything fires: the rows' events while the panel resets and shows must not reach a record.
    _loadingDataCompleted = false;
    YSEditorUtility::SetShown(_loadingPanel, true);
    _dayNumber = dayNumber;
    _personNumber = personNumber;
    // An address comparison: the stored numbers must find the same record the caller passed,
    // because all later reads and writes go by the numbers.
    if (PersonData() != &personData)
        Log::Error("[YourStory] person {} of day {} is not in the story the days panel shows",
                   personNumber + 1, dayNumber + 1);
    // The country and city rows offer the story's own countries.
    if (YSDaysManager* days = YSDaysManager::GetInstance(); days && days->CountriesData())
        Countries::LoadYSData(*days->CountriesData());
    else
        Log::Error("[YourStory] the entrant details were opened without a story's countries");
    // Comes after the countries are loaded, so that a row reading them does not settle on a name
    // from a story opened before. The first fill takes its values from the rows and boxes as this
    // leaves them.
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadEntrantInfoData();
}

void YSEntrantInfoManager::LoadEntrantInfoData() {
    // The flag is passed by reference and cleared again there, so calling this without Init locks
    // the panel too.
    YSEditorUtility::StartLoading(*this, _loadingPanel, _loadingDataCompleted.Get(), IELoadData());
}

// The steps share no pointer: each looks the record up again, since the story may change during
// the waits between them.
Routine YSEntrantInfoManager::IELoadData() {
    return YSEditorUtility::IELoadRecord(
        [this] {
            const EntrantInfoSaveData* info = EntrantInfo();
            // A person without a record counts as not filled and so goes to the first fill, which
            // creates one.
            return info && info->IsInited;
        },
        [this] {
            if (const EntrantInfoSaveData* info = EntrantInfo()) {
                // A copy: a row's event may write the rows back into the record once loading is over.
                const EntrantInfoSaveData loaded = *info;
                LoadRows(loaded);
            }
            RenderCharacter();
        },
        [this] {
            PersonSaveData* person = PersonData();
            if (!person) return;
            // A face chosen before the details were first filled stays his.
            auto fresh = std::make_shared<EntrantInfoSaveData>();
            // Only the face is carried over; every other field of an unfilled record is dropped
            // and read from the panel instead.
            if (person->EntrantInfo) fresh->FaceInfo = person->EntrantInfo->FaceInfo;
            // Put in place before the two updates, because both write into whatever record
            // EntrantInfo finds.
            person->EntrantInfo = std::move(fresh);
            UpdateEntrantInfoData();
            UpdateInputTextEntrantInfoData();
        },
        [this] {
            // From now on an opening loads this record instead of filling a new one.
            if (EntrantInfoSaveData* info = EntrantInfo()) info->IsInited = true;
            _loadingDataCompleted = true;
            YSEditorUtility::SetShown(_loadingPanel, false);
        });
}

// The reverse of UpdateEntrantInfoData and UpdateInputTextEntrantInfoData together: a new field
// has to be added on both sides, or its value is lost between two openings. Events the rows raise
// here are ignored, as the panel is still locked. The face is in neither direction, having no row
// of its own.
void YSEntrantInfoManager::LoadRows(const EntrantInfoSaveData& info) {
    Load(_appearanceTypeSR, EnumName(info.AppearanceType));
    Load(_appearanceGroupSR, EnumName(info.AppearanceGroup));
    Load(_hasCustomAppearanceR, info.HasCustomAppearance);
    Load(_sexSR, EnumName(info.Sex));
    Load(_hasRandomCitizenR, info.HasRandomCitizen);
    Load(_citizenTypeSR, EnumName(info.CitizenType));
    Load(_hasRandomForeignCountrySR, info.HasRandomForeignCountry);
    if (YSEntrantInfoCountryRow* row = _foreignCountryCR.Get())
        row->InitFirstValueOnDataLoad(info.ForeignCountry);
    Load(_hasRandomStateSR, info.HasRandomState);
    if (SelectStateRow* row = _stateSSR.Get()) row->InitFirstValueOnDataLoad(info.State);
    Load(_hasRandomNameSR, info.HasRandomName);
    Load(_hasRandomHeightSR, info.HasRandomHeight);
    Load(_hasRandomWeight, info.HasRandomWeight);
    SetBox(_NameInputText, info.Name);
    SetBox(_heightInputText, std::to_string(info.Height));
    SetBox(_weightInputText, std::to_string(info.Weight));
    Load(_hasDiscrepancySR, info.HasDiscrepancy);
    Load(_randomDiscrepancyTypeSR, EnumName(info.RandomDiscrepancyType));
    Load(_discrepancyTypeSR, EnumName(info.DiscrepancyType));
    Load(_isWhitlistBlacklistSR, info.IsWhitlistBlacklist);
    Load(_whitlistBlacklistTypeSR, EnumName(info.WhitlistBlacklistType));
    Load(_isWarSoldiorSR, info.IsWarSoldior);
}

void YSEntrantInfoManager::SRValueChanged() {
    // While the rows are being reset or loaded they hold a mix of old and new values, and writing
    // them back would overwrite the record with it.
    if (!_loadingDataCompleted) return;
    UpdateEntrantInfoData();
    UpdateInputTextEntrantInfoData();
}

// Reads all rows, whichever of them changed. A row that is unset or shows an unknown name gives
// the default beside it, so the sex falls back to Male, and an unset yes/no row gives false.
void YSEntrantInfoManager::UpdateEntrantInfoData() {
    EntrantInfoSaveData* info = EntrantInfo();
    if (!info) return;
    info->AppearanceType = ParsedOr(_appearanceTypeSR, InspectorAppearanceType::RandomCompletely);
    info->AppearanceGroup = ParsedOr(_appearanceGroupSR, EntrantAppearanceGroup::YoungNormalMale);
    info->HasCustomAppearance = IsYes(_hasCustomAppearanceR);
    info->Sex = ParsedOr(_sexSR, Sex::Male);
    info->HasRandomCitizen = IsYes(_hasRandomCitizenR);
    info->CitizenType = ParsedOr(_citizenTypeSR, CitizenType::InternalCitizen);
    info->HasRandomForeignCountry = IsYes(_hasRandomForeignCountrySR);
    info->ForeignCountry = _foreignCountryCR ? _foreignCountryCR->GetValue() : std::string();
    info->HasRandomState = IsYes(_hasRandomStateSR);
    info->State = _stateSSR ? _stateSSR->GetValue() : std::string();
    info->HasRandomName = IsYes(_hasRandomNameSR);
    info->HasRandomHeight = IsYes(_hasRandomHeightSR);
    info->HasRandomWeight = IsYes(_hasRandomWeight);
    info->HasDiscrepancy = IsYes(_hasDiscrepancySR);
    info->RandomDiscrepancyType = ParsedOr(_randomDiscrepancyTypeSR, RandomDiscrepancyType::CompletelyRandom);
    info->DiscrepancyType = ParsedOr(_discrepancyTypeSR, DiscrepancyType::ExpiredPassport);
    info->IsWhitlistBlacklist = IsYes(_isWhitlistBlacklistSR);
    info->WhitlistBlacklistType = ParsedOr(_whitlistBlacklistTypeSR, EntrantListType::BlackList);
    info->IsWarSoldior = IsYes(_isWarSoldiorSR);
}

// An unset box leaves its field as it was, unlike an unset row. A box with unusable text does
// change the record: "17x" as the height stores DefaultHeight. The name is taken exactly as typed,
// even when empty.
void YSEntrantInfoManager::UpdateInputTextEntrantInfoData() {
    EntrantInfoSaveData* info = EntrantInfo();
    if (!info) return;
    if (const InputField* box = _NameInputText.Get()) info->Name = box->text();
    if (const InputField* box = _heightInputText.Get())
        info->Height = WholeNumberOr(box->text(), DefaultHeight);
    if (const InputField* box = _weightInputText.Get())
        info->Weight = WholeNumberOr(box->text(), DefaultWeight);
}

void YSEntrantInfoManager::ResetAllRowToFirstValue() {
    GameObject* panel = _panel.Get();
    if (panel)
        for (SelectRow* row : panel->GetComponentsInChildren<SelectRow>(true)) row->InitFirstValue();
    if (YSEntrantInfoCountryRow* row = _foreignCountryCR.Get()) row->InitFirstValue();
    // Checked after the other rows are back at their first values, so it sees those and not the
    // previous person's.
    if (SelectStateRow* row = panel ? panel->GetComponentInChildren<SelectStateRow>(true) : nullptr)
        row->ValidateInputState();
    // These texts also become the details of a new entrant, because the first fill reads the
    // boxes: he starts out named "EnterName" with the default height and weight.
    SetBox(_NameInputText, "EnterName");
    SetBox(_heightInputText, std::to_string(DefaultHeight));
    SetBox(_weightInputText, std::to_string(DefaultWeight));
}

void YSEntrantInfoManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSEntrantInfoManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSEntrantInfoManager::RenderCharacter() {
    YSUICharacterRenderer* view = _characterRenderer.Get();
    if (!view) return;
    const EntrantInfoSaveData* info = EntrantInfo();
    if (info && info->FaceInfo)
        view->Init(info->FaceInfo, kFaceScale);
    else
        view->ClearUIFace();
}

void YSEntrantInfoManager::CreateCharBtnClicked() {
    PersonSaveData* person = PersonData();
    // Needs a record but no face in it, whereas editing needs both.
    if (!_loadingDataCompleted || !person || !person->EntrantInfo) return;
    // The panel hides only when the designer has really opened; in a scene without one it stays
    // usable.
    if (YSEditorUtility::OpenPanel<YSFaceEditor>(
            "face designer", [&](YSFaceEditor& faces) { faces.Init(true, person->EntrantInfo); }))
        HidePanel();
}

void YSEntrantInfoManager::EditCharBtnClicked() {
    PersonSaveData* person = PersonData();
    if (!_loadingDataCompleted || !person) return;
    // Tested before the designer is opened, so a person without a face leaves this panel showing.
    if (!person->EntrantInfo || !person->EntrantInfo->FaceInfo) {
        Log::Info("there is no face to edit");
        return;
    }
    if (YSEditorUtility::OpenPanel<YSFaceEditor>(
            "face designer", [&](YSFaceEditor& faces) { faces.Init(false, person->EntrantInfo); }))
        HidePanel();
}

void YSEntrantInfoManager::CharPresetSelectionBtnClicked() {
    if (!_loadingDataCompleted) return;
    // The callback keeps a reference that is checked again when it runs, because the choice may
    // come long after this function has returned.
    Ref<YSEntrantInfoManager> self(this);
    YSEditorUtility::OpenPanel<YSCharactersPresetManager>(
        "face presets list", [self](YSCharactersPresetManager& presets) {
            presets.InitAndShowPanel([self](std::shared_ptr<FaceInfoSaveData> chosen) {
                YSEntrantInfoManager* panel = self.Get();
                // The record is found at the moment of choosing, so the face goes to the person
                // the panel holds then, and is dropped if there is none.
                EntrantInfoSaveData* info = panel ? panel->EntrantInfo() : nullptr;
                if (!info || !chosen) return;
                info->FaceInfo = std::move(chosen);
                panel->RenderCharacter();
            });
        });
}

void YSEntrantInfoManager::BackBtnClicked() {
    // Leaving during the loading would copy boxes that may not show this person's values yet.
    if (!_loadingDataCompleted) return;
    UpdateInputTextEntrantInfoData();
    if (YSUICharacterRenderer* view = _characterRenderer.Get()) view->ClearUIFace();
    if (YSPersonsManager* persons = YSPersonsManager::GetInstance()) {
        persons->ShowPanel();
        // The text typed on the person's button is stored first, so that the refresh on the next
        // line cannot replace it with an older value.
        if (YSPersonButton* button = persons->PersonButton(_personNumber)) button->SaveInputFields();
        persons->UpdateUIPerson(_personNumber);
    }
    HidePanel();
}

}  // namespace vk
