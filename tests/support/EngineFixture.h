/*
 * Ties one engine to one data folder for the length of a test: the folder name is built from the
 * running suite, test and process id, and the engine is then constructed on it.
 */
#pragma once
// A headless, seeded engine per test with its own temporary persistent folder, and the log captured.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace vk::test {

inline std::filesystem::path MakeTestDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("varkona-test-") + (info ? info->test_suite_name() : "none") + "-" +
                (info ? info->name() : "none") + "-" + std::to_string(::getpid()));
    // Clears leftovers from an earlier process that had the same id.
    std::filesystem::remove_all(dir);
    return dir;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : dataDir(MakeTestDataDir()), engine(MakeConfig(dataDir)) {}
    ~EngineTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    static EngineConfig MakeConfig(const std::filesystem::path& dir) {
        EngineConfig c;
        c.headless = true;
        c.seeded = true;
        c.seed = 12345;
        c.dataDir = dir.string();
        return c;
    }
    // Declared before the engine, so capturing starts before the engine is constructed and ends
    // after it is destroyed.
    LogCapture log{true};
    std::filesystem::path dataDir;
    Engine engine;
};

}  // namespace vk::test
