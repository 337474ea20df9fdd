#pragma once
// The views of the papers that show a few values: the entry ticket, the entry permit, the work pass, the
// identity supplement, the vaccine card, the diplomatic authorization, the ship entry permit, the vessel
// safety certificate and the soldier's temporary visa.

#include <string>
#include <vector>

#include "contracts/IDocumentView.h"
#include "desk/DocumentViewParts.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

// The ticket's valid-on date; a template flag picks its right-to-left or its plain element.
class EntryTicketView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    EntryTicketView() = default;
    EntryTicketView(const EntryTicketView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    bool _isRtl = false;
    Ref<WorldTextRenderer> _rtlDate;
    Ref<WorldTextRenderer> _plainDate;
};

// Name, purpose, the traveled countries joined with "-", expiry and code.
class EntryPermitView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    EntryPermitView() = default;
    EntryPermitView(const EntryPermitView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    ViewTextSets _sets;
    ViewText _name;
    ViewText _purpose;
    ViewText _traveledCountries;
    ViewText _expiration;
    ViewText _code;
};

// Holder, field and the until date; older templates without the element sets use plain elements.
class WorkPassView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    WorkPassView() = default;
    WorkPassView(const WorkPassView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    bool _hasNewElements = true;
    ViewTextSets _sets;
    ViewText _name;
    ViewText _field;
    ViewText _expiration;
    Ref<WorldTextRenderer> _plainName;
    Ref<WorldTextRenderer> _plainField;
    Ref<WorldTextRenderer> _plainExpiration;
};

// Expiry, height, weight and a thumbprint drawn at random; plain elements on older templates.
class IdentitySupplementView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    IdentitySupplementView() = default;
    IdentitySupplementView(const IdentitySupplementView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    bool _hasNewElements = true;
    ViewTextSets _sets;
    ViewText _expiration;
    ViewText _height;
    ViewText _weight;
    Ref<SpriteRenderer> _thumbLtr;
    Ref<SpriteRenderer> _thumbRtl;
    std::vector<std::string> _thumbSprites;
    Ref<WorldTextRenderer> _plainExpiration;
    Ref<WorldTextRenderer> _plainHeight;
    Ref<WorldTextRenderer> _plainWeight;
};

// The vaccine's name as it stands, expiry, holder and code.
class VaccineCardView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    VaccineCardView() = default;
    VaccineCardView(const VaccineCardView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    ViewTextSets _sets;
    ViewText _vaccine;
    ViewText _expiration;
    ViewText _name;
    ViewText _code;
};

// Name, the countries one per line and the code; a template flag picks the right-to-left elements.
class DiplomaticAuthorizationView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    DiplomaticAuthorizationView() = default;
    DiplomaticAuthorizationView(const DiplomaticAuthorizationView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    std::string _countryName;
    bool _isRtl = false;
    ViewText _name;
    ViewText _countries;
    ViewText _code;
};

// The ship's code on its entry permit.
class ShipEntryPermitView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    ShipEntryPermitView() = default;
    ShipEntryPermitView(const ShipEntryPermitView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    Ref<WorldTextRenderer> _shipCode;
};

// The ship's code on its safety certificate.
class VesselSafteyView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    VesselSafteyView() = default;
    VesselSafteyView(const VesselSafteyView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    Ref<WorldTextRenderer> _shipCode;
};

// The soldier's name; a template flag picks the right-to-left or the plain element.
class SoldierTempVisaView : public Component, public IDocumentView {
    VK_REFLECTABLE;

public:
    SoldierTempVisaView() = default;
    SoldierTempVisaView(const SoldierTempVisaView&) = default;
    void Initialize(const Document* document, const std::string& countryName) override;

private:
    bool _isRtl = false;
    Ref<WorldTextRenderer> _rtlName;
    Ref<WorldTextRenderer> _plainName;
};

}  // namespace vk
