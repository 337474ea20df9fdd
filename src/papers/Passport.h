#pragma once
// The entrant's passport: the paper every other paper is compared with.

#include <memory>
#include <string>

#include "core/Date.h"
#include "papers/DiscrepancyType.h"
#include "papers/Document.h"
#include "papers/EntrantEnums.h"
#include "papers/StorySaveData.h"

namespace vk {

class Passport : public Document {
public:
    Passport() : Document(DocumentType::Passport) {}

    std::string Name;
    ::vk::Sex Sex{};
    std::string StateName;
    std::string CountryName;
    Date BirthDate;
    int Age = 0;
    Date ExpirationDate;
    std::string Code;
    // The picture is the entrant's scripted custom look; AppearanceId is then that look's id.
    bool IsCustomEntrant = false;
    ::vk::DiscrepancyType DiscrepancyType{};
    int AppearanceGroup = 0;  // an EntrantAppearanceGroup value, 0 to 5
    int AppearanceId = 0;
    std::shared_ptr<const FaceInfoSaveData> YSFaceInfo;
};

}  // namespace vk
