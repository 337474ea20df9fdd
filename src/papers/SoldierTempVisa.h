#pragma once
// A war soldier's temporary visa: his only paper.

#include "papers/SubstitutePassport.h"

namespace vk {

class SoldierTempVisa : public SubstitutePassport {
public:
    SoldierTempVisa() : SubstitutePassport(DocumentType::SoldierTempVisa) {}
};

}  // namespace vk
