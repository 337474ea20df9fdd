#pragma once
// One day of the calendar: its number, and a look and a click by the day's state. A day already played is
// active and opens its brief result, the day to play now is active in the current day's colour (and its own
// sprite, when one is set: the played days' sprite carries their tick) and plays it, a day ahead is faded
// and does nothing.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"

namespace vk {

class DaySelectionButton : public Component {
    VK_REFLECTABLE;

public:
    // (isCurrentDay, dayNumber, currentDayPart1IsFinished)
    using ClickedAction = std::function<void(bool, int, bool)>;

    // The label of an inactive day is white at this alpha (90 / 255).
    static constexpr float InactiveLabelAlpha = 0.3529412f;

    DaySelectionButton() = default;
    DaySelectionButton(const DaySelectionButton&) = default;

    // dayNumber is the 0-based day index; the label shows dayNumber + 1. `clicked` may be empty.
    void Initialize(int dayNumber, bool activeStatus, bool isCurrentDay, ClickedAction clicked,
                    bool currentDayPart1IsFinished);
    // The day to play now (the automatic run presses it).
    bool IsCurrentDay() const { return _isCurrentDay; }
    // The 0-based day index it was last given.
    int DayNumber() const { return _dayNumber; }

    Ref<UIText> _rTLText;
    std::string _activeSprite;
    std::string _inactiveSprite;
    std::string _currentDaySprite;  // empty: the day to play takes `_activeSprite`
    Color _currentDayColor = Color::White();

private:
    bool _isCurrentDay = false;
    int _dayNumber = 0;
};

}  // namespace vk
