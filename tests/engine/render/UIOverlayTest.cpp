// The canvases draw as a screen-pixel overlay after the world cameras: in canvas order then item order,
// sprites 9-sliced and radially filled, grey or through a material when the image asks, labels as text runs,
// masked items clipped; the UI reads the screen size and reaches world colliders through the main camera.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIOverlayBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/UIText.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

class UIOverlay : public RenderTest {
protected:
    Canvas* MakeCanvas(const char* name, int order) {
        GameObject* go = GameObject::Create(name);
        EnsureRectTransform(*go);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // An image placed by its lower-left corner and size in the parent's units.
    Image* Box(const char* name, GameObject& parent, Rect r, Color color = Color::White()) {
        auto* img = PlacedChild(name, parent, r).gameObject().AddComponent<Image>();
        img->color = color;
        return img;
    }
    std::vector<std::string> OverlayOrder() {
        std::vector<std::string> out;
        for (const DrawRecord* r : recorder.OverlayRecords())
            if (out.empty() || out.back() != r->object) out.push_back(r->object);
        return out;
    }
};

TEST_F(UIOverlay, FollowsTheWorldCamerasInCanvasOrderThenItemOrder) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    Sprite("WorldStamp", {0, 0, 0});
    // The higher canvas is made first: sort order, not creation, decides.
    Canvas* top = MakeCanvas("Top", 5);
    Box("TopPanel", top->gameObject(), {0, 0, 50, 50});
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Box("Back", bottom->gameObject(), {10, 20, 100, 40}, {1, 0, 0, 0.5f});
    Box("Front", bottom->gameObject(), {0, 0, 10, 10});

    const RecordingRenderer& rec = Frame();
    const DrawList& list = rec.lastList();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_FALSE(list.cameras[0].overlay);
    EXPECT_TRUE(list.cameras[1].overlay);
    EXPECT_EQ(OverlayOrder(), (std::vector<std::string>{"Back", "Front", "TopPanel"}));
    EXPECT_FALSE(rec.Find("WorldStamp")->overlay);
    // Overlay items come after every world item and sit in screen pixels, colour and alpha kept.
    EXPECT_EQ(rec.IndexOf("WorldStamp"), 0);
    const DrawRecord* back = rec.Find("Back");
    EXPECT_EQ(back->bounds.min(), (Vector3{10, 20, 0}));
    EXPECT_EQ(back->bounds.max(), (Vector3{110, 60, 0}));
    EXPECT_EQ(back->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(back->texture, 0u);
}

TEST_F(UIOverlay, NoCanvasAddsNoOverlayPass) {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    EXPECT_EQ(Frame().lastList().cameras.size(), 1u);
}

TEST_F(UIOverlay, SlicedSpriteKeepsItsCornersAtBorderSizeTimesTheCanvasScale) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    canvas->gameObject().AddComponent<CanvasScaler>()->scaleFactor = 2;
    Image* panel = Box("Panel", canvas->gameObject(), {0, 0, 100, 50});
    panel->sprite = "sprites/test#panel";
    panel->type = ImageType::Sliced;  // borders from the sprite: 4 px each

    Frame();
    const DrawList& list = recorder.lastList();
    std::vector<const DrawItem*> pieces;
    for (const DrawItem& it : list.items)
        if (it.overlay) pieces.push_back(&it);
    ASSERT_EQ(pieces.size(), 9u);
    const vk::Sprite* sprite = SpriteLibrary::Get("sprites/test#panel");
    // Bottom-left corner piece: 4 sprite pixels x scale 2 on screen, the sprite's corner texels.
    const DrawItem& corner = *pieces[0];
    EXPECT_EQ(corner.texture, sprite->texture);
    EXPECT_FLOAT_EQ(corner.corners[2].x - corner.corners[0].x, 8);
    EXPECT_FLOAT_EQ(corner.corners[2].y - corner.corners[0].y, 8);
    EXPECT_FLOAT_EQ(corner.uvs[0].x, sprite->uvMin().x);
    EXPECT_FLOAT_EQ(corner.uvs[2].x, sprite->uvMin().x + 4.f / static_cast<float>(sprite->textureWidth));
    // The middle piece stretches over the rest: 200 x 100 on screen less the borders.
    const DrawItem& middle = *pieces[4];
    EXPECT_FLOAT_EQ(middle.corners[2].x - middle.corners[0].x, 200 - 16);
    EXPECT_FLOAT_EQ(middle.corners[2].y - middle.corners[0].y, 100 - 16);
}

TEST_F(UIOverlay, SlicedBordersWiderThanTheQuadShrinkToFit) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* panel = Box("Panel", canvas->gameObject(), {0, 0, 6, 100});
    panel->sprite = "sprites/test#panel";
    panel->type = ImageType::Sliced;
    Frame();
    float width = 0;
    for (const DrawItem& it : recorder.lastList().items)
        if (it.overlay && it.corners[0].y == 0) width += it.corners[2].x - it.corners[0].x;
    EXPECT_FLOAT_EQ(width, 6);  // left and right border pieces split the 6 px, no middle column
}

// A grey image and one with a material: every piece of a sliced one carries the flag and the material's
// values as they were when the frame was drawn; a plain image neither.
TEST_F(UIOverlay, GreyImagesAndMaterialsReachEveryPieceTheyDraw) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* grey = Box("Grey", canvas->gameObject(), {0, 0, 100, 50});
    grey->sprite = "sprites/test#panel";
    grey->type = ImageType::Sliced;
    grey->greyscale = true;
    Material shine("Shine");
    shine.SetInt("_ActiveFlag", 1);
    Image* shining = Box("Shining", canvas->gameObject(), {0, 60, 40, 40});
    shining->SetMaterial(&shine);
    Box("Plain", canvas->gameObject(), {50, 60, 40, 40});

    Frame();
    shine.SetInt("_ActiveFlag", 0);  // after the frame: the list keeps what was drawn
    const DrawList& list = recorder.lastList();
    auto pieces = [&](const char* name) {
        std::vector<const DrawItem*> out;
        for (const DrawItem& it : list.items)
            if (it.overlay && it.source == GameObject::Find(name)->Handle()) out.push_back(&it);
        return out;
    };
    ASSERT_EQ(pieces("Grey").size(), 9u);
    for (const DrawItem* it : pieces("Grey")) {
        EXPECT_TRUE(it->greyscale);
        EXPECT_EQ(it->material, -1);
    }
    ASSERT_EQ(pieces("Shining").size(), 1u);
    const DrawItem& lit = *pieces("Shining")[0];
    EXPECT_FALSE(lit.greyscale);
    ASSERT_GE(lit.material, 0);
    const MaterialSnapshot& snapshot = list.materials[static_cast<std::size_t>(lit.material)];
    EXPECT_EQ(snapshot.shader, "Shine");
    EXPECT_EQ(snapshot.properties.ints.at("_ActiveFlag"), 1);
    ASSERT_EQ(pieces("Plain").size(), 1u);
    EXPECT_FALSE(pieces("Plain")[0]->greyscale);
    EXPECT_EQ(pieces("Plain")[0]->material, -1);
}

// Twice the area of a piece's (possibly degenerate) quad in the unit square of its item.
float PieceArea(const DrawItem& it) {
    auto cross = [](Vector3 a, Vector3 b, Vector3 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const auto& c = it.corners;
    return std::fabs(cross(c[0], c[1], c[2])) / 2 + std::fabs(cross(c[0], c[2], c[3])) / 2;
}

TEST_F(UIOverlay, RadialFillsCoverTheirShareOfTheQuadFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect inside;  // every piece lies in this part of the 100 x 100 quad
        float area;   // the share of the quad covered (the sweep is even in angle, not in area)
    };
    const Case cases[] = {
        // 27 degrees from the left edge: a triangle of tan(27)/2 of the square.
        {FillMethod::Radial90, 0, true, 0.3f, {0, 0, 100, 100}, std::tan(0.3f * 1.5707964f) / 2},
        {FillMethod::Radial90, 2, false, 0.5f, {0, 0, 100, 100}, 0.5f},
        {FillMethod::Radial180, 0, true, 0.5f, {0, 0, 50, 100}, 0.5f},     // the left half, from the bottom
        {FillMethod::Radial180, 0, false, 0.5f, {50, 0, 50, 100}, 0.5f},   // counter-clockwise: the right
        {FillMethod::Radial180, 1, true, 0.25f, {0, 50, 100, 50}, 0.25f},  // from the left: the top left
        {FillMethod::Radial360, 0, true, 0.25f, {0, 0, 50, 50}, 0.25f},    // from the bottom: the lower left
        {FillMethod::Radial360, 2, true, 0.25f, {50, 50, 50, 50}, 0.25f},  // from the top: the upper right
        {FillMethod::Radial360, 3, false, 0.125f, {50, 50, 50, 50}, 0.125f},
        {FillMethod::Radial360, 1, false, 1, {0, 0, 100, 100}, 1},
    };
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* img = Box("Dial", canvas->gameObject(), {0, 0, 100, 100});
    img->type = ImageType::Filled;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        Frame();
        float area = 0;
        for (const DrawItem& it : recorder.lastList().items) {
            if (!it.overlay) continue;
            area += PieceArea(it);
            for (const Vector3& p : it.corners) {
                EXPECT_GE(p.x, c.inside.x - 1e-3f);
                EXPECT_LE(p.x, c.inside.x + c.inside.width + 1e-3f);
                EXPECT_GE(p.y, c.inside.y - 1e-3f);
                EXPECT_LE(p.y, c.inside.y + c.inside.height + 1e-3f);
            }
        }
        EXPECT_NEAR(area, c.area * 100 * 100, 1)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
}

TEST_F(UIOverlay, MaskedImagesCarryTheMaskRect) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    canvas->gameObject().AddComponent<CanvasScaler>()->scaleFactor = 2;
    Image* viewport = Box("Viewport", canvas->gameObject(), {10, 10, 50, 20});
    viewport->gameObject().AddComponent<RectMask2D>();
    Box("Content", viewport->gameObject(), {-5, 0, 100, 10});
    Frame();
    const DrawRecord* content = recorder.Find("Content");
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->clipped);
    EXPECT_EQ(content->clipRect, (Vector4{20, 20, 100, 40}));
}

TEST(UIOverlayText, LabelsBecomeTextRunsInScreenPixelsWithTheirClip) {
    CanvasDrawList ui;
    UIDrawItem& label = ui.items.emplace_back();
    label.kind = UIDrawItem::Kind::Text;
    label.corners = {Vector2{20, 30}, Vector2{20, 70}, Vector2{220, 70}, Vector2{220, 30}};
    label.color = {0, 0, 0, 0.8f};
    label.text = "Papers, <b>please</b>";
    label.fontSize = 24;
    label.textAlignment = {1, 0};
    label.clipped = true;
    label.clipRect = {0, 0, 100, 100};
    DrawList out;
    UIOverlayBuilder::Append(ui, 640, 480, out);
    ASSERT_EQ(out.items.size(), 1u);
    const DrawItem& it = out.items[0];
    EXPECT_EQ(it.kind, DrawItemKind::TextRun);
    EXPECT_TRUE(it.overlay);
    EXPECT_TRUE(it.clipped);
    EXPECT_EQ(it.clipRect, (Vector4{0, 0, 100, 100}));
    EXPECT_EQ(it.corners[0], (Vector3{20, 30, 0}));  // draw-list order: bottom-left, bottom-right, ...
    EXPECT_EQ(it.corners[1], (Vector3{220, 30, 0}));
    EXPECT_EQ(it.corners[3], (Vector3{20, 70, 0}));
    const TextRun& run = out.texts[static_cast<std::size_t>(it.text)];
    EXPECT_EQ(run.text, "Papers, <b>please</b>");
    EXPECT_FLOAT_EQ(run.fontSize, 24);
    EXPECT_EQ(run.size, (Vector2{200, 40}));
    EXPECT_EQ(run.horizontal, HorizontalAlignment::Right);
    EXPECT_EQ(run.vertical, VerticalAlignment::Bottom);
    EXPECT_EQ(run.color, (Color{0, 0, 0, 0.8f}));
    // The pass maps the screen's pixels onto the whole view.
    ASSERT_EQ(out.cameras.size(), 1u);
    Vector3 corner = out.cameras[0].viewProjection.MultiplyPoint({640, 480, 0});
    EXPECT_FLOAT_EQ(corner.x, 1);
    EXPECT_FLOAT_EQ(corner.y, 1);
}

TEST_F(UIOverlay, CanvasesFollowTheScreenAndPointersReachTheWorldThroughTheMainCamera) {
    Screen::SetSize(800, 600);
    EXPECT_EQ(Canvas::screenSize(), (Vector2{800, 600}));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 1, 0});
    crate->AddComponent<BoxCollider2D>();
    Vector3 screen = Camera::main()->WorldToScreenPoint({2, 1, 0});
    EXPECT_EQ(EventSystem::Raycast({screen.x, screen.y}).gameObject, crate);
    EXPECT_EQ(EventSystem::Raycast({screen.x + 200, screen.y}).gameObject, nullptr);
}

}  // namespace
}  // namespace vk::test

namespace vk::test {
namespace {

// A label typed letter by letter draws the glyphs of its first characters only, from one layout of the
// whole text: its lines and its size do not change while it grows.
TEST_F(UIOverlay, ALabelWithAVisibleCharacterLimitDrawsOnlyThoseGlyphsFromTheWholeTextsLayout) {
    Canvas* canvas = MakeCanvas("Chat", 0);
    auto* label =
        PlacedChild("Line", canvas->gameObject(), {0, 0, 300, 60}).gameObject().AddComponent<UIText>();
    label->text = "Stamp passport";
    label->fontSize = 20;
    const int all = Frame().Find("Line")->glyphCount;
    ASSERT_GE(all, 12);
    const float width = label->preferredWidth();

    label->maxVisibleCharacters = 3;
    EXPECT_EQ(Frame().Find("Line")->glyphCount, 3);
    EXPECT_FLOAT_EQ(label->preferredWidth(), width);
    label->maxVisibleCharacters = 0;
    EXPECT_EQ(Frame().Find("Line")->glyphCount, 0);
    label->maxVisibleCharacters = -1;
    EXPECT_EQ(Frame().Find("Line")->glyphCount, all);
}

}  // namespace
}  // namespace vk::test
