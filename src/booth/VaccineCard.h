#pragma once
// The vaccine card of the virus chapter.

#include <string>

#include "booth/Document.h"
#include "booth/EntrantEnums.h"
#include "core/Date.h"

namespace vk {

class VaccineCard : public Document {
public:
    VaccineCard() : Document(DocumentType::VaccineCard) {}

    std::string Name;
    std::string Code;  // the passport's code
    ::vk::VaccineType VaccineType{};
    Date ExpirationDate;
};

}  // namespace vk
