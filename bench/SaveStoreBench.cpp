// The day end: five keyed writes into the next day's file (about 50 KB at the end), each of which reads,
// decodes, re-encodes and atomically replaces the whole file, against the physical floor of writing the same
// final bytes once and syncing them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/PersistentData.h"
#include "core/TextFileDatabaseSystem.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Files.h"

namespace {

// A value that looks like a key's codec JSON: indented, quoted, with line breaks to escape.
std::string FakeRecordJson(std::size_t bytes, const char* type) {
    std::string out = std::string("{\n  \"$type\": \"") + type + "\",\n";
    for (int i = 0; out.size() < bytes; ++i)
        out += "  \"Field" + std::to_string(i) + "\": \"value number " + std::to_string(i * 7919) + "\",\n";
    out += "  \"End\": 0\n}";
    return out;
}

struct DayEnd {
    DayEnd()
        : dir(std::filesystem::temp_directory_path() / ("varkona-bench-save-" + std::to_string(::getpid()))) {
        vk::Log::SetEnabled(false);
        std::filesystem::remove_all(dir);
        vk::EngineConfig config;
        config.headless = true;
        config.dataDir = dir.string();
        engine = std::make_unique<vk::Engine>(config);
        vk::GameObject::Create("PersistentData")->AddComponent<vk::PersistentData>();
        keys = {{"ItemList", FakeRecordJson(9000, "ItemList")},
                {"PlayerAssetKey", FakeRecordJson(14000, "PlayerAssetSaveData")},
                {"DayPartFinished", "1"},
                {"DecideSideEffectSaveDataKey", FakeRecordJson(5000, "DecideSideEffectSaveData")},
                {"Tasks", FakeRecordJson(18000, "Dictionary<string,Task>")}};
        path = store.GetDayPath(3, 0);
    }
    ~DayEnd() {
        engine.reset();
        std::filesystem::remove_all(dir);
        vk::Log::SetEnabled(true);
    }
    void WriteAll() const {
        for (const auto& [key, value] : keys) store.Write(key, value, 3, 0);
    }

    std::filesystem::path dir;
    std::unique_ptr<vk::Engine> engine;
    vk::TextFileDatabaseSystem store;
    std::vector<std::pair<std::string, std::string>> keys;
    std::string path;
};

void BM_DayEndFiveKeyedWrites(benchmark::State& state) {
    DayEnd day;
    for (auto _ : state) {
        state.PauseTiming();
        vk::Files::Delete(day.path);
        state.ResumeTiming();
        day.WriteAll();
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(day.path));
}
BENCHMARK(BM_DayEndFiveKeyedWrites)->Unit(benchmark::kMillisecond);

// The same final bytes through the atomic whole-file write (temporary, fsync, rename, folder fsync).
void BM_FinalBytesOnceAtomic(benchmark::State& state) {
    DayEnd day;
    day.WriteAll();
    std::string text = *vk::Files::ReadAllText(day.path);
    for (auto _ : state) vk::Files::WriteAllText(day.path, text);
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FinalBytesOnceAtomic)->Unit(benchmark::kMillisecond);

// The floor: one write of the final bytes and one fsync, in place.
void BM_FinalBytesOnceWithFsync(benchmark::State& state) {
    DayEnd day;
    day.WriteAll();
    std::string text = *vk::Files::ReadAllText(day.path);
    for (auto _ : state) {
        int fd = ::open(day.path.c_str(), O_WRONLY | O_TRUNC | O_CREAT, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        if (fd >= 0) ::close(fd);
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FinalBytesOnceWithFsync)->Unit(benchmark::kMillisecond);

// One keyed write into a day file that already holds state.range(0) keys: the cost grows with the size of
// the file (read, decode, encode, replace), not with its square.
void BM_KeyedWriteIntoALargeDay(benchmark::State& state) {
    DayEnd day;
    std::map<std::string, std::string> entries;
    for (int i = 0; i < state.range(0); ++i) entries["Key" + std::to_string(i)] = std::to_string(i);
    day.store.Write(entries, 3, 0);
    int round = 0;
    for (auto _ : state) day.store.Write("DayPartFinished", std::to_string(++round), 3, 0);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(day.path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeyedWriteIntoALargeDay)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
