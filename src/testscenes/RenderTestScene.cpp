/*
 * Assembles a fixed scene of sprites, a mask and world texts, and returns the camera with the
 * points and boxes at which its pixels can be checked. Those points are worked out by hand from
 * the positions and sizes used here, so moving or resizing an object means updating its point as
 * well.
 */
#include "testscenes/RenderTestScene.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {
namespace {

// The position is set in world space even with a parent, which is why the paper's children repeat
// the paper's own coordinates.
SpriteRenderer* AddSprite(const char* name, const char* sprite, Vector3 pos, float scale, const char* layer,
                          Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(layer);
    return r;
}

}  // namespace

// A half-height of 5 at 16:9 shows y from -5 to 5 and x from about -8.9 to 8.9. At z -10 the
// camera stands back from the objects at z 0.
Camera* CreateRenderTestCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    camera->SetAspect(16.f / 9.f);
    return camera;
}

RenderTestScene BuildRenderTestScene() {
    RenderTestScene scene;
    scene.camera = CreateRenderTestCamera();

    // The desk: 10 x 5 units across the bottom.
    AddSprite("Desk", "sprites/test#desk", {0, -3, 0}, 5, "Desk");
    // The desk covers x -5 to 5 and y -5.5 to -0.5, so this point lies well inside it.
    scene.deskPoint = {-3, -4, 0};

    // The paper: 3 x 3.75 units, in its own sorting group; a mask over its upper half shows only that part.
    GameObject* paper = GameObject::Create("Paper");
    paper->transform().SetPosition({3, 1, 0});
    paper->AddComponent<SortingGroup>()->SetSortingLayerName("Papers");
    AddSprite("PaperSheet", "sprites/test#paper", {3, 1, 0}, 3, "Papers", &paper->transform())
        ->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    GameObject* mask = GameObject::Create("PaperMask", &paper->transform());
    // The paper spans y -0.875 to 2.875. A mask 2 high centred on 1.875 covers y 0.875 to 2.875,
    // flush with the paper's top edge.
    mask->transform().SetPosition({3, 1.875f, 0});
    mask->AddComponent<SpriteMask>()->SetSize({3, 2});
    auto* stamp = AddSprite("Stamp", "sprites/test#stamp", {3.5f, 2.2f, 0}, 3, "Papers", &paper->transform());
    // The stamp shares the sheet's layer, so the higher order is what puts it on top.
    stamp->SetSortingOrder(1);
    stamp->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    scene.paperInsideMask = {2, 1.2f, 0};
    // Still on the sheet, but at y 0.2 below the mask's lower edge of 0.875.
    scene.paperOutsideMask = {3, 0.2f, 0};
    scene.stampPoint = {3.5f, 2.2f, 0};

    // A 9-slice panel with a caption on top.
    auto* panel = AddSprite("Panel", "sprites/test#panel", {-5, 2, 0}, 1, "Foreground");
    panel->SetDrawMode(SpriteDrawMode::Sliced);
    // The sliced size, not the scale, sets the panel's 4 x 2.5 units, hence the scale of 1 above.
    panel->SetSize({4, 2.5f});
    GameObject* caption = GameObject::Create("Caption", &panel->transform());
    caption->transform().SetPosition({-5, 2, 0});
    auto* text = caption->AddComponent<WorldTextRenderer>();
    text->SetText("Entry permit");
    text->SetSize({3.5f, 0.6f});
    text->SetSortingLayerName("Foreground");
    text->SetSortingOrder(1);

    // Two lines across the top, over nothing but the background.
    auto line = [](const char* name, const char* words, Vector3 pos, const char* language) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* t = go->AddComponent<WorldTextRenderer>();
        t->SetText(words);
        t->SetLanguage(language);
        t->SetFontSize(0.45f);
        t->SetColor({1, 0.95f, 0.7f, 1});
        t->SetSize({5, 0.9f});
        t->SetSortingLayerName("Foreground");
        // The returned box repeats the text's position and size, so the three must change
        // together. Both lines span y 3.75 to 4.65, clear of the panel, which ends at 3.25.
        return Bounds(pos, {5, 0.9f, 0});
    };
    scene.englishText = line("EnglishLine", "Passport 1234", {-4.5f, 4.2f, 0}, "");
    scene.persianText =
        line("PersianLine",
             "\u0634\u0645\u0627\u0631\u0647 \u06AF\u0630\u0631\u0646\u0627\u0645\u0647 \u06F1\u06F2\u06F3",
             {4.5f, 4.2f, 0}, "fa");
    return scene;
}

}  // namespace vk
