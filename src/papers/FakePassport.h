#pragma once
// A forged passport: the only paper of an entrant whose discrepancy is FakePassport.

#include "papers/SubstitutePassport.h"

namespace vk {

class FakePassport : public SubstitutePassport {
public:
    FakePassport() : SubstitutePassport(DocumentType::FakePassport) {}
};

}  // namespace vk
