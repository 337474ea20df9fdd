#pragma once
// A small interactive scene built in code: a canvas with a button (a click plays "sounds/click" and counts on
// a label), a slider with its value, a toggle and a text field, and in the world a stamp the pointer can
// drag. Used by the program's --test-scene ui, the interaction test and the window test, which use the
// screen points below (pixels from the bottom-left of a 1280 x 720 screen). The same scene is also a scene
// file, tests/fixtures/scenes/UiScene.json, wired through the data layer.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vk {

class AudioSource;
class Button;
class Camera;
class InputField;
class Slider;
class SpriteDragger;
class Toggle;
class UIText;

struct UiTestScene {
    Camera* camera = nullptr;
    Button* button = nullptr;
    AudioSource* clickSound = nullptr;
    UIText* clickLabel = nullptr;  // "Clicks: N"
    Slider* slider = nullptr;
    UIText* sliderLabel = nullptr;  // the slider's value
    Toggle* toggle = nullptr;
    InputField* field = nullptr;
    SpriteDragger* stamp = nullptr;

    Vector2 buttonPoint;
    Vector2 buttonEdgePoint;         // on the button, clear of its caption
    Color buttonColor;               // as drawn while the pointer is elsewhere
    Vector2 sliderStart, sliderEnd;  // the ends of the slider's track
    Vector2 togglePoint;
    Vector2 fieldPoint;
};

// Builds into the active scene. Sounds load from the sprite library's resource folder.
UiTestScene BuildUiTestScene();
// The parts of a UI test scene already in the active scene (built from its file), found by their object
// names; the points are measured from the widgets' rects. Parts that are missing stay null.
UiTestScene FindUiTestScene();

}  // namespace vk
