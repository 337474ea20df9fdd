#pragma once
// The real game scene opened headless as the first scene of the run, for tests that play its sections.

#include <gtest/gtest.h>

#include "contracts/ISectionManager.h"
#include "core/SceneLoader.h"
#include "core/SceneService.h"
#include "support/ShellFixture.h"

namespace vk::test {

class GameSceneTest : public ShellTest {
protected:
    void LoadGameScene() {
        SceneLoader::PrevSceneName = "";
        engine.Scenes().LoadSceneAsync("GameScene");
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10));
        sections = FindSceneService<ISectionManager>();
        ASSERT_NE(sections, nullptr);
    }
    SectionType Current() { return sections->CurrentSection()->SectionType; }

    ISectionManager* sections = nullptr;
};

}  // namespace vk::test
