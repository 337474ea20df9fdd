#pragma once
// Builds an entrant's paper set for the day: which papers he carries (the day's required papers and their
// conditions), each made by its generator, his discrepancy and minor inconsistency planted, the paper a
// missing-paper discrepancy names taken out, in a fixed order. Forged passports and soldiers' visas replace
// the whole set.

#include <memory>
#include <string>
#include <vector>

#include "booth/CodeGenerator.h"
#include "booth/DiplomaticAuthorizationGenerator.h"
#include "booth/Document.h"
#include "booth/EntryPermitGenerator.h"
#include "booth/FakePassport.h"
#include "booth/IdentitySupplementGenerator.h"
#include "booth/LookTemplateGroups.h"
#include "booth/PassportGenerator.h"
#include "booth/RequiredDocumentsInDay.h"
#include "booth/ShipPaperGenerators.h"
#include "booth/SoldierTempVisa.h"
#include "booth/WorkPassGenerator.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"

namespace vk {

class Entrant;

class DocumentGenerator : public Asset {
public:
    using DocumentList = std::vector<std::unique_ptr<Document>>;

    Ref<CodeGenerator> _codeGenerator;
    Ref<PassportGenerator> _passportGenerator;
    Ref<EntryPermitGenerator> _entryPermitGenerator;
    Ref<DiplomaticAuthorizationGenerator> _diplomaticAuthorizationGenerator;
    Ref<WorkPassGenerator> _workPassGenerator;
    Ref<IdentitySupplementGenerator> _identitySupplementGenerator;
    Ref<ShippingBillGenerator> _shippingBillGenerator;
    Ref<ShipEntryPermitGenerator> _shipEntryPermitGenerator;
    Ref<VesselSafetyGenerator> _vesselSafetyGenerator;
    // Working value: the code of the last passport made; the entry permit, diplomatic authorization and
    // vaccine card copy it.
    std::string _code;

    // The entrant's Purpose may become Work; the fingerprint tool receives his alias (empty without a name
    // mismatch).
    DocumentList GenerateDocuments(Entrant& entrant, Date currentDate,
                                   const LookTemplateGroups& appearanceGroupTemplates,
                                   const std::vector<RequiredDocumentsInDay::DocConstrain>& requiredDocuments,
                                   std::shared_ptr<const FaceInfoSaveData> ysFaceInfo);

    std::unique_ptr<FakePassport> GenerateFakePassport(const std::string& name, Sex sex,
                                                       const std::string& stateName,
                                                       const std::string& countryName, Date birthDate,
                                                       bool isCustomEntrant, int appearanceGroup,
                                                       int appearanceId, Date currentDate,
                                                       const CodeGenerator* codeGenerator, bool givenLater);
    std::unique_ptr<SoldierTempVisa> GenerateSoldierTempVisa(
        const std::string& name, Sex sex, const std::string& stateName, const std::string& countryName,
        Date birthDate, bool isCustomEntrant, int appearanceGroup, int appearanceId, Date currentDate,
        const CodeGenerator* codeGenerator, bool givenLater);

    // Copies every field of the other generator into this one (the day manager's reset of the generator for
    // random persons).
    void ResetToRandomData(const DocumentGenerator& other);
};

}  // namespace vk
