#pragma once
// The identity card of an internal citizen (a day may ask it of others too).

#include <memory>
#include <string>

#include "core/Date.h"
#include "papers/DiscrepancyType.h"
#include "papers/Document.h"
#include "papers/StorySaveData.h"

namespace vk {

class IDCard : public Document {
public:
    IDCard() : Document(DocumentType::IdCard) {}

    std::string Name;
    Date BirthDate;
    int Height = 0;  // centimetres
    int Weight = 0;  // kilograms
    bool IsCustomEntrant = false;
    ::vk::DiscrepancyType DiscrepancyType{};
    int AppearanceGroup = 0;
    int AppearanceId = 0;
    std::shared_ptr<const FaceInfoSaveData> YSFaceInfo;
};

}  // namespace vk
