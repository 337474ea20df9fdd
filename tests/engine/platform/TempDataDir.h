#pragma once
// A fresh persistent folder per test, so nothing reaches the real home folder, and an engine that can be
// restarted on it (a new run reads what the last one saved).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "support/ExpectLogError.h"

namespace vk::test {

class TempDataDirTest : public ::testing::Test {
protected:
    TempDataDirTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir =
            std::filesystem::temp_directory_path() / (std::string("varkona-") + info->test_suite_name() +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        StartEngine();
    }
    ~TempDataDirTest() override {
        Files::SimulateRenameFailure(false);
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    void StartEngine() {
        engine.reset();
        EngineConfig config;
        config.seeded = true;
        config.dataDir = dataDir.string();
        engine.emplace(config);
    }

    std::filesystem::path dataDir;
    LogCapture log{true};
    std::optional<Engine> engine;
};

}  // namespace vk::test
