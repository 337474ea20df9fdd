/*
 * Builds one passport from values the caller has already chosen, adding just the code and the
 * expiry date itself. The code comes from the asset's settings or the code generator, and the
 * expiry from a DocumentExpiry rule fed with the entrant and the current date. The finished paper
 * belongs to the caller.
 */
#include "papers/PassportGenerator.h"

#include "engine/reflect/TypeRegistry.h"
#include "papers/CodeGenerator.h"
#include "papers/DocumentExpiry.h"
#include "papers/Entrant.h"

namespace vk {

// expirationDate is left out because it is a working value and not a designer setting.
VK_TYPE(PassportGenerator, Asset, _defaultCode, _hasRandomCode);

std::unique_ptr<Passport> PassportGenerator::Generate(
    const Entrant& entrant, DiscrepancyType discrepancyType, const std::string& name, Sex sex,
    const std::string& stateName, const std::string& countryName, Date birthDate, int age,
    bool isCustomEntrant, int appearanceGroup, int appearanceId, Date currentDate,
    const CodeGenerator* codeGenerator, bool givenLater, std::shared_ptr<const FaceInfoSaveData> ysFaceInfo) {
    auto paper = std::make_unique<Passport>();
    paper->GivenLater = givenLater;
    // The code generator is used only when random codes are on; otherwise the passport gets the
    // fixed designer code.
    paper->Code = _hasRandomCode ? GeneratePaperCode(codeGenerator) : _defaultCode;
    const DocumentExpiry rule{DiscrepancyType::ExpiredPassport, entrant.PassportHasSpecificExpirationDate,
                              entrant.PassportExpirationDate, 5};
    // The member expirationDate is handed in as well, so Generate cannot be const.
    paper->ExpirationDate = rule.WorkOut(expirationDate, entrant, currentDate);
    paper->Name = name;
    paper->Sex = sex;
    paper->StateName = stateName;
    paper->CountryName = countryName;
    paper->BirthDate = birthDate;
    paper->Age = age;
    paper->IsCustomEntrant = isCustomEntrant;
    // The discrepancy is only recorded here; the name, sex and birth date above are copied as
    // given.
    paper->DiscrepancyType = discrepancyType;
    paper->AppearanceGroup = appearanceGroup;
    paper->AppearanceId = appearanceId;
    paper->YSFaceInfo = std::move(ysFaceInfo);
    return paper;
}

}  // namespace vk
