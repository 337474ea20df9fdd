#pragma once
// The booth's lamps as the booth's events switch them: on, off (the picture darkens) or flickering. The
// booth's LightingSystem implements it; callers find it in the scene.

namespace vk {

enum class LightingSystemState : int { None = -1, On = 0, Off = 1, Blink = 2 };

class ILightingSystem {
public:
    virtual ~ILightingSystem() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
    virtual void Blink() = 0;
    virtual ::vk::LightingSystemState LightingSystemState() const = 0;
};

}  // namespace vk
