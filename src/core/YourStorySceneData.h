#pragma once
// A player story under test, carried from the story editor to the booth.

#include <memory>

namespace vk {

struct StorySaveData;  // the story editor's record

struct YourStorySceneData {
    enum class TestingMode : int { NoTestMode = 0, Normal = 1, OnlyOneDay = 2 };

    std::shared_ptr<StorySaveData> StoryData;
    TestingMode TestMode = TestingMode::NoTestMode;
    int testDayNumber = 0;  // 0-based
};

}  // namespace vk
