/*
 * Cuts the share picture out of its sprite sheet, writes it as a PNG to the persistent folder and
 * prepares the subject and texts for sharing. Share starts a routine that waits for the end of the
 * frame and then does this in one go, so the getters hold the new texts only after that frame.
 */
#include "shell/ShareAppInterface.h"

#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "shell/FirstMenu.h"

namespace vk {

VK_TYPE(ShareAppInterface, Component, _sharePicture, _androidShareText, _iphoneShareText,
        _perfaAndroidShareText, _perfaIphoneShareText);
VK_METHODS(ShareAppInterface, Share);

void ShareAppInterface::Share() {
    StartRoutine(TakeSSAndShare());
}

std::string ShareAppInterface::SharedImagePath() {
    return (Paths::PersistentFolder() / SharedImageName).string();
}

bool ShareAppInterface::WriteSharePicture() const {
    const auto hash = _sharePicture.find('#');
    const Sprite* sprite = SpriteLibrary::Get(_sharePicture);
    if (hash == std::string::npos || !sprite) {
        Log::Error("[Share] the share picture '{}' is not a sprite", _sharePicture);
        return false;
    }
    PixelImage atlas;
    std::string error;
    // The part before '#' names the sheet: "sprites/screens#menu_background" reads
    // sprites/screens.png under the library's root.
    const std::string atlasFile = SpriteLibrary::Root() + "/" + _sharePicture.substr(0, hash) + ".png";
    if (!ReadPng(atlasFile, atlas, error)) {
        Log::Error("[Share] the share picture cannot be read: {}", error);
        return false;
    }
    PixelImage picture;
    picture.Resize(static_cast<int>(sprite->rect.width), static_cast<int>(sprite->rect.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p =
                atlas.PixelRgba(static_cast<int>(sprite->rect.x) + x, static_cast<int>(sprite->rect.y) + y);
            // Rows are stored top to bottom without padding, four bytes a pixel: in a picture 10
            // wide, x 3 and y 2 start at byte 92.
            std::uint8_t* out = &picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4)];
            // The packed pixel holds red in its highest byte, so 0x11223344 is stored as 11, 22,
            // 33, 44.
            out[0] = static_cast<std::uint8_t>(p >> 24);
            out[1] = static_cast<std::uint8_t>(p >> 16);
            out[2] = static_cast<std::uint8_t>(p >> 8);
            out[3] = static_cast<std::uint8_t>(p);
        }
    if (!WritePng(SharedImagePath(), picture, error)) {
        Log::Error("[Share] the share picture cannot be written: {}", error);
        return false;
    }
    return true;
}

Routine ShareAppInterface::TakeSSAndShare() {
    co_await WaitEndOfFrame();
    WriteSharePicture();
    _subject = "Varkona";
    const GameConfig* config = GameConfig::GetInstance();
    // Without a config the general texts are used. In the other case the store link is appended to
    // the Android text alone.
    if (config && config->ForPerFaMarket) {
        _androidText = _perfaAndroidShareText + "\n" + FirstMenu::GetStorLink();
        _iphoneText = _perfaIphoneShareText;
    } else {
        _androidText = _androidShareText;
        _iphoneText = _iphoneShareText;
    }
    Log::Info("[Share] the picture is in {}; this platform has no share sheet", SharedImagePath());
}

}  // namespace vk
