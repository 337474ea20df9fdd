/*
 * Gives the day manager null-tolerant access to settings, modes and the entrant's conversations: a
 * missing object leads to a fallback, false or null instead of a crash. The functions keep no
 * state and read the configuration anew on every call.
 */
#pragma once
// Small queries the day manager's source files share: designer values, the test and bot modes, and
// critical reports.

#include <string>

#include "booth/DayEndStatus.h"
#include "contracts/IConversationController.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "core/Variables.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk::daymanager {

// The caller picks the fallback that means "off" for its comparison, such as 1000 for a first day.
inline int ValueOf(const Ref<IntVariable>& v, int fallback = 0) {
    const IntVariable* value = v.Get();
    return value ? value->Value : fallback;
}

inline bool IsTestMode() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsTestMode;
}

inline bool ExtraPeopleActiveInTest() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->ExtraPeopleAreActiveInTestMode;
}

inline bool IsBot() {
    const GameConfig* config = GameConfig::GetInstance();
    return config && config->IsBot();
}

inline void ReportCritical(const std::string& message) {
    // The message is passed as an argument, so braces inside it are not read as format fields.
    Log::Error("{}", message);
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical, message);
}

inline bool StillGoing(DayEndStatus status) {
    // A day whose entrants have all entered still counts as running, so CallNextEntrant may make
    // another pass.
    return status == DayEndStatus::NotFinished || status == DayEndStatus::NotFinishedButAllEntrantsEntered;
}

// The entrant's own (not exit) conversation component.
inline IConversationController* ConversationsOf(GameObject* entrant) {
    if (!entrant) return nullptr;
    // The first match wins, so a second such component would be ignored.
    for (IConversationController* c : entrant->GetComponentsInChildren<IConversationController>())
        if (!c->HoldsFinalConversations()) return c;
    return nullptr;
}

// The entrant's exit-conversation component, if he carries one.
inline IConversationController* ExitConversationsOf(GameObject* entrant) {
    if (!entrant) return nullptr;
    for (IConversationController* c : entrant->GetComponentsInChildren<IConversationController>())
        if (c->HoldsFinalConversations()) return c;
    return nullptr;
}

}  // namespace vk::daymanager
