#pragma once
// The work pass of an entrant who comes to work.

#include <string>

#include "core/Date.h"
#include "papers/Document.h"
#include "papers/EntrantEnums.h"

namespace vk {

class WorkPass : public Document {
public:
    WorkPass() : Document(DocumentType::WorkPass) {}

    std::string Name;
    WorkField Field{};
    Date ExpirationDate;
};

}  // namespace vk
