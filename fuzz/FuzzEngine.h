#pragma once
// What every fuzz target shares: a headless engine made once, with its own persistent folder, and the log
// kept quiet (a hostile input is expected to be refused with an error line; only crashes, hangs, leaks and
// undefined behaviour are findings).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace vk::fuzz {

inline std::unique_ptr<Engine>& EngineSlot() {
    static std::unique_ptr<Engine> engine;
    return engine;
}

inline Engine*& KeptAtExit() {
    static Engine* engine = nullptr;
    return engine;
}

// A new run of the game on the same persistent folder: what the last run saved is read afresh.
inline Engine& FreshEngine() {
    static const std::filesystem::path dir = [] {
        Log::SetEnabled(false);
        // On a memory file system when there is one: every save syncs its file, which a disk makes slow.
        std::error_code ec;
        const auto base = std::filesystem::is_directory("/dev/shm", ec)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        auto d = base / ("varkona-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        return d;
    }();
    EngineSlot().reset();
    EngineConfig config;
    config.headless = true;
    config.seeded = true;
    config.dataDir = dir.string();
    EngineSlot() = std::make_unique<Engine>(config);
    // The engine outlives the run: its destructor would reach per-run state that the exit has already
    // destroyed (made on first use, after the engine). A global keeps it reachable, so it is no leak.
    static const bool keptAtExit = std::atexit([] { KeptAtExit() = EngineSlot().release(); }) == 0;
    (void)keptAtExit;
    return *EngineSlot();
}

inline Engine& TheEngine() {
    return EngineSlot() ? *EngineSlot() : FreshEngine();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace vk::fuzz
