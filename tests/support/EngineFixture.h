#pragma once
// A headless engine per test, seeded, with the log captured.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace vk::test {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(MakeConfig()) {}
    static EngineConfig MakeConfig() {
        EngineConfig c;
        c.headless = true;
        c.seeded = true;
        c.seed = 12345;
        return c;
    }
    LogCapture log{true};
    Engine engine;
};

}  // namespace vk::test
