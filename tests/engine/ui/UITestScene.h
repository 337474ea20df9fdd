#pragma once
// A headless engine with scripted input and one screen-space canvas of a chosen screen size, plus helpers
// that build UI objects the way a scene file would.

#include <string>

#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace vk::test {

inline RectTransform& PlacedChild(const std::string& name, GameObject& parent, Rect r) {
    return CreateChildRect(name, parent.transform(), r);
}

class UITest : public EngineTest {
protected:
    UITest() {
        Canvas::SetScreenSizeSource([this] { return screen; });
        canvasObject = GameObject::Create("Canvas");
        EnsureRectTransform(*canvasObject);
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->Refresh();
    }

    // A child rect of `parent` placed by its lower-left corner and size, in the parent's units from its
    // lower-left corner (anchors at the lower-left).
    RectTransform& Child(const std::string& name, GameObject& parent, Rect r) {
        return PlacedChild(name, parent, r);
    }
    Image& Panel(const std::string& name, GameObject& parent, Rect r) {
        return *Child(name, parent, r).gameObject().AddComponent<Image>();
    }

    Vector2 screen{1280, 720};
    ScriptedInput script;
    InputSystem input{engine, script};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace vk::test
