/*
 * Reveals a text in a label by showing an ever longer prefix of it, with a pause between steps,
 * and runs the finish action even if the label or the sound has gone meanwhile.
 */
#include "economy/TypewriterText.h"

#include <algorithm>

#include "core/SoundObject.h"
#include "engine/ui/UIText.h"

namespace vk {

// The text and Refs are taken by value because the routine outlives the call that starts it.
Routine TypeTextLetterByLetter(Ref<UIText> label, std::string text, float delayBetweenLetters,
                               Ref<SoundObject> sound, std::function<void()> finished) {
    if (SoundObject* s = sound.Get(); s && !text.empty()) s->Play();
    if (UIText* l = label.Get()) l->text.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the UTF-8 sequence, so no character is split: for "né"
        // the index goes 0, 1, 3. The min below stops a cut-off last sequence from running past
        // the end.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        i = std::min(text.size(), i + length);
        if (UIText* l = label.Get()) l->text = text.substr(0, i);
        // No pause follows the last letter, so the sound stops and the finish action runs at once.
        if (i < text.size()) co_await WaitSeconds(delayBetweenLetters);
    }
    if (SoundObject* s = sound.Get()) s->Stop();
    if (finished) finished();
}

}  // namespace vk
