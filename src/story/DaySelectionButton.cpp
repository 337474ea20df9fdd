/*
 * Sets up one calendar button in a single call to Initialize, which can be repeated on the same
 * button. It stores the day, writes the label, drops earlier listeners, then picks sprite, colours
 * and click by the two state flags. A missing image, button or text is skipped on its own, so the
 * other parts are still set.
 */
#include "story/DaySelectionButton.h"

#include <fmt/format.h>

#include <utility>

#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vk {

VK_TYPE(DaySelectionButton, Component, _rTLText, _activeSprite, _inactiveSprite, _currentDayColor,
        _currentDaySprite);

void DaySelectionButton::Initialize(int dayNumber, bool activeStatus, bool isCurrentDay,
                                    ClickedAction clicked, bool currentDayPart1IsFinished) {
    // An inactive day is never recorded as current, even when isCurrentDay is passed as true.
    _isCurrentDay = activeStatus && isCurrentDay;
    _dayNumber = dayNumber;
    Image* image = gameObject().GetComponent<Image>();
    Button* button = gameObject().GetComponent<Button>();
    if (!image || !button)
        Log::Error("[Calendar] the day button {} has no image or no button", gameObject().name());
    if (image) image->color = Color::White();
    const std::string label =
        StringNumberConvertor::ConvertToNativeLanguage(fmt::format("{0}", dayNumber + 1));
    UIText* text = _rTLText.Get();
    if (text) text->text = label;
    // Listeners go before the state is chosen: a reused button would otherwise also call the
    // earlier day's action, and a day turned inactive would still react.
    if (button) button->onClick.RemoveAllListeners();

    if (activeStatus) {
        if (image) {
            if (isCurrentDay) image->color = _currentDayColor;
            image->sprite = isCurrentDay && !_currentDaySprite.empty() ? _currentDaySprite : _activeSprite;
        }
        if (text) text->color = Color::White();
        if (button && clicked)
            button->onClick.AddListener(
                [clicked = std::move(clicked), isCurrentDay, dayNumber, currentDayPart1IsFinished] {
                    clicked(isCurrentDay, dayNumber, currentDayPart1IsFinished);
                });
    } else {
        if (image) image->sprite = _inactiveSprite;
        if (text) text->color = Color{1, 1, 1, InactiveLabelAlpha};
    }
}

}  // namespace vk
