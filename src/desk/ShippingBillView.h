#pragma once
// The large open form of a ship's shipping bill: source and destination with their flags and regions, the
// first three cargo lines with the items' icons, the ship's code and a captain's signature.

#include <array>
#include <string>
#include <vector>

#include "contracts/IDocumentView.h"
#include "desk/DocumentViewParts.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "papers/Cargo.h"
#include "papers/CountriesFlagData.h"

namespace vk {

class ShippingBillView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    static constexpr int CargoLines = 3;

    ShippingBillView() = default;
    ShippingBillView(const ShippingBillView&) = default;

    void Initialize(const Document* document, const std::string& countryName) override;

private:
    void Fill(const class ShippingBill& bill);

    std::vector<Ref<SpriteRenderer>> _cargoIcons;
    std::vector<Ref<WorldTextRenderer>> _cargoNames;
    std::vector<Ref<WorldTextRenderer>> _cargoNumbers;
    Ref<WorldTextRenderer> _source;
    Ref<WorldTextRenderer> _destination;
    Ref<WorldTextRenderer> _sourceRegion;
    Ref<WorldTextRenderer> _destinationRegion;
    Ref<SpriteRenderer> _sourceFlag;
    Ref<SpriteRenderer> _destinationFlag;
    Ref<CountriesFlagData> _countriesFlagData;
    Ref<WorldTextRenderer> _code;
    Ref<SpriteRenderer> _captainSignature;
    std::vector<std::string> _signatureSprites;
};

}  // namespace vk
