#pragma once
// The web service's player preferences as the lower folders set them (the online preference manager
// implements it). Looked up in the scene at every call; without one nothing is passed on.

#include <string_view>

namespace vk {

class IPlayerPrefsManager {
public:
    virtual ~IPlayerPrefsManager() = default;
    // The player's language by its enumeration name ("English", "PerFa").
    virtual void SetPlayerLanguage(std::string_view languageName) = 0;
    // This start of the app is the first one since it was installed.
    virtual bool IsFirstOpen() const = 0;
};

}  // namespace vk
