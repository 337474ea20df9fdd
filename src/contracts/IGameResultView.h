#pragma once
// The day's result screen as the ending sees it: an ending raised while the result is still being typed
// stops it. The economy's GameResultView implements it; none in the scene: nothing to stop.

namespace vk {

class IGameResultView {
public:
    virtual ~IGameResultView() = default;

    // Stops every running routine of the screen and its typewriter sound.
    virtual void StopShowing() = 0;
};

}  // namespace vk
