// The save store's day batch: keyed writes of one day held in memory and written in one replace, reads that
// see them, and a batch dropped or failing at its write leaving the day file as it was.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/PersistentData.h"
#include "core/TextFileDatabaseSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Files.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk {
namespace {

class DayBatchTest : public test::EngineTest {
protected:
    DayBatchTest() {
        GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        AssetDatabase::Current().SetResourceRoot(std::filesystem::path(VK_SOURCE_DIR) / "resources");
        store = AssetDatabase::Current().Load<TextFileDatabaseSystem>("data/core/TextFileDatabaseSystem");
    }
    ~DayBatchTest() override { Files::SimulateRenameFailure(false); }
    std::string FileText(int day, int line) {
        return Files::ReadAllText(store->GetDayPath(day, line)).value_or("<none>");
    }

    TextFileDatabaseSystem* store = nullptr;
};

TEST_F(DayBatchTest, HeldWritesReachTheFileOnlyAtCommitAndKeepTheOtherKeys) {
    ASSERT_TRUE(store->Write("Room2", "\"kept\"", 2, 1));
    std::string before = FileText(2, 1);
    {
        DatabaseSystem::Batch batch(*store, 2, 1);
        ASSERT_TRUE(batch.IsOpen());
        EXPECT_TRUE(store->Write("ItemList", "[]", 2, 1));
        EXPECT_TRUE(store->Write("Tasks", "{}", 2, 1));
        EXPECT_TRUE(store->Write("Tasks", "{\"a\": 1}", 2, 1));  // a later write of a key replaces it
        // Nothing has touched the file yet; reads already see the held texts.
        EXPECT_EQ(FileText(2, 1), before);
        EXPECT_EQ(store->Read("Tasks", 2, 1), "{\"a\": 1}");
        EXPECT_TRUE(store->HasKey("ItemList", 2, 1));
        EXPECT_EQ(store->Read("Room2", 2, 1), "\"kept\"");
        // Another day is written through at once.
        EXPECT_TRUE(store->Write("ItemList", "[1]", 3, 1));
        EXPECT_EQ(store->Read("ItemList", 3, 1), "[1]");
        EXPECT_TRUE(batch.Commit());
        EXPECT_FALSE(batch.IsOpen());
    }
    EXPECT_EQ(store->Read("ItemList", 2, 1), "[]");
    EXPECT_EQ(store->Read("Tasks", 2, 1), "{\"a\": 1}");
    EXPECT_EQ(store->Read("Room2", 2, 1), "\"kept\"");
    // After the commit keyed writes go straight to the file again.
    ASSERT_TRUE(store->Write("Room2", "\"new\"", 2, 1));
    EXPECT_NE(FileText(2, 1).find("new"), std::string::npos);
}

TEST_F(DayBatchTest, ADroppedBatchWritesNothingAndSaysSo) {
    {
        DatabaseSystem::Batch batch(*store, 4, 0);
        store->Write("PlayerAssetKey", "{}", 4, 0);
    }
    EXPECT_FALSE(Files::Exists(store->GetDayPath(4, 0)));
    EXPECT_EQ(store->Read("PlayerAssetKey", 4, 0), "");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(DayBatchTest, AFailedCommitLeavesTheOldFileAndReportsIt) {
    ::vk::test::ExpectLogError provoked0{"Ristova_day1_sl0.txt (rename): Input/output error"};
    ASSERT_TRUE(store->Write("PlayerAssetKey", "\"old\"", 1, 0));
    std::string before = FileText(1, 0);
    DatabaseSystem::Batch batch(*store, 1, 0);
    store->Write("PlayerAssetKey", "\"new\"", 1, 0);
    store->Write("Tasks", "{}", 1, 0);
    Files::SimulateRenameFailure(true);
    EXPECT_FALSE(batch.Commit());
    Files::SimulateRenameFailure(false);
    EXPECT_EQ(FileText(1, 0), before);
}

TEST_F(DayBatchTest, ASecondBatchOnTheSameStoreWritesThrough) {
    DatabaseSystem::Batch first(*store, 1, 0);
    DatabaseSystem::Batch second(*store, 2, 0);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    store->Write("Tasks", "{}", 2, 0);
    EXPECT_TRUE(Files::Exists(store->GetDayPath(2, 0)));
    store->Write("Tasks", "{}", 1, 0);
    EXPECT_FALSE(Files::Exists(store->GetDayPath(1, 0)));
    EXPECT_TRUE(first.Commit());
    EXPECT_TRUE(Files::Exists(store->GetDayPath(1, 0)));
}

}  // namespace
}  // namespace vk
