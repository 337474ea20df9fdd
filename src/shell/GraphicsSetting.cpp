/*
 * Holds one static quality level and carries it to the label, the renderer preset, the resolution
 * and the frame rate. NextQuality and PrevQuality pick a neighbouring level and go through
 * SetQuality, which applies it before storing it. OnEnable only refreshes the level from the
 * preferences; Initialize is what puts the stored level into effect.
 */
#include "shell/GraphicsSetting.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace vk {

VK_TYPE(GraphicsSetting, Component, _curQualityText, _qualityPresets);
VK_METHODS(GraphicsSetting, NextQuality, PrevQuality);

// Holds the default until an OnEnable or Initialize reads the preference.
int GraphicsSetting::QualityLevel = QualitySettings::DefaultLevel;

namespace {

constexpr int LevelCount = 3;
// The desktop build: no mobile screen to cap, no mobile frame rates.
constexpr bool RunsOnAndroid = false;

int StoredLevel() {
    return Preferences::GetInt(GraphicsSetting::QualityLevelKey, QualitySettings::DefaultLevel);
}

}  // namespace

void GraphicsSetting::OnEnable() {
    QualityLevel = StoredLevel();
}

void GraphicsSetting::Initialize() {
    QualityLevel = StoredLevel();
    InitQualityText(QualityLevel);
    // Applied directly, because SetQuality would return at once for a level that is already
    // current.
    Apply(QualityLevel);
}

void GraphicsSetting::NextQuality() {
    // Level 1 goes to 2, and 2 wraps to 0. The >= also brings a stored level above the range back
    // to 0.
    SetQuality(QualityLevel >= LevelCount - 1 ? 0 : QualityLevel + 1);
}

void GraphicsSetting::PrevQuality() {
    // Level 0 wraps to 2, as does a negative stored level.
    SetQuality(QualityLevel <= 0 ? LevelCount - 1 : QualityLevel - 1);
}

void GraphicsSetting::SetQuality(int level) {
    if (level == QualityLevel) return;
    QualityLevel = level;
    InitQualityText(level);
    Apply(level);
    Preferences::SetInt(QualityLevelKey, level);
    Preferences::Save();
}

void GraphicsSetting::InitQualityText(int level) {
    // A level other than 0 or 2 gets the medium label, even one out of range.
    const char* key = level == 0   ? "UI/setting/graphic_quality_low"
                      : level == 2 ? "UI/setting/graphic_quality_High"
                                   : "UI/setting/graphic_quality_medium";
    if (TextView* label = _curQualityText.Get()) label->SetKey(key, MainStoryName::Casual);
}

void GraphicsSetting::Apply(int level) {
    // A level outside the list and an unwired entry both give null. That is logged, and the
    // resolution and frame rate are still set for the level.
    const QualityPreset* preset = level >= 0 && level < static_cast<int>(_qualityPresets.size())
                                      ? _qualityPresets[static_cast<std::size_t>(level)].Get()
                                      : nullptr;
    if (preset)
        QualitySettings::SetQualityLevel(level, *preset);
    else
        Log::Error("[Settings] the graphics row has no preset for quality level {}", level);
    SetResolutionLevel(level);
    SetFPS(level);
}

int GraphicsSetting::FrameRateFor(int level, bool android) {
    if (!android) return 60;
    return level == 0 ? 30 : level == 1 ? 45 : 60;
}

void GraphicsSetting::SetFPS(int level) {
    QualitySettings::SetTargetFrameRate(FrameRateFor(level, RunsOnAndroid));
}

GraphicsSetting::Resolution GraphicsSetting::CappedResolution(int width, int height, int level) {
    const int cap = level == 0 ? 1024 : 1280;
    const int longer = std::max(width, height);
    // Empty or negative sizes come back unchanged, which also keeps the division below away from
    // zero.
    if (longer <= cap || width <= 0 || height <= 0) return {width, height};
    // The cap goes to the longer side, so a portrait screen is never scaled up past its width.
    const double factor = static_cast<double>(cap) / longer;
    // For 1920 by 1080 at level 0 the factor is 1024 / 1920, giving 1024 by 576; at level 2 it is
    // 1280 / 1920, giving 1280 by 720.
    return {static_cast<int>(std::nearbyint(factor * width)),
            static_cast<int>(std::nearbyint(factor * height))};
}

void GraphicsSetting::SetResolutionLevel(int level) {
    if (!RunsOnAndroid) return;
    const Resolution r = CappedResolution(Screen::width(), Screen::height(), level);
    Screen::SetResolution(r.width, r.height, true, 60);
}

}  // namespace vk
