#pragma once
// The work pass made from the entrant; the generator keeps only the last expiry it worked out.

#include <memory>
#include <string>

#include "core/Date.h"
#include "engine/assets/Asset.h"
#include "papers/WorkPass.h"

namespace vk {

class Entrant;

class WorkPassGenerator : public Asset {
public:
    Date expirationDate;  // working value

    std::unique_ptr<WorkPass> Generate(const Entrant& entrant, const std::string& name, Date currentDate,
                                       bool givenLater, WorkField workField);
};

}  // namespace vk
