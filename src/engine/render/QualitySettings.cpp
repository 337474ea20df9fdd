/*
 * Keeps the quality settings in one per-run State that the static accessors share, so they all
 * return to their defaults together.
 */
#include "engine/render/QualitySettings.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/PerRunState.h"

namespace vk {

VK_TYPE(QualityPreset, Asset, Name, PostEffects);

namespace {

// These initialisers are also the reset values: the per-run hook assigns State{}, so a new field
// is reset without further code.
struct State {
    int level = QualitySettings::DefaultLevel;
    std::string name = "High";
    bool postEffects = true;
    int targetFrameRate = QualitySettings::DefaultFrameRate;
};

State& GetState() {
    return PerRunState<State>();
}

}  // namespace

int QualitySettings::GetQualityLevel() {
    return GetState().level;
}
const std::string& QualitySettings::PresetName() {
    return GetState().name;
}
// Copies the preset's values, so editing the preset later changes nothing until it is selected
// again. The target frame rate is left alone.
void QualitySettings::SetQualityLevel(int level, const QualityPreset& preset) {
    State& s = GetState();
    s.level = level;
    s.name = preset.Name;
    s.postEffects = preset.PostEffects;
}
bool QualitySettings::PostEffects() {
    return GetState().postEffects;
}
int QualitySettings::TargetFrameRate() {
    return GetState().targetFrameRate;
}
void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
    GetState().targetFrameRate = framesPerSecond;
}

}  // namespace vk
