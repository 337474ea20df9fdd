#pragma once
// The booth's lamps: on, off, or flickering in short bursts. With the lamps off their objects are hidden and
// the main camera's colour grading darkens the picture; the camera gets the booth's darkened look when it has
// none of its own. The gunman's visit drives it (flicker while his gun comes up, dark at his shot, lit again
// when he is hit) and the day manager sets it flickering when a terrorist attack ends the day.

#include <vector>

#include "contracts/ILightingSystem.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class Camera;
class ColorGradingEffect;

class LightingSystem : public Component, public ILightingSystem {
    VK_REFLECTABLE;

public:
    LightingSystem() = default;
    LightingSystem(const LightingSystem&) = default;

    void TurnOn() override;
    void TurnOff() override;
    // Starts the flicker anew, from a new burst.
    void Blink() override;
    ::vk::LightingSystemState LightingSystemState() const override { return _lightingSystemState; }

    const std::vector<Ref<GameObject>>& LightObjs() const { return _lightObjs; }
    // The camera's grading while the lamps are off (null without a main camera).
    ColorGradingEffect* ColorGrading() const;

protected:
    void OnEnable() override;

private:
    Routine BlinkRoutine();
    void LightsOn();
    void LightsOff();
    void StopBlinking();

    Ref<Camera> _camera;
    std::vector<Ref<GameObject>> _lightObjs;
    ::vk::LightingSystemState _lightingSystemState = ::vk::LightingSystemState::None;
    RoutineHandle _blink;
};

}  // namespace vk
