#pragma once
// The renderer's quality level and what it draws, and the frame rate the window aims at. A level's preset is
// a data asset; the game picks one by index. Headless runs keep their fixed step whatever the target. Both
// are put back to their defaults (level 2 with everything drawn, 60 frames a second) when an engine starts.

#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class QualityPreset : public Asset {
    VK_REFLECTABLE;

public:
    QualityPreset() = default;
    QualityPreset(const QualityPreset&) = default;

    std::string Name;
    // Cameras draw their screen effects (blur, blink, sway); off, the picture is drawn without them.
    bool PostEffects = true;
};

class QualitySettings {
public:
    static constexpr int DefaultLevel = 2;
    static constexpr int DefaultFrameRate = 60;

    static int GetQualityLevel();
    static const std::string& PresetName();
    // Selects a level with the preset that describes it.
    static void SetQualityLevel(int level, const QualityPreset& preset);
    static bool PostEffects();

    // Frames a second the window paces itself to; 0 or less leaves the frames unpaced.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace vk
