#pragma once
// A popping bubble of the slide maze: its eight parts spring one unit outwards 1.3 s into every 1.9 s and
// come back at its end.

#include <array>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Bubble : public Component {
    VK_REFLECTABLE;

public:
    Bubble() = default;
    Bubble(const Bubble&) = default;

    bool IsOpen() const { return open; }

protected:
    void Start() override;
    void Update() override;

private:
    void Spring(float outwards);

    Ref<GameObject> up;
    Ref<GameObject> down;
    Ref<GameObject> right;
    Ref<GameObject> left;
    Ref<GameObject> ul;
    Ref<GameObject> ur;
    Ref<GameObject> dl;
    Ref<GameObject> dr;

    bool open = false;
    double start = 0;
};

}  // namespace vk
