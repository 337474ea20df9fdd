#pragma once
// The booth's fingerprint tool as the booth reaches it (found in the scene). The desk's FingerprintSystem
// implements it.

#include <string>

namespace vk {

class IFingerprintSystem {
public:
    virtual ~IFingerprintSystem() = default;
    // The false name planted on one of the current entrant's papers, which the fingerprint record shows as
    // his known alias; empty when he has none.
    virtual void SetAliasName(std::string text) = 0;
};

}  // namespace vk
