// 2D bodies at the fixed physics step: a force acts for one step and is used up, mass and drag scale the
// push, the frames run as many steps as their game time holds (none while paused), and a disabled body stays.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class Rigidbody2DTest : public EngineTest {
protected:
    Rigidbody2D* Body(float gravityScale = 0) {
        GameObject* go = GameObject::Create("Ball");
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetGravityScale(gravityScale);
        return body;
    }
};

TEST_F(Rigidbody2DTest, AForceActsForOneStepScaledByTheMass) {
    Rigidbody2D* body = Body();
    body->SetMass(2);
    body->AddForce({4, -2});
    Rigidbody2D::StepAll(0.5f);
    EXPECT_FLOAT_EQ(body->velocity().x, 1);  // 4 / 2 * 0.5
    EXPECT_FLOAT_EQ(body->velocity().y, -0.5f);
    EXPECT_FLOAT_EQ(body->transform().position().x, 0.5f);
    Rigidbody2D::StepAll(0.5f);  // the force is used up: the body coasts
    EXPECT_FLOAT_EQ(body->velocity().x, 1);
    EXPECT_FLOAT_EQ(body->transform().position().x, 1);
}

TEST_F(Rigidbody2DTest, GravityPullsAndDragSlowsAtEachStep) {
    Rigidbody2D* falling = Body(1);
    Rigidbody2D* sliding = Body();
    sliding->SetLinearDrag(1);
    sliding->SetVelocity({2, 0});
    Rigidbody2D::StepAll(0.25f);
    EXPECT_FLOAT_EQ(falling->velocity().y, Rigidbody2D::Gravity * 0.25f);
    EXPECT_FLOAT_EQ(sliding->velocity().x, 2 / 1.25f);
}

TEST_F(Rigidbody2DTest, FramesStepOnGameTimeAndNotWhilePausedOrDisabled) {
    Rigidbody2D* body = Body();
    Rigidbody2D* parked = Body();
    body->SetVelocity({1, 0});
    parked->SetVelocity({1, 0});
    parked->SetEnabled(false);
    engine.RunGameSeconds(1);
    EXPECT_NEAR(body->transform().position().x, 1, 2 * Rigidbody2D::FixedStep);
    EXPECT_EQ(parked->transform().position().x, 0);

    const float before = body->transform().position().x;
    Time::SetTimeScale(0);
    engine.RunFrames(30);
    EXPECT_EQ(body->transform().position().x, before);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace vk::test
