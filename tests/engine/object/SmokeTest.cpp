/*
 * Checks that three frames advance the frame count to 3 and leave the object readable.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/GameObject.h"

TEST(Smoke, EngineRuns) {
    vk::Engine engine;
    auto* go = vk::GameObject::Create("a");
    engine.RunFrames(3);
    EXPECT_EQ(vk::Time::FrameCount(), 3);
    EXPECT_EQ(go->name(), "a");
}
