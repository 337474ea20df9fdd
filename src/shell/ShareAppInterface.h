#pragma once
// The menu's share button: the share picture is written as a PNG to the persistent folder and handed with
// the product name and a text to the phone's share sheet. The desktop has no share sheet: the file is still
// written (a player can share it by hand) and nothing else happens.

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class ShareAppInterface : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* SharedImageName = "ShareGameSharedImage2021.png";

    void Share();
    // Where the picture goes: the persistent folder.
    static std::string SharedImagePath();
    const std::string& Subject() const { return _subject; }
    const std::string& AndroidText() const { return _androidText; }
    const std::string& IphoneText() const { return _iphoneText; }

    // A sprite reference ("sprites/screens#menu_background"): its pixels are the picture.
    std::string _sharePicture;
    std::string _androidShareText;
    std::string _iphoneShareText;
    std::string _perfaAndroidShareText;
    std::string _perfaIphoneShareText;

private:
    Routine TakeSSAndShare();
    bool WriteSharePicture() const;

    std::string _subject;
    std::string _androidText;
    std::string _iphoneText;
};

}  // namespace vk
