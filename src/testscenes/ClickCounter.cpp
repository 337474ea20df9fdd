/*
 * Raises a click count, then plays the sound and rewrites the label for whichever of the two
 * targets is present; the count rises even with neither.
 */
#include "testscenes/ClickCounter.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace vk {

VK_TYPE(ClickCounter, Component, _label, _sound);
VK_METHODS(ClickCounter, Count);

void ClickCounter::SetTargets(UIText* label, AudioSource* sound) {
    _label = label;
    _sound = sound;
}

void ClickCounter::Count() {
    ++_clicks;
    if (AudioSource* a = _sound.Get()) a->Play();
    if (UIText* l = _label.Get()) l->text = fmt::format("Clicks: {}", _clicks);
}

}  // namespace vk
