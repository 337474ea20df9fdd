#pragma once
// A ship's vessel safety certificate.

#include <string>

#include "papers/Document.h"

namespace vk {

class VesselSafety : public Document {
public:
    VesselSafety() : Document(DocumentType::VesselSafetyCertificate) {}

    std::string ShipCode;
    std::string CountryName;
};

}  // namespace vk
