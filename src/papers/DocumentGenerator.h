#pragma once
// Builds an entrant's paper set for the day: which papers he carries (the day's required papers and their
// conditions), each made by its generator, his discrepancy and minor inconsistency planted, the paper a
// missing-paper discrepancy names taken out, in a fixed order. Forged passports and soldiers' visas replace
// the whole set.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "papers/CodeGenerator.h"
#include "papers/DiplomaticAuthorizationGenerator.h"
#include "papers/Document.h"
#include "papers/EntryPermitGenerator.h"
#include "papers/FakePassport.h"
#include "papers/IdentitySupplementGenerator.h"
#include "papers/LookTemplateGroups.h"
#include "papers/PassportGenerator.h"
#include "papers/RequiredDocumentsInDay.h"
#include "papers/ShipPaperGenerators.h"
#include "papers/SoldierTempVisa.h"
#include "papers/WorkPassGenerator.h"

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
    // Working value: the false name planted on the last set (empty without a name mismatch); the day manager
    // hands it to the fingerprint tool as the entrant's known alias.
    std::string _alias;

    // The entrant's Purpose may become Work; _alias becomes his alias.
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
