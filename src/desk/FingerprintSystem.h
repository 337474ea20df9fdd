#pragma once
// The booth's fingerprint tool (scene singleton). For now only what the papers need of it: the current
// entrant's alias, the false name planted on one of his papers (empty when there is none).

#include <string>

#include "booth/IFingerprintSystem.h"
#include "core/BaseSingleton.h"

namespace vk {

class FingerprintSystem : public BaseSingleton<FingerprintSystem>, public IFingerprintSystem {
public:
    void SetAliasName(std::string text) override { _aliasName = std::move(text); }
    const std::string& aliasName() const { return _aliasName; }
    // The sheets and prints come with the fingerprint tool itself; until then handing the sheet over shows
    // nothing.
    void GetFingerprintPaper() override {}
    void GiveFingerprint() override {}

private:
    std::string _aliasName;
};

}  // namespace vk
