// The booth's geometry on the real desk: the view's size, the counter and desk widths from the wall picture,
// the camera moved so that the view's left edge is the booth pad, and the desk strip laid out by it.

#include <gtest/gtest.h>

#include "desk/CameraAdjuster.h"
#include "support/DeskFixture.h"

namespace vk::test {
namespace {

class CameraAdjusterTest : public DeskTest {};

TEST_F(CameraAdjusterTest, TheBoothGeometryFollowsTheViewAndTheWallPicture) {
    BuildDesk();
    CameraAdjuster* geometry = CameraAdjuster::GetInstance();
    ASSERT_NE(geometry, nullptr);
    const float w = 10.f * 1280 / 720;
    EXPECT_NEAR(geometry->GetCameraWidth(), w, 1e-3);
    EXPECT_NEAR(geometry->GetCameraHeight(), 10, 1e-3);
    EXPECT_NEAR(geometry->GetLeftSideWidth(), 8, 1e-4);
    EXPECT_NEAR(geometry->GetRightSideWidth(), w - 8, 1e-3);
    EXPECT_NEAR(geometry->GetRightSideCenterX(), 8 + (w - 8) / 2, 1e-3);
    EXPECT_NEAR(geometry->GetRightSideRightX(), w, 1e-3);
    // The view's left edge lies on the booth pad and its bottom edge at y 0.
    EXPECT_NEAR(World({0, 0}).x, 0, 1e-3);
    EXPECT_NEAR(World({0, 0}).y, 0, 1e-3);
    // The desk strip is centred on the desk side and stretched across it.
    Transform* strip = desk->transform().Find("DeskSide");
    EXPECT_NEAR(strip->position().x, geometry->GetRightSideCenterX(), 1e-3);
    EXPECT_NEAR(strip->localScale().x, geometry->GetRightSideWidth(), 1e-3);
    // The drag manager's line is the counter's right edge, in pixels and in the world.
    EXPECT_NEAR(drag->DividingLineWorldX(), 8, 1e-4);
    EXPECT_NEAR(drag->DividingLineScreenX(), 8 / w * 1280, 1e-2);
}

TEST_F(CameraAdjusterTest, TheRightEdgeAdjusterKeepsItsPadFromTheViewsRightEdge) {
    BuildDesk(0, MainStoryName::Ristova, nlohmann::json::object(),
              nlohmann::json::array(
                  {{{"Name", "Lamp"},
                    {"Transform", {{"Position", {0, 7, 2}}}},
                    {"Components",
                     nlohmann::json::array({{{"$type", "RightDeskRightAdjuster"}, {"_padValue", 1.5}}})}}}));
    Transform* lamp = booth->transform().Find("Lamp");
    EXPECT_NEAR(lamp->position().x, CameraAdjuster::GetInstance()->GetRightSideRightX() - 1.5f, 1e-3);
    EXPECT_EQ(lamp->position().y, 7);
    EXPECT_EQ(lamp->position().z, 2);
}

}  // namespace
}  // namespace vk::test
