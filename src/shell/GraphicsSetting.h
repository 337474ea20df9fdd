#pragma once
// The settings page's graphics quality row: low, medium or high, wrapping both ways. A change selects the
// renderer's preset of that level, caps the screen on Android, sets the frame rate, and is stored at once.

#include <vector>

#include "core/TextView.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/QualitySettings.h"

namespace vk {

class GraphicsSetting : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* QualityLevelKey = "QualityLevel";
    // Shared by every graphics row: 0 low, 1 medium, 2 high.
    static int QualityLevel;

    // Reads the stored level (default 2), shows it and applies it.
    void Initialize();
    void NextQuality();
    void PrevQuality();
    // Nothing for the current level; otherwise shows, applies and stores it, saving the preferences at once.
    void SetQuality(int level);
    void InitQualityText(int level);
    // Sets the frame rate of a level (FrameRateFor on this platform).
    static void SetFPS(int level);
    // On Android, asks for the screen capped for the level (CappedResolution); elsewhere nothing.
    static void SetResolutionLevel(int level);

    // 60 frames a second; on Android 30 for low and 45 for medium.
    static int FrameRateFor(int level, bool android);
    struct Resolution {
        int width = 0;
        int height = 0;
        bool operator==(const Resolution&) const = default;
    };
    // The screen with its longer side capped at 1024 (low) or 1280, the other side scaled to match (halves
    // to even); a screen within the cap is kept.
    static Resolution CappedResolution(int width, int height, int level);

protected:
    void OnEnable() override;

private:
    void Apply(int level);

    Ref<TextView> _curQualityText;
    // The renderer's presets by level.
    std::vector<Ref<QualityPreset>> _qualityPresets;
};

}  // namespace vk
