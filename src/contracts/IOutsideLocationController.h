#pragma once
// The view outside the booth as the day manager drives it (the story's OutsideLocationController and
// OutsideLocationWindow implement these): the queue sent home, the final visitor's walk, the war and the
// terrorist attack of a day's end, and the window onto it.

namespace vk {

class IOutsideLocationController {
public:
    virtual ~IOutsideLocationController() = default;

    // The queue goes home (on a final-visitor day the visitor walks up near the office).
    virtual void ReturnEntrant() = 0;
    // The queue is already on its way home.
    virtual bool EntrantsReturning() const = 0;
    virtual void StartWar() = 0;
    // Ends the day from the outside view.
    virtual void StartTerroristAttack() = 0;
    // The final visitor stops and walks to the office; the entering channel follows when he is there.
    virtual void StopWalkingEric() = 0;
    virtual void EricWalkToOffice() = 0;
    // The story character runs towards the office and explodes; the sequence runs on by itself and ends in
    // the day's result.
    virtual void EricRunAndHasBeenExploded() = 0;
    // The entrant who took the bomb explodes outside, on his way in or out as his verdict says.
    virtual void ExplodeEntrantReceivedBomb(bool isApproved) = 0;
};

class IOutsideLocationWindow {
public:
    virtual ~IOutsideLocationWindow() = default;

    virtual void ShowOutsideLocation() = 0;
    virtual void HideOutsideLocation() = 0;
};

}  // namespace vk
