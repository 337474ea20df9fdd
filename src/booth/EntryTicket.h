#pragma once
// An entry ticket admits its holder on one day only.

#include "booth/Document.h"
#include "core/Date.h"

namespace vk {

class EntryTicket : public Document {
public:
    EntryTicket() : Document(DocumentType::EntryTicket) {}

    Date ValidOnDate;
};

}  // namespace vk
