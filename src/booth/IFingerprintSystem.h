#pragma once
// The booth's fingerprint tool as the booth reaches it (found in the scene). The desk's FingerprintSystem
// implements it.

#include <string>

#include "engine/object/SceneQuery.h"

namespace vk {

class IFingerprintSystem {
public:
    virtual ~IFingerprintSystem() = default;

    static IFingerprintSystem* Find() { return FindFirstObjectByType<IFingerprintSystem>(); }
    // The false name planted on one of the current entrant's papers, which the fingerprint record shows as
    // his known alias; empty when he has none.
    virtual void SetAliasName(std::string text) = 0;
    // The empty sheet handed to the entrant: taken off the counter and printed.
    virtual void GetFingerprintPaper() = 0;
    // The entrant's prints on the small sheet, put on the counter.
    virtual void GiveFingerprint() = 0;
};

}  // namespace vk
