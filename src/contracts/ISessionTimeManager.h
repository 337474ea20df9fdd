#pragma once
// The play-time counter as the screens see it: each screen says which part of the game is in front when it
// opens, and the shell's SessionTimeManager adds up game time for that part. Find it with FindSceneService;
// none: nothing counted.

#include "core/SceneService.h"

namespace vk {

class ISessionTimeManager {
public:
    enum class SessionStatus : int {
        None = 0,
        Casual = 1,
        Decoration = 2,
        CharacterDesign = 3,
        RistovaStory = 4,
        TessuqVirusStory = 5,
        Endless = 6,
        FirstMenu = 7,
        StraitofKelvoraStory = 8,
    };

    virtual ~ISessionTimeManager() = default;

    virtual SessionStatus SessionState() const = 0;
    virtual void SetSessionState(SessionStatus state) = 0;
    // The state of the running mode: casual, endless, or the main story being played.
    virtual void SetSessionTimeByStoryNameAndCasual() = 0;

    // Both forms do nothing when the scene has no counter.
    static void Set(SessionStatus state) {
        if (ISessionTimeManager* counter = FindSceneService<ISessionTimeManager>())
            counter->SetSessionState(state);
    }
    static void SetByRunningMode() {
        if (ISessionTimeManager* counter = FindSceneService<ISessionTimeManager>())
            counter->SetSessionTimeByStoryNameAndCasual();
    }
};

}  // namespace vk
