#include "editor/SelectStateRow.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"

namespace vk {

VK_TYPE(SelectStateRow, NameListRow, _citizenTypeSR, _countryNameCR, _initStateIdx);
VK_METHODS(SelectStateRow, ValidateInputState);

void SelectStateRow::Awake() {
    ValidateInputState();
}

std::vector<std::string> SelectStateRow::GetAllProperStateName() const {
    const SelectRow* citizenship = _citizenTypeSR.Get();
    if (citizenship && citizenship->GetValueName() == "InternalCitizen") {
        const CountryInfo* home = Countries::GetMainCountry();
        return home ? home->States : std::vector<std::string>{};
    }
    const YSEntrantInfoCountryRow* country = _countryNameCR.Get();
    if (!country) return {};
    for (const CountryInfo& info : Countries::CountryInfoList())
        if (info.CountryName == country->GetValue()) return info.States;
    // A country the active list does not hold offers no city.
    return {};
}

void SelectStateRow::ValidateInputState() {
    SetNames(GetAllProperStateName());
    // The row holds the city it shows, so a record copied from the rows gets a city of the chosen country.
    ShowAt(0);
}

}  // namespace vk
