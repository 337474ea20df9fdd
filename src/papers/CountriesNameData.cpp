/*
 * Makes the name arrays reachable by their field names, using the type registry instead of a
 * hand-written table. The registration lists the fields, Array turns one name into the matching
 * vector of a given object, and ArrayNames walks the same registered fields to tell which names
 * can be asked for. Both lookups depend on the registration and cope with a type that is not
 * registered.
 */
#include "papers/CountriesNameData.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

// A new array has to be added here as well as in the class, or neither Array nor ArrayNames will
// know it. The order here is meant to match the class, since ArrayNames reports the fields in
// registered order.
VK_TYPE(CountriesNameData, Asset, PartaknaMaleFirstName, PartaknaFemaleFirstName, AlananMaleFirstName,
        AlananFemaleFirstName, ArtaguanaMaleFirstName, ArtaguanaFemaleFirstName, BostMaleFirstName,
        BostFemaleFirstName, DenberMaleFirstName, DenberFemaleFirstName, EziretaMaleFirstName,
        EziretaFemaleFirstName, PartaknaLastName, AlananLastName, ArtaguanaLastName, BostLastName,
        DenberLastName, EziretaLastName, AlananMaleFirstNamePerfa, AlananFemaleFirstNamePerfa,
        AlananLastNamePerfa, BostMaleFirstNamePerfa, BostFemaleFirstNamePerfa, BostLastNamePerfa,
        ArtaguanaMaleFirstNamePerfa, ArtaguanaFemaleFirstNamePerfa, ArtaguanaLastNamePerfa,
        DenberMaleFirstNamePerfa, DenberFemaleFirstNamePerfa, DenberLastNamePerfa, EziretaMaleFirstNamePerfa,
        EziretaFemaleFirstNamePerfa, EziretaLastNamePerfa, PartaknaMaleFirstNamePerfa,
        PartaknaFemaleFirstNamePerfa, PartaknaLastNamePerfa, Alanan_GermanMaleFirstNamesPerfa,
        Alanan_GermanFemaleFirstNamePerfa, Alanan_GermanLastNamePerfa, Bost_RussiaMaleFirstNamePerfa,
        Bost_RussiaFemaleFirstNamePerfa, Bost_RussiaLastNamePerfa, Artaguana_czechMaleFirstNamePerfa,
        Artaguana_czechFemaleFirstNamePerfa, Artaguana_czechLastNamePerfa, Denber_PolandMaleFirstNamePerfa,
        Denber_PolanFemaleFirstNamePerfa, Denber_PolanLastNamePerfa, Ezireta_BelarusMaleFirstNamePerfa,
        Ezireta_BelarusFemaleFirstNamePerfa, Ezireta_BelarusLastNamePerfa,
        Partakna_WesternGermanMaleFirstNamePerfa, Partakna_WesternGermanFemaleFirstNamePerfa,
        Partakna_WesternGermanLastNamePerfa, ChineseMaleFirstNamePerfa, ChineseFemaleFirstNamePerfa,
        ChineseLastNamePerfa, AmericanMaleFirstNamePerfa, AmericanFemaleFirstNamePerfa,
        AmericanLastNamePerfa);

const std::vector<std::string>* CountriesNameData::Array(std::string_view fieldName) const {
    const TypeInfo* info = TypeRegistry::Instance().Find<CountriesNameData>();
    // The field lookup takes a plain void pointer, hence the cast; nothing is written through it
    // here, and the result goes out as const again.
    void* owner = const_cast<CountriesNameData*>(this);
    const FieldInfo* field = info ? info->FindField(fieldName, owner) : nullptr;
    // The type test must come before the cast below, which would otherwise treat some other kind
    // of field as a vector of strings.
    if (!field || field->type != typeid(std::vector<std::string>)) return nullptr;
    return static_cast<const std::vector<std::string>*>(field->In(owner));
}

std::vector<std::string> CountriesNameData::ArrayNames() {
    std::vector<std::string> names;
    // An unregistered type gives an empty list, not an error.
    if (const TypeInfo* info = TypeRegistry::Instance().Find<CountriesNameData>())
        for (const FieldInfo& field : info->fields)
            if (field.type == typeid(std::vector<std::string>)) names.emplace_back(field.name);
    return names;
}

}  // namespace vk
