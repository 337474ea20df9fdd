#pragma once
// The work pass of an entrant who comes to work.

#include <string>

#include "booth/Document.h"
#include "booth/EntrantEnums.h"
#include "core/Date.h"

namespace vk {

class WorkPass : public Document {
public:
    WorkPass() : Document(DocumentType::WorkPass) {}

    std::string Name;
    WorkField Field{};
    Date ExpirationDate;
};

}  // namespace vk
