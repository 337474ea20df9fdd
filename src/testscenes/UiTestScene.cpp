/*
 * Builds a canvas with a button, slider, toggle and text field next to a draggable stamp, or finds
 * the same widgets by name in the active scene. Both ways fill a UiTestScene and finish with
 * Measure, which derives the points to press from the laid-out rects. The object names are the
 * link between the two: a widget renamed in a builder must be renamed in FindUiTestScene too.
 */
#include "testscenes/UiTestScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteDragger.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "testscenes/ClickCounter.h"
#include "testscenes/ValueLabel.h"

namespace vk {
namespace {

const Color kInk{0.12f, 0.1f, 0.08f, 1};

// A child rect placed by its lower-left corner and size in screen pixels (the canvas is unscaled).
RectTransform& Place(const char* name, Transform& parent, Rect r) {
    return CreateChildRect(name, parent, r);
}

// A child that fills its parent less `inset` on every side.
RectTransform& Fill(const char* name, Transform& parent, float inset = 0) {
    // The anchors span the whole parent and the offsets pull each edge inwards. An inset of 6 in
    // the 240 x 44 field leaves 228 x 32.
    GameObject* go = GameObject::Create(name, &parent);
    RectTransform& rt = EnsureRectTransform(*go);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({inset, inset});
    rt.SetOffsetMax({-inset, -inset});
    return rt;
}

Image* AddImage(RectTransform& rt, Color color) {
    auto* img = rt.gameObject().AddComponent<Image>();
    img->color = color;
    return img;
}

UIText* AddText(RectTransform& rt, std::string text, float size, Color color,
                HorizontalAlignment h = HorizontalAlignment::Left) {
    auto* t = rt.gameObject().AddComponent<UIText>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->horizontalAlignment = h;
    t->verticalAlignment = VerticalAlignment::Middle;
    t->raycastTarget = false;  // labels let the pointer through to their widget
    return t;
}

// Puts the image, button, sound and counter on one object, so a lookup of "Button" can reach each
// of them.
void BuildButton(Transform& canvas, UiTestScene& s) {
    Rect r{60, 540, 200, 60};
    RectTransform& rt = Place("Button", canvas, r);
    s.buttonColor = {0.2f, 0.55f, 0.85f, 1};
    AddImage(rt, s.buttonColor);
    s.button = rt.gameObject().AddComponent<Button>();
    AddText(Fill("ButtonText", rt.transform(), 12), "Click me", 26, Color::White(),
            HorizontalAlignment::Center);

    s.clickSound = rt.gameObject().AddComponent<AudioSource>();
    // Keeps the clip silent until ClickCounter plays it.
    s.clickSound->SetPlayOnAwake(false);
    s.clickSound->SetClip(AudioClip::LoadResource("sounds/click", SpriteLibrary::Root()));
    s.clickLabel = AddText(Place("ClickLabel", canvas, {280, 540, 260, 60}), "Clicks: 0", 26, kInk);

    auto* counter = rt.gameObject().AddComponent<ClickCounter>();
    counter->SetTargets(s.clickLabel, s.clickSound);
    // The listener holds a Ref instead of the raw pointer, so a click after the counter is gone
    // does nothing.
    Ref<ClickCounter> counting = counter;
    s.button->onClick.AddListener([counting] {
        if (ClickCounter* c = counting.Get()) c->Count();
    });
}

void BuildSlider(Transform& canvas, UiTestScene& s) {
    Rect r{60, 480, 300, 20};
    RectTransform& rt = Place("Slider", canvas, r);
    AddImage(rt, {0.3f, 0.3f, 0.32f, 1});
    RectTransform& fill = Fill("SliderFill", rt.transform());
    // The fill and the handle let the pointer through, so presses land on the track, the object
    // that carries the Slider.
    AddImage(fill, {0.95f, 0.7f, 0.2f, 1})->raycastTarget = false;
    RectTransform& handle = Fill("SliderHandle", rt.transform());
    // Replaces the zero offsets from Fill: the handle reaches 8 pixels past its anchors on the
    // left and right and 6 above and below, which makes it 32 high on the 20 high track.
    handle.SetOffsetMin({-8, -6});
    handle.SetOffsetMax({8, 6});
    AddImage(handle, Color::White())->raycastTarget = false;
    s.slider = rt.gameObject().AddComponent<Slider>();
    s.slider->fillRect = &fill;
    s.slider->handleRect = &handle;
    s.sliderLabel = AddText(Place("SliderLabel", canvas, {380, 470, 160, 40}), "0.50", 24, kInk);
    auto* shown = rt.gameObject().AddComponent<ValueLabel>();
    shown->SetLabel(s.sliderLabel);
    Ref<ValueLabel> showing = shown;
    s.slider->onValueChanged.AddListener([showing](float v) {
        if (ValueLabel* l = showing.Get()) l->Show(v);
    });
    // Set last, once the rects and the listener are attached, so that whatever the change triggers
    // finds them. The label's starting text, "0.50", already agrees with it.
    s.slider->SetValue(0.5f);
}

void BuildToggle(Transform& canvas, UiTestScene& s) {
    Rect r{60, 420, 30, 30};
    RectTransform& rt = Place("Toggle", canvas, r);
    AddImage(rt, {0.95f, 0.95f, 0.95f, 1});
    // An inset of 6 leaves an 18 x 18 mark in the 30 x 30 box. The mark ignores the pointer, so
    // the press reaches the box behind it.
    Image* check = AddImage(Fill("ToggleCheck", rt.transform(), 6), {0.1f, 0.6f, 0.25f, 1});
    check->raycastTarget = false;
    s.toggle = rt.gameObject().AddComponent<Toggle>();
    s.toggle->graphic = check;
    // The caption is a separate object beside the box and takes no pointer, so only the box itself
    // can be pressed.
    AddText(Place("ToggleLabel", canvas, {100, 420, 160, 30}), "Stamp on", 24, kInk);
}

void BuildField(Transform& canvas, UiTestScene& s) {
    Rect r{300, 410, 240, 44};
    RectTransform& rt = Place("Field", canvas, r);
    AddImage(rt, Color::White());
    // The text area clips what is typed to the box.
    RectTransform& area = Fill("FieldArea", rt.transform(), 6);
    area.gameObject().AddComponent<RectMask2D>();
    UIText* text = AddText(Fill("FieldText", area.transform()), "", 24, Color::Black());
    // Typed text stays on one line and runs out of the clipped area instead of wrapping.
    text->wordWrap = false;
    UIText* placeholder =
        AddText(Fill("FieldPlaceholder", area.transform()), "Type here", 24, {0.5f, 0.5f, 0.5f, 1});
    s.field = rt.gameObject().AddComponent<InputField>();
    s.field->textComponent = text;
    s.field->placeholder = placeholder;
}

// Null both when no object has the name and when the object lacks the component, so a scene may
// hold only some of the widgets.
template <typename T>
T* Part(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// The points the tests press, from the widgets' screen rects.
void Measure(UiTestScene& s) {
    // The rects are read straight after building, so the layout has to be brought up to date
    // first.
    Canvas::ForceUpdateCanvases();
    // A missing widget gives an empty Rect, so its points come out at or near the origin instead
    // of failing.
    auto rectOf = [](Component* c) { return c ? EnsureRectTransform(c->gameObject()).worldRect() : Rect{}; };
    Rect button = rectOf(s.button), slider = rectOf(s.slider);
    s.buttonPoint = button.center();
    // Five pixels in from the lower-left corner. For the built button that is {65, 545}, on the
    // image but outside the caption, whose rect starts 12 pixels in.
    s.buttonEdgePoint = {button.x + 5, button.y + 5};
    // In a scene found by name the colour is not known beforehand, so it is read from the image;
    // for a built scene this reads back the same value.
    if (auto* image = s.button ? s.button->gameObject().GetComponent<Image>() : nullptr)
        s.buttonColor = image->color;
    // The two ends of the track at mid-height, {60, 490} and {360, 490} for the built slider.
    s.sliderStart = {slider.x, slider.center().y};
    s.sliderEnd = {slider.x + slider.width, slider.center().y};
    s.togglePoint = rectOf(s.toggle).center();
    s.fieldPoint = rectOf(s.field).center();
}

}  // namespace

// Expects the scene to be loaded already; whatever is absent stays null in the result.
UiTestScene FindUiTestScene() {
    UiTestScene s;
    s.camera = Camera::main();
    s.button = Part<Button>("Button");
    s.clickSound = Part<AudioSource>("Button");
    s.clickLabel = Part<UIText>("ClickLabel");
    s.slider = Part<Slider>("Slider");
    s.sliderLabel = Part<UIText>("SliderLabel");
    s.toggle = Part<Toggle>("Toggle");
    s.field = Part<InputField>("Field");
    s.stamp = Part<SpriteDragger>("Stamp");
    Measure(s);
    return s;
}

UiTestScene BuildUiTestScene() {
    UiTestScene s;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    s.camera = cam->AddComponent<Camera>();
    s.camera->SetOrthographicSize(5);

    s.stamp = SpriteDragger::Create("Stamp", "sprites/test#stamp", {3, -1, 0});
    s.stamp->transform().SetLocalScale({4, 4, 1});

    GameObject* canvasObject = GameObject::Create("Canvas");
    EnsureRectTransform(*canvasObject);
    canvasObject->AddComponent<Canvas>();
    Transform& canvas = canvasObject->transform();
    // A 9-sliced panel behind the widgets.
    Image* panel = AddImage(Place("Panel", canvas, {40, 390, 520, 300}), {0.85f, 0.8f, 0.7f, 1});
    panel->sprite = "sprites/test#panel";
    panel->type = ImageType::Sliced;
    // The panel lies under all the widgets, so it is kept from taking the pointer itself.
    panel->raycastTarget = false;
    AddText(Place("Title", canvas, {60, 620, 480, 50}), "Checkpoint controls", 30, Color::Black());
    BuildButton(canvas, s);
    BuildSlider(canvas, s);
    BuildToggle(canvas, s);
    BuildField(canvas, s);
    // Must follow the four builders, since it reads the widgets they store in s.
    Measure(s);
    return s;
}

}  // namespace vk
