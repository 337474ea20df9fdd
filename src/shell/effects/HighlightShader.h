#pragma once
// A recurring shine over one interface image (the main menu's desk-theme picture): the image is drawn
// through the shine material, which sweeps a bright band across it in 1 / `_speed` seconds, then rests
// `_delay` seconds, for as long as the effect is on. Started when enabled (`_autoRun`) or by Activate.

#include "core/BaseEffect.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Material.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

namespace vk {

class HighlightShader : public BaseEffect {
    VK_REFLECTABLE;

public:
    // Only on an object active in the scene: takes the image again and (re)starts the shine.
    void Activate() override;
    // Stops the shine at once; the image keeps the material.
    void Deactivate() override;
    // Stops the shine loop if it runs and begins it again.
    void Run();

    bool IsShining() const { return _loop.Value().IsRunning(); }
    Image* image() const { return _image.Value().Get(); }

    Ref<Material> _material;
    bool _autoRun = true;
    float _delay = 1;
    float _speed = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShineLoop();

    RunTime<Ref<Image>> _image;
    RunTime<RoutineHandle> _loop;
};

}  // namespace vk
