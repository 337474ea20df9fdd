#pragma once
// The verdict on the entrant at the booth, shared by the stamp, the paper check, the paper controller and the
// day manager. The day manager clears it for every entrant it calls.

#include "engine/assets/Asset.h"

namespace vk {

enum class PassportVerificationType : int { None = -1, Approved = 0, Rejected = 1 };

class PassportVerificationData : public Asset {
public:
    PassportVerificationType VerificationType = PassportVerificationType::None;
};

}  // namespace vk
