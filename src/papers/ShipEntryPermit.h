#pragma once
// A ship's entry permit.

#include <string>

#include "papers/Document.h"

namespace vk {

class ShipEntryPermit : public Document {
public:
    ShipEntryPermit() : Document(DocumentType::ShipEntryPermit) {}

    std::string CountryName;
    std::string ShipCode;
};

}  // namespace vk
