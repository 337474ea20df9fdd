/*
 * Moves country and city names between the input fields of the tab and the story's country list.
 * Init puts the first texts into the fields before it starts the load, because a story whose
 * countries are not yet initialised takes its names from them. Otherwise LoadFields replaces those
 * texts with the story's own. UpdateInputText is the way back and runs on a field change, and also
 * when the settings panel changes tab or closes. Positions count from 0 in the fields, the first
 * texts and the story's list alike, so the three must keep the same order.
 */
#include "editor/YSStoryAdvancedCountries.h"

#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSStoryAdvancedCountries, Component, _panel, _loadingPanel, _mainCountryIF, _country2IF, _country3IF,
        _country4IF, _country5IF, _country65IF, _mainCountryCity1IF, _mainCountryCity2IF, _mainCountryCity3IF,
        _country2City1IF, _country2City2IF, _country2City3IF, _country3City1IF, _country3City2IF,
        _country3City3IF, _country4City1IF, _country4City2IF, _country4City3IF, _country5City1IF,
        _country5City2IF, _country5City3IF, _country6City1IF, _country6City2IF, _country6City3IF);
VK_METHODS(YSStoryAdvancedCountries, SRValueChanged, LoadData);

namespace {

// What the fields show when the tab opens, before the story's own names are loaded.
struct FirstOpenCountry {
    // Plain text that goes into the field as it stands, with no lookup by key.
    const char* Name;
    std::array<const char*, YSStoryAdvancedCountries::CityCount> Cities;
};
// The order matches CountryField: entry 0 fills _mainCountryIF and entry 5 fills _country65IF.
constexpr std::array<FirstOpenCountry, YSStoryAdvancedCountries::CountryCount> kFirstOpen{{
    {"Alanan", {"PERSER", "ELAMIS", "ESPAD"}},
    {"Artaguana", {"ARTAVIL", "QOHESTA", "SOLDOUZ"}},
    {"Bost", {"ROMEH", "REX", "TOVERJ"}},
    {"Denber", {"SOZIANA", "ARTARIT", "CAMBADEN"}},
    {"Ezireta", {"SHOSEF", "ATROPATEN", "KARMATA"}},
    {"Partakna", {"ANZAN", "APATIEH", "GAROUS"}},
}};

// Sets the text without a change notification, so filling the fields does not lead back into
// SRValueChanged and write to the story. A field that is not assigned is skipped.
void SetField(InputField* field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

}  // namespace

// Expects a position from 0 to 5, as the index is not checked. The result is null when the field
// is not assigned, so callers test it.
InputField* YSStoryAdvancedCountries::CountryField(int position) const {
    const std::array<const Ref<InputField>*, CountryCount> fields{
        &_mainCountryIF, &_country2IF, &_country3IF, &_country4IF, &_country5IF, &_country65IF};
    return fields[static_cast<std::size_t>(position)]->Get();
}

// The fields lie country by country, three to each, so the index is position * 3 + city. Position
// 3 with city 1 gives 10, which is _country4City2IF. Both numbers must be in range: a city of 3
// would land on the first city of the next country.
InputField* YSStoryAdvancedCountries::CityField(int position, int city) const {
    const std::array<const Ref<InputField>*, CountryCount * CityCount> fields{
        &_mainCountryCity1IF, &_mainCountryCity2IF, &_mainCountryCity3IF, &_country2City1IF,
        &_country2City2IF,    &_country2City3IF,    &_country3City1IF,    &_country3City2IF,
        &_country3City3IF,    &_country4City1IF,    &_country4City2IF,    &_country4City3IF,
        &_country5City1IF,    &_country5City2IF,    &_country5City3IF,    &_country6City1IF,
        &_country6City2IF,    &_country6City3IF};
    return fields[static_cast<std::size_t>(position * CityCount + city)]->Get();
}

void YSStoryAdvancedCountries::Init(int storyNumber, std::shared_ptr<StorySaveData> storyData) {
    _storyNumber = storyNumber;
    _storyData = std::move(storyData);
    ResetAllRowToFirstValue();
    ShowPanel();
    LoadData();
}

void YSStoryAdvancedCountries::LoadData() {
    YSEditorUtility::StartLoading(*this, _loadingPanel, LoadingDataCompleted, IELoadData());
}

Routine YSStoryAdvancedCountries::IELoadData() {
    return YSEditorUtility::IELoadRecord(
        [this] { return _storyData && _storyData->Advanced.Countries.IsInited; }, [this] { LoadFields(); },
        [this] {
            if (!_storyData) return;
            StoryAdvancedCountriesSaveData& countries = _storyData->Advanced.Countries;
            // The old list is dropped whole, then six countries with three empty city names are
            // made, and UpdateInputText fills them from the fields. A name whose field is not
            // assigned stays empty.
            countries = StoryAdvancedCountriesSaveData{};
            countries.CountriesInfo.resize(CountryCount);
            for (CountryInfo& country : countries.CountriesInfo)
                country.States.assign(CityCount, std::string());
            UpdateInputText();
        },
        [this] {
            // From now on this story counts as initialised, and later openings take the LoadFields
            // path.
            if (_storyData) _storyData->Advanced.Countries.IsInited = true;
            LoadingDataCompleted = true;
            YSEditorUtility::SetShown(_loadingPanel, false);
        });
}

// Needs a story, which the first step of IELoadData has tested for. Both loops also stop at the
// end of the stored lists. With four stored countries, positions 4 and 5 keep the first texts
// "Ezireta" and "Partakna", and the next UpdateInputText stores those as well.
void YSStoryAdvancedCountries::LoadFields() {
    const std::vector<CountryInfo>& list = _storyData->Advanced.Countries.CountriesInfo;
    for (int i = 0; i < CountryCount && i < static_cast<int>(list.size()); ++i) {
        const CountryInfo& country = list[static_cast<std::size_t>(i)];
        SetField(CountryField(i), country.CountryName);
        for (int c = 0; c < CityCount && c < static_cast<int>(country.States.size()); ++c)
            SetField(CityField(i, c), country.States[static_cast<std::size_t>(c)]);
    }
}

void YSStoryAdvancedCountries::SRValueChanged() {
    if (LoadingDataCompleted) UpdateInputText();
}

// Copies all the fields into the story this tab was last given, which may differ from the one the
// settings panel is about to show. Before the first Init there is no story and nothing happens.
// The list only ever grows here: of eight stored countries, the last two stay as they are.
void YSStoryAdvancedCountries::UpdateInputText() {
    if (!_storyData) return;
    std::vector<CountryInfo>& list = _storyData->Advanced.Countries.CountriesInfo;
    // A story file made outside the editor may hold fewer countries or cities than the tab shows; they are
    // added rather than written past the end.
    if (list.size() < CountryCount) list.resize(CountryCount);
    for (int i = 0; i < CountryCount; ++i) {
        CountryInfo& country = list[static_cast<std::size_t>(i)];
        if (InputField* field = CountryField(i)) country.CountryName = field->text();
        if (country.States.size() < CityCount) country.States.resize(CityCount);
        for (int c = 0; c < CityCount; ++c)
            if (InputField* field = CityField(i, c))
                country.States[static_cast<std::size_t>(c)] = field->text();
    }
}

// The fields get their texts after the shared reset, so the first texts are what remains whatever
// that reset does to the panel.
void YSStoryAdvancedCountries::ResetAllRowToFirstValue() {
    YSEditorUtility::ResetAllRowsToFirstValue(_panel.Get());
    for (int i = 0; i < CountryCount; ++i) {
        const FirstOpenCountry& first = kFirstOpen[static_cast<std::size_t>(i)];
        SetField(CountryField(i), first.Name);
        for (int c = 0; c < CityCount; ++c)
            SetField(CityField(i, c), first.Cities[static_cast<std::size_t>(c)]);
    }
}

void YSStoryAdvancedCountries::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSStoryAdvancedCountries::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

}  // namespace vk
