#pragma once
// A foreigner's identity supplement: his body measures.

#include <string>

#include "core/Date.h"
#include "papers/Document.h"

namespace vk {

class IdentitySupplement : public Document {
public:
    IdentitySupplement() : Document(DocumentType::IdentitySupplement) {}

    int Height = 0;
    int Weight = 0;
    std::string Description;  // left empty by the generator
    Date ExpirationDate;
};

}  // namespace vk
