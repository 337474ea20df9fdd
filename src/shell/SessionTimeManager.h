#pragma once
// How long the player spends in each part of the game during one run (menu, casual, each main story,
// decoration, face design, endless), added up in game time for the part in front and reported when the app
// quits.

#include <array>

#include "contracts/ISessionTimeManager.h"
#include "core/PersistentBaseSingleton.h"

namespace vk {

class SessionTimeManager : public PersistentBaseSingleton<SessionTimeManager>, public ISessionTimeManager {
public:
    SessionStatus SessionState() const override { return _sessionState; }
    void SetSessionState(SessionStatus state) override { _sessionState = state; }
    void SetSessionTimeByStoryNameAndCasual() override;

    // Seconds counted so far for a state (0 for None and values outside the table).
    double TotalOf(SessionStatus state) const;

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    SessionStatus _sessionState = SessionStatus::None;
    // Indexed by the state's value; None (0) is never counted.
    std::array<double, 9> _totals{};
};

}  // namespace vk
