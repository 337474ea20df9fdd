// The day-end save of a played day (the player's assets with the day-part marker and the tasks of a story,
// through the game's own prefabs), against one atomic replace of the same final bytes (temporary file,
// fsync, rename, folder fsync), against one bare fsynced write of them, and against writing the same keys
// one by one without the day batch.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/PersistentData.h"
#include "economy/DataController.h"
#include "economy/PlayerAssetManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Files.h"
#include "story/TaskManager.h"

namespace {

// Plays a day into memory once, then times different ways of putting its result on disk. PlayedDay
// starts an engine on a temporary folder, fills the managers and works out the path of the save.
// Every timed loop first deletes that file with the clock stopped, so each iteration creates it
// anew. The comparison benchmarks call FinalBytes before their loops, which runs the real save
// once and gives them its content.
constexpr int kDay = 9;   // the day just finished
constexpr int kLine = 0;  // story line

// The folder name holds the process id, so two runs at once don't share it. The benchmarks of one
// process do, one after another, which is why the folder is emptied at both ends.
struct PlayedDay {
    PlayedDay()
        : dir(std::filesystem::temp_directory_path() / ("varkona-bench-day-" + std::to_string(::getpid()))) {
        vk::Log::SetEnabled(false);
        std::filesystem::remove_all(dir);
        vk::EngineConfig config;
        config.headless = true;
        config.dataDir = dir.string();
        engine = std::make_unique<vk::Engine>(config);
        auto* holder = vk::GameObject::Create("PersistentData")->AddComponent<vk::PersistentData>();
        holder->FisrtsceneSceneData.SetChosenSection(vk::FirstMenuChosenSection::MainStories);
        holder->FisrtsceneSceneData.MainStoryName = vk::MainStoryName::Ristova;
        assets = Make("prefabs/economy/PlayerAssetManager")->GetComponent<vk::PlayerAssetManager>();
        tasks = Make("prefabs/story/TaskManager")->GetComponent<vk::TaskManager>();
        vk::GameObject* root = tasks->_storyTaskParents[0].TaskParentObj.Get();
        // Six tasks for each of the days 0 to 9: task 0 is Day0Task0 and task 59 is Day9Task59.
        for (int i = 0; i < 60; ++i) {
            vk::GameObject* go = vk::GameObject::Create("Task" + std::to_string(i));
            go->transform().SetParent(&root->transform());
            auto* task = go->AddComponent<vk::Task>();
            task->_name = "Day" + std::to_string(i / 6) + "Task" + std::to_string(i);
            task->_dayNumberTaskCompletedOn = i / 6;
        }
        controller = Make("prefabs/economy/DayData")->GetComponent<vk::DataController>();
        controller->_dayNumber->Value = kDay;
        controller->_currentStoryLineIdx->Value = kLine;
        // Loading comes before the progress below is set, so it can't replace the counts, task
        // statuses and money.
        tasks->Load(kDay, kLine);
        assets->Load(kDay, kLine);
        // Each of the ten days gets 12 verifications. Those with v of 0, 5 and 10 pass false,
        // which makes 90 true and 30 false in all.
        for (int d = 0; d <= kDay; ++d)
            for (int v = 0; v < 12; ++v) assets->IncreaseVerificationCount(d, v % 5 != 0);
        for (vk::Task* t : tasks->GetTaskAll())
            if (t->TaskDayNumber() <= kDay) t->SetDone(vk::TaskStatus::Success);
        assets->SetCurrentMoney(345);
        store = controller->_databaseSystem.Get();
        // The save made at the end of day 9 is filed under day 10, so reads and writes of its keys
        // must also use kDay + 1.
        path = store->GetDayPath(kDay + 1, kLine);
    }
    ~PlayedDay() {
        // The engine goes first, while its data folder still exists. The raw pointers below are
        // dead from here on.
        engine.reset();
        std::filesystem::remove_all(dir);
        vk::Log::SetEnabled(true);
    }
    // The id must name a prefab in the resources, as the loaded pointer is used at once.
    vk::GameObject* Make(const char* id) { return engine->Assets().Load<vk::Prefab>(id)->Instantiate(); }
    // Leaves the saved file in place after reading it. The save has to succeed, because the text
    // is dereferenced without a fallback.
    std::string FinalBytes() {
        vk::Files::Delete(path);
        controller->SaveData();
        return *vk::Files::ReadAllText(path);
    }

    std::filesystem::path dir;
    std::unique_ptr<vk::Engine> engine;
    // These point to components of objects living in the engine and own nothing.
    vk::PlayerAssetManager* assets = nullptr;
    vk::TaskManager* tasks = nullptr;
    vk::DataController* controller = nullptr;
    const vk::DatabaseSystem* store = nullptr;
    std::string path;
};

void BM_DayEndSave(benchmark::State& state) {
    PlayedDay day;
    for (auto _ : state) {
        state.PauseTiming();
        vk::Files::Delete(day.path);
        state.ResumeTiming();
        // A failed save marks the whole benchmark as an error rather than counting as a fast one.
        if (!day.controller->SaveData()) state.SkipWithError("save failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(day.path));
}
BENCHMARK(BM_DayEndSave)->Unit(benchmark::kMillisecond);

// The same keys written one by one, each a whole read, decode, encode and replace of the file.
void BM_DayEndSameKeysOneByOne(benchmark::State& state) {
    PlayedDay day;
    std::string text = day.FinalBytes();
    // Read back from the file that FinalBytes has just left, so this must follow that call. The
    // map then hands the keys out in name order: DayPartFinished, PlayerAssetKey, Tasks.
    std::map<std::string, std::string> keys;
    for (const char* key : {"PlayerAssetKey", "DayPartFinished", "Tasks"})
        keys[key] = day.store->Read(key, kDay + 1, kLine);
    for (auto _ : state) {
        state.PauseTiming();
        vk::Files::Delete(day.path);
        state.ResumeTiming();
        for (const auto& [key, value] : keys) day.store->Write(key, value, kDay + 1, kLine);
    }
}
BENCHMARK(BM_DayEndSameKeysOneByOne)->Unit(benchmark::kMillisecond);

void BM_DayEndFinalBytesOneAtomicReplace(benchmark::State& state) {
    PlayedDay day;
    // Taken once before the loop, so gathering and encoding the day's data cost nothing in the
    // timed part.
    std::string text = day.FinalBytes();
    for (auto _ : state) {
        state.PauseTiming();
        vk::Files::Delete(day.path);
        state.ResumeTiming();
        vk::Files::WriteAllText(day.path, text);
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DayEndFinalBytesOneAtomicReplace)->Unit(benchmark::kMillisecond);

void BM_DayEndFinalBytesBareFsyncedWrite(benchmark::State& state) {
    PlayedDay day;
    std::string text = day.FinalBytes();
    for (auto _ : state) {
        state.PauseTiming();
        vk::Files::Delete(day.path);
        state.ResumeTiming();
        // O_CREAT is needed because the file has just been deleted. The bytes go straight to the
        // final name, with no temporary file, rename or folder sync.
        int fd = ::open(day.path.c_str(), O_WRONLY | O_TRUNC | O_CREAT, 0644);
        // A short write counts as a failure too, and a failed open stops the test before write
        // sees the bad descriptor.
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        if (fd >= 0) ::close(fd);
    }
}
BENCHMARK(BM_DayEndFinalBytesBareFsyncedWrite)->Unit(benchmark::kMillisecond);

}  // namespace
