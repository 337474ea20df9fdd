#pragma once
// Designer settings of the passport, and the passport made from them and the entrant.

#include <memory>
#include <string>

#include "core/Date.h"
#include "engine/assets/Asset.h"
#include "papers/EntrantEnums.h"
#include "papers/Passport.h"

namespace vk {

class Entrant;
class CodeGenerator;

class PassportGenerator : public Asset {
public:
    std::string _defaultCode;
    bool _hasRandomCode = false;
    // Working value: the expiry of the last passport made.
    Date expirationDate;

    std::unique_ptr<Passport> Generate(const Entrant& entrant, DiscrepancyType discrepancyType,
                                       const std::string& name, Sex sex, const std::string& stateName,
                                       const std::string& countryName, Date birthDate, int age,
                                       bool isCustomEntrant, int appearanceGroup, int appearanceId,
                                       Date currentDate, const CodeGenerator* codeGenerator, bool givenLater,
                                       std::shared_ptr<const FaceInfoSaveData> ysFaceInfo);
};

}  // namespace vk
