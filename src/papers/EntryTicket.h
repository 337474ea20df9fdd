#pragma once
// An entry ticket admits its holder on one day only.

#include "core/Date.h"
#include "papers/Document.h"

namespace vk {

class EntryTicket : public Document {
public:
    EntryTicket() : Document(DocumentType::EntryTicket) {}

    Date ValidOnDate;
};

}  // namespace vk
