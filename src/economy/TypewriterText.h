#pragma once
// Types a text into an interface label one letter (UTF-16 unit, never half a letter) at a time, the first at
// once, with the typewriter sound, then runs the finish action. The sea-border day result and the war panel
// type their texts with it.

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/time/Routine.h"

namespace vk {

class SoundObject;
class UIText;

Routine TypeTextLetterByLetter(Ref<UIText> label, std::string text, float delayBetweenLetters,
                               Ref<SoundObject> sound, std::function<void()> finished);

}  // namespace vk
