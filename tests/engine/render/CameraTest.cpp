// The orthographic camera: screen, viewport and world points map back and forth, rays run along the view, and
// the view-projection puts the screen's edges on the clip-space edges.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

// An effect controller on the camera: adds its passes each frame while enabled.
class FadeController : public Component, public PostEffectSource {
public:
    float amount = 0.5f;
    void CollectPostEffects(std::vector<PostEffect>& out) const override {
        out.push_back(PostEffect("FadeToBlack").Float("_Amount", amount));
    }
};

class CameraProjection : public RenderTest {
protected:
    CameraProjection() {
        Screen::SetSize(1280, 720);
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform().SetPosition({2, 1, -10});
        cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(5);
    }
    Camera* cam = nullptr;
};

TEST_F(CameraProjection, ScreenCornersAndCentreLandOnTheVisibleWorldRectangle) {
    // 16:9 at size 5: 8.889 units each side of the centre, 5 up and down; depth 10 reaches z = 0.
    EXPECT_TRUE(ApproxEqual(cam->ScreenToWorldPoint({640, 360, 10}), {2, 1, 0}));
    EXPECT_TRUE(ApproxEqual(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 80.f / 9.f, -4, 0}));
    EXPECT_TRUE(ApproxEqual(cam->ScreenToWorldPoint({1280, 720, 0}), {2 + 80.f / 9.f, 6, -10}));
    EXPECT_TRUE(ApproxEqual(cam->ViewportToWorldPoint({1, 0.5f, 10}), {2 + 80.f / 9.f, 1, 0}));
}

TEST_F(CameraProjection, WorldToScreenUndoesScreenToWorldAtAnyDepth) {
    for (Vector3 s :
         {Vector3{0, 0, 10}, Vector3{123.5f, 700, 0}, Vector3{1280, 1, 25}, Vector3{-40, 900, 3}}) {
        Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_TRUE(ApproxEqual(back, s, 1e-2f)) << s.x << "," << s.y << "," << s.z;
    }
}

TEST_F(CameraProjection, RotatedCameraStillRoundTrips) {
    cam->transform().SetEulerAngles({0, 0, 90});
    Vector3 w = cam->ScreenToWorldPoint({1280, 360, 10});  // right edge of the screen
    EXPECT_TRUE(ApproxEqual(w, {2, 1 + 80.f / 9.f, 0}, 1e-3f));
    EXPECT_TRUE(ApproxEqual(cam->WorldToScreenPoint(w), {1280, 360, 10}, 1e-2f));
}

TEST_F(CameraProjection, RayStartsOnTheNearPlaneUnderThePointAndRunsForward) {
    Ray r = cam->ScreenPointToRay({640, 360});
    EXPECT_TRUE(ApproxEqual(r.origin, {2, 1, -10 + cam->nearClipPlane()}));
    EXPECT_TRUE(ApproxEqual(r.direction, {0, 0, 1}));
    EXPECT_TRUE(ApproxEqual(r.GetPoint(9.7f), {2, 1, 0}, 1e-3f));
}

TEST_F(CameraProjection, ViewProjectionMapsTheVisibleRectangleToClipSpaceEdges) {
    Matrix4 vp = cam->viewProjectionMatrix();
    EXPECT_TRUE(ApproxEqual(vp.MultiplyPoint(cam->ScreenToWorldPoint({0, 0, 10})),
                            {-1, -1, vp.MultiplyPoint({2, 1, 0}).z}));
    Vector3 topRight = vp.MultiplyPoint(cam->ScreenToWorldPoint({1280, 720, 10}));
    EXPECT_TRUE(ApproxEqual(topRight.x, 1) && ApproxEqual(topRight.y, 1));
    EXPECT_TRUE(ApproxEqual(vp.MultiplyPoint({0, 0, -10 + cam->nearClipPlane()}).z, -1));
    EXPECT_TRUE(ApproxEqual(vp.MultiplyPoint({0, 0, -10 + cam->farClipPlane()}).z, 1, 1e-3f));
}

TEST_F(CameraProjection, AspectFollowsTheScreenUnlessSetAndPixelSizeIsTheScreens) {
    Screen::SetSize(800, 800);
    EXPECT_FLOAT_EQ(cam->aspect(), 1);
    EXPECT_EQ(cam->pixelWidth(), 800);
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    cam->SetOrthographicSize(-1);  // refused
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
}

TEST_F(CameraProjection, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject* other = GameObject::Create("Ui Camera");
    auto* ui = other->AddComponent<Camera>();
    ui->SetDepth(-1);
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, cam}));  // ascending depth

    // The draw list carries one pass per camera, in drawing order, with the post effects in order.
    cam->postEffects().push_back(PostEffect{"Greyscale"}.Float("_GrayValue", 1));
    Frame();
    ASSERT_EQ(recorder.lastList().cameras.size(), 2u);
    EXPECT_EQ(recorder.lastList().cameras[1].camera, cam->Handle());
    ASSERT_EQ(recorder.lastList().cameras[1].postEffects.size(), 1u);
    EXPECT_EQ(recorder.lastList().cameras[1].postEffects[0].name, "Greyscale");
}

// Cameras keep a list of themselves as they are enabled; the order asked of them is still the scene's.
TEST_F(CameraProjection, CamerasOfOneDepthKeepSceneOrderWhateverOrderTheyWereEnabledIn) {
    auto make = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Camera>();
        c->SetEnabled(false);
        return c;
    };
    Camera* second = make("Second");
    Camera* third = make("Third");
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    Camera* fourth = holder->AddComponent<Camera>();
    third->SetEnabled(true);
    second->SetEnabled(true);
    holder->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{cam, second, third, fourth}));

    // A later main camera does not displace the first one in scene order; a persistent one comes first.
    third->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);
    engine.Scenes().KeepAcrossScenes(third->gameObject());
    EXPECT_EQ(Camera::main(), third);
    holder->SetActive(false);
    Object::Destroy(&second->gameObject());
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{third, cam}));
    engine.Scenes().CreateAndActivate("Next");
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{third}));
}

TEST_F(CameraProjection, PostEffectSourcesOnTheCameraAddPassesAfterItsOwnWhileEnabled) {
    cam->postEffects().push_back(PostEffect("Greyscale"));
    auto* fade = cam->gameObject().AddComponent<FadeController>();
    fade->amount = 0.25f;
    Frame();
    const auto& passes = recorder.lastList().cameras.at(0).postEffects;
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[1].name, "FadeToBlack");
    EXPECT_FLOAT_EQ(passes[1].params.floats.at("_Amount"), 0.25f);
    fade->SetEnabled(false);
    Frame();
    EXPECT_EQ(recorder.lastList().cameras.at(0).postEffects.size(), 1u);
}

}  // namespace
}  // namespace vk::test
