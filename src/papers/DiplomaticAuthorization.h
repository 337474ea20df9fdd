#pragma once
// A foreign diplomat's authorization: the countries he is accredited to.

#include <string>
#include <vector>

#include "papers/Document.h"

namespace vk {

class DiplomaticAuthorization : public Document {
public:
    DiplomaticAuthorization() : Document(DocumentType::DiplomaticAuthorization) {}

    std::string Name;
    std::string Code;  // as on the entry permit
    std::vector<std::string> CountryNameList;
};

}  // namespace vk
