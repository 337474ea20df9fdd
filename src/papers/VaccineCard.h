#pragma once
// The vaccine card of the virus chapter.

#include <string>

#include "core/Date.h"
#include "papers/Document.h"
#include "papers/EntrantEnums.h"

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
