/*
 * Moves one filter between its record and the rows on screen. Init starts a record from first
 * values and Load shows an existing one; given a record, both end collapsed. After that the
 * country and cities steps write to the record themselves, row changes go through SaveSRData, and
 * UpdateInputTextData copies the texts. The country index points into the story's list and the
 * cities index into seven choices built from that country. Expanding or collapsing starts a
 * routine that refits the heights.
 */
#include "editor/YSChooseEntrantsRowsManager.h"

#include "core/EnumHelper.h"
#include "editor/YSChooseEntrantsSection.h"
#include "editor/YSDaysManager.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace vk {

VK_TYPE(YSChooseEntrantsRowsManager, Component, _countryText, _genderSR, _citiesText, _minAgeNSR, _maxAgeNSR,
        _minHeightNSR, _maxHeightNSR, _minWeightNSR, _maxWeightNSR, _warningIF, _countryWarningIF,
        _genderWarningIF, _citiesWarningIF, _ageWarningIF, _heightWarningIF, _weightWarningIF, _moreObjs,
        _moreBtn, _littleBtn, _inputsContainer, _area, _allStr);
VK_METHODS(YSChooseEntrantsRowsManager, SRValueChanged, NextCountryClicked, PrevCountryClicked,
           NextCitiesClicked, PrevCitiesClicked, MoreBtnClicked, LittleBtnClicked, UpdateHeight);

namespace {

// A missing city returns a reference to a static empty string, so the result stays valid after the
// call.
const std::string& CityOf(const CountryInfo& country, std::size_t i) {
    static const std::string none;
    return i < country.States.size() ? country.States[i] : none;
}

int Whole(const NumberSelectRow* row) {
    return row ? static_cast<int>(row->GetValue()) : 0;
}

}  // namespace

std::array<std::string, YSChooseEntrantsRowsManager::CitiesChoiceCount>
YSChooseEntrantsRowsManager::ChoosableCities(const CountryInfo& country, const std::string& allStr) {
    const std::string& c1 = CityOf(country, 0);
    const std::string& c2 = CityOf(country, 1);
    const std::string& c3 = CityOf(country, 2);
    // For cities A, B and C, index 4 is "A,B" and index 6 is "B,C". The record stores this index,
    // so a new order would change what saved filters mean.
    return {allStr, c1, c2, c3, c1 + "," + c2, c1 + "," + c3, c2 + "," + c3};
}

const StoryAdvancedCountriesSaveData* YSChooseEntrantsRowsManager::Countries() const {
    YSDaysManager* days = YSDaysManager::GetInstance();
    return days ? days->CountriesData() : nullptr;
}

// Zero when there is no list as well as when it is empty, so a positive count also proves that
// Countries() is not null.
int YSChooseEntrantsRowsManager::CountryCount() const {
    const StoryAdvancedCountriesSaveData* countries = Countries();
    return countries ? static_cast<int>(countries->CountriesInfo.size()) : 0;
}

// The order must match the text arrays in Load and UpdateInputTextData, which pair fields with
// record members by index.
std::array<InputField*, 7> YSChooseEntrantsRowsManager::Texts() const {
    return {_warningIF.Get(),    _countryWarningIF.Get(), _genderWarningIF.Get(), _citiesWarningIF.Get(),
            _ageWarningIF.Get(), _heightWarningIF.Get(),  _weightWarningIF.Get()};
}

std::array<NumberSelectRow*, 6> YSChooseEntrantsRowsManager::Numbers() const {
    return {_minAgeNSR.Get(),    _maxAgeNSR.Get(),    _minHeightNSR.Get(),
            _maxHeightNSR.Get(), _minWeightNSR.Get(), _maxWeightNSR.Get()};
}

void YSChooseEntrantsRowsManager::Init(int number, ChooseEntrantsSaveData* record) {
    _data = record;
    // With six countries, place 5 starts on the last of them and place 6 falls back to the first.
    _countryIdx = number >= 0 && number < CountryCount() ? number : 0;
    YSEditorUtility::ResetAllRowsToFirstValue(&gameObject());
    _citiesIdx = 0;
    for (InputField* field : Texts())
        if (field) field->SetTextWithoutNotify("");
    ShowCountry();
    UpdateChoosableCities();
    ShowCities();
    if (ChooseEntrantsSaveData* data = _data) {
        const StoryAdvancedCountriesSaveData* countries = Countries();
        data->CountryName =
            CountryCount() > 0
                ? countries->CountriesInfo[static_cast<std::size_t>(_countryIdx.Get())].CountryName
                : std::string();
        data->CitiesIdx = 0;
    }
    // The rows and fields hold their first values by now, so this copies the gender, the numbers
    // and the cleared texts into the record.
    SaveSRData();
    LittleBtnClicked();
}

void YSChooseEntrantsRowsManager::Load(ChooseEntrantsSaveData* record) {
    _data = record;
    // A null record has already replaced the old one, so later edits are not written anywhere; the
    // rows keep what they last showed.
    if (!record) return;
    _countryIdx = 0;
    if (const StoryAdvancedCountriesSaveData* countries = Countries()) {
        const auto& list = countries->CountriesInfo;
        const auto found = std::find_if(list.begin(), list.end(), [&](const CountryInfo& c) {
            return c.CountryName == record->CountryName;
        });
        // A country since renamed in the story settings offers the first country's cities.
        if (found != list.end()) _countryIdx = static_cast<int>(found - list.begin());
    }
    // The label shows the stored name even when no country matches, and the record keeps that name
    // until a country step replaces it.
    if (UIText* label = _countryText.Get()) label->SetText(record->CountryName);
    if (SelectRow* gender = _genderSR.Get())
        gender->InitFirstValueOnDataLoadWithoutOnValueChang(EnumName(record->Gender));
    UpdateChoosableCities();
    // An index outside 0 to 6 would read past the choices in ShowCities: 9 becomes 6 and -1
    // becomes 0. The record itself is not changed here.
    _citiesIdx = std::clamp(record->CitiesIdx, 0, CitiesChoiceCount - 1);
    ShowCities();
    const std::array<int, 6> values{record->MinAge,    record->MaxAge,    record->MinHeight,
                                    record->MaxHeight, record->MinWeight, record->MaxWeight};
    const auto rows = Numbers();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) rows[i]->InitFirstValueOnDataLoadWithoutOnValueChang(static_cast<float>(values[i]));
    const std::array<const std::string*, 7> texts{
        &record->Warning,    &record->CountryWarning, &record->GenderWarning, &record->CitiesWarning,
        &record->AgeWarning, &record->HeightWarning,  &record->WeightWarning};
    const auto fields = Texts();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i]) fields[i]->SetTextWithoutNotify(*texts[i]);
    LittleBtnClicked();
}

// Tells which end moved by comparing the minimum row with the record, so it must run before
// SaveSRData writes the numbers. Stored 20 to 30 with the minimum raised to 35: 35 differs from
// 20, so the maximum becomes 35. With the maximum lowered to 15 instead, the minimum still equals
// 20 and becomes 15.
void YSChooseEntrantsRowsManager::KeepRangesOrdered() {
    ChooseEntrantsSaveData* data = _data;
    if (!data) return;
    const std::array<std::pair<NumberSelectRow*, NumberSelectRow*>, 3> ranges{
        {{_minAgeNSR.Get(), _maxAgeNSR.Get()},
         {_minHeightNSR.Get(), _maxHeightNSR.Get()},
         {_minWeightNSR.Get(), _maxWeightNSR.Get()}}};
    const std::array<int*, 3> storedMin{&data->MinAge, &data->MinHeight, &data->MinWeight};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        auto [minRow, maxRow] = ranges[i];
        if (!minRow || !maxRow || minRow->GetValue() <= maxRow->GetValue()) continue;
        // The row that moved carries the other along.
        if (Whole(minRow) != *storedMin[i])
            maxRow->InitFirstValueOnDataLoadWithoutOnValueChang(minRow->GetValue());
        else
            minRow->InitFirstValueOnDataLoadWithoutOnValueChang(maxRow->GetValue());
    }
}

void YSChooseEntrantsRowsManager::SaveSRData() {
    ChooseEntrantsSaveData* data = _data;
    if (!data) return;
    const std::string gender = _genderSR ? _genderSR->GetValueName() : std::string();
    // A missing row or an unknown name falls back to Gender::All.
    data->Gender = EnumHelper::TryParse<Gender>(gender).value_or(Gender::All);
    KeepRangesOrdered();
    data->MinAge = Whole(_minAgeNSR.Get());
    data->MaxAge = Whole(_maxAgeNSR.Get());
    data->MinHeight = Whole(_minHeightNSR.Get());
    data->MaxHeight = Whole(_maxHeightNSR.Get());
    data->MinWeight = Whole(_minWeightNSR.Get());
    data->MaxWeight = Whole(_maxWeightNSR.Get());
    // Text still waiting in the fields is stored too, so a row change saves the whole filter apart
    // from country and cities.
    UpdateInputTextData();
}

void YSChooseEntrantsRowsManager::UpdateInputTextData() {
    ChooseEntrantsSaveData* data = _data;
    if (!data) return;
    const std::array<std::string*, 7> texts{&data->Warning,       &data->CountryWarning, &data->GenderWarning,
                                            &data->CitiesWarning, &data->AgeWarning,     &data->HeightWarning,
                                            &data->WeightWarning};
    const auto fields = Texts();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i]) *texts[i] = fields[i]->text();
}

void YSChooseEntrantsRowsManager::SRValueChanged() {
    if (_data) SaveSRData();
}

void YSChooseEntrantsRowsManager::ShowCountry() {
    const StoryAdvancedCountriesSaveData* countries = Countries();
    UIText* label = _countryText.Get();
    if (!label) return;
    label->SetText(CountryCount() > 0
                       ? countries->CountriesInfo[static_cast<std::size_t>(_countryIdx.Get())].CountryName
                       : std::string());
}

void YSChooseEntrantsRowsManager::UpdateChoosableCities() {
    const StoryAdvancedCountriesSaveData* countries = Countries();
    // An empty country still gives seven entries, which keeps _citiesIdx valid for ShowCities.
    const CountryInfo none;
    const CountryInfo& country = CountryCount() > 0 && _countryIdx >= 0 && _countryIdx < CountryCount()
                                     ? countries->CountriesInfo[static_cast<std::size_t>(_countryIdx.Get())]
                                     : none;
    const auto choices = ChoosableCities(country, _allStr);
    _choosableCities.assign(choices.begin(), choices.end());
}

void YSChooseEntrantsRowsManager::ShowCities() {
    if (UIText* label = _citiesText.Get())
        label->SetText(_choosableCities.empty()
                           ? _allStr
                           : _choosableCities[static_cast<std::size_t>(_citiesIdx.Get())]);
}

void YSChooseEntrantsRowsManager::StepCountry(int step) {
    const int count = CountryCount();
    if (count == 0) {
        Log::Error("[YourStory] the story has no countries for a filter to name");
        return;
    }
    // Adding count before the second remainder lets a step back from 0 wrap: with six countries,
    // -1 % 6 is -1, and adding 6 gives 5, the last country.
    _countryIdx = ((_countryIdx + step) % count + count) % count;
    ShowCountry();
    UpdateChoosableCities();
    // The old index would mean other cities in the new country, so the choice returns to all of
    // them.
    _citiesIdx = 0;
    ShowCities();
    if (ChooseEntrantsSaveData* data = _data) {
        data->CountryName =
            Countries()->CountriesInfo[static_cast<std::size_t>(_countryIdx.Get())].CountryName;
        data->CitiesIdx = 0;
    }
}

void YSChooseEntrantsRowsManager::StepCities(int step) {
    UpdateChoosableCities();
    _citiesIdx = ((_citiesIdx + step) % CitiesChoiceCount + CitiesChoiceCount) % CitiesChoiceCount;
    ShowCities();
    if (ChooseEntrantsSaveData* data = _data) data->CitiesIdx = _citiesIdx;
}

// The little button's own active flag holds the state, so without that button this reads false
// even after expanding.
bool YSChooseEntrantsRowsManager::Expanded() const {
    const GameObject* little = _littleBtn.Get();
    return little && little->activeSelf();
}

void YSChooseEntrantsRowsManager::SetExpanded(bool expanded) {
    for (const Ref<GameObject>& obj : _moreObjs)
        if (GameObject* go = obj.Get()) go->SetActive(expanded);
    if (GameObject* little = _littleBtn.Get()) little->SetActive(expanded);
    if (GameObject* more = _moreBtn.Get()) more->SetActive(!expanded);
    UpdateHeight();
}

void YSChooseEntrantsRowsManager::MoreBtnClicked() {
    SetExpanded(true);
}

void YSChooseEntrantsRowsManager::LittleBtnClicked() {
    SetExpanded(false);
}

void YSChooseEntrantsRowsManager::UpdateHeight() {
    if (gameObject().activeInHierarchy()) StartRoutine(IEUpdateHeight());
}

Routine YSChooseEntrantsRowsManager::IEUpdateHeight() {
    co_await WaitEndOfFrame();
    if (RectTransform* container = _inputsContainer.Get()) {
        // The layout is rebuilt before the height is read, or the area would get the height from
        // before the inputs were switched.
        LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
        LayoutRebuilder::MarkLayoutForRebuild(*container);
        if (LayoutElement* area = _area.Get()) {
            area->preferredHeight = container->rect().height;
            // The minimum equals the preferred height, so a tight layout does not squeeze the area
            // below its contents.
            area->minHeight = container->rect().height;
        }
    }
    co_await WaitFrames(2);
    // Looked up after the waits, since the section on show may have changed in the meantime.
    if (YSChooseEntrantsSection* section = YSChooseEntrantsSection::Shown()) section->RebuildSection();
    Canvas::ForceUpdateCanvases();
}

}  // namespace vk
