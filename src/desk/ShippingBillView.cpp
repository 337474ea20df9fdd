#include "desk/ShippingBillView.h"

#include "core/EnumHelper.h"
#include "desk/CargoItemData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/ShippingBill.h"

namespace vk {

VK_TYPE(ShippingBillView, Component, _cargoIcons, _cargoNames, _cargoNumbers, _source, _destination,
        _sourceRegion, _destinationRegion, _sourceFlag, _destinationFlag, _countriesFlagData, _code,
        _captainSignature, _signatureSprites);

namespace {
template <typename T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetActive(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

void ShippingBillView::Initialize(const Document* document, const std::string& /*countryName*/) {
    const auto* bill = dynamic_cast<const ShippingBill*>(document);
    if (!bill) return;
    try {
        Fill(*bill);
    } catch (const std::exception& e) {
        paper::ReportFailure("ShippingBillView", e);
    }
}

void ShippingBillView::Fill(const ShippingBill& bill) {
    for (size_t i = 0; i < CargoLines; ++i) {
        SetActive(At(_cargoIcons, i), false);
        SetActive(At(_cargoNames, i), false);
        SetActive(At(_cargoNumbers, i), false);
    }
    // The route's countries are the sea-border chapter's: their names are in its table.
    const MainStoryName story = MainStoryName::StraitofKelvora;
    auto region = [&](const std::string& country) {
        if (country.empty()) return std::string();  // a bill without a route names no country
        auto key = EnumHelper::GetDescriptionFromString<StraitofKelvoraCountry>(country);
        return key ? paper::StoryText(story, *key) : std::string();
    };
    if (_source) _source->SetText(bill.ShipCountrySource);
    if (_destination) _destination->SetText(bill.ShipCountryDestination);
    if (_sourceRegion) _sourceRegion->SetText(region(bill.ShipCountrySource));
    if (_destinationRegion) _destinationRegion->SetText(region(bill.ShipCountryDestination));
    if (const CountriesFlagData* flags = _countriesFlagData.Get()) {
        // A country without a flag is logged by the table; its flag stays empty.
        for (auto [flag, country] : {std::pair{_sourceFlag.Get(), &bill.ShipCountrySource},
                                     std::pair{_destinationFlag.Get(), &bill.ShipCountryDestination}}) {
            if (country->empty()) continue;
            std::string sprite = flags->GetFlagOf(*country);
            if (flag && !sprite.empty()) flag->SetSprite(sprite);
        }
    }
    const CargoDatabase* database = CargoDatabase::GetInstance();
    for (size_t i = 0; i < bill.ShipCargoes.size() && i < CargoLines; ++i) {
        const Cargo& cargo = bill.ShipCargoes[i];
        SpriteRenderer* icon = At(_cargoIcons, i);
        WorldTextRenderer* name = At(_cargoNames, i);
        WorldTextRenderer* number = At(_cargoNumbers, i);
        SetActive(icon, true);
        SetActive(name, true);
        SetActive(number, true);
        const CargoItemData* item = CargoItemOf(cargo);
        std::string itemName = item ? item->ItemName : std::string();
        const CargoItemData* listed = database ? database->FindByName(itemName) : nullptr;
        if (listed && icon)
            icon->SetSprite(listed->Icon);
        else if (!listed)
            Log::Error("cargoItemSR does not found in CcargoDatabase, itemName: {}", itemName);
        if (name) name->SetText(itemName);
        if (number) number->SetText(std::to_string(cargo.Number) + "x");
    }
    if (_code) _code->SetText(bill.ShipCode);
    if (_captainSignature && !_signatureSprites.empty())
        _captainSignature->SetSprite(_signatureSprites[static_cast<size_t>(
            Random::Range(0, static_cast<int>(_signatureSprites.size())))]);
}

}  // namespace vk
