#pragma once
// Where the local stand-ins of the analytics services put what they are sent: one JSON object per line in a
// file of the persistent folder. The file is bounded: past MaxBytes it becomes the one older file and a new
// one starts, so a long run keeps at most twice that on disk and nothing in memory.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>

namespace vk {

class AnalyticsEventSink {
public:
    static constexpr std::size_t DefaultMaxBytes = 256 * 1024;

    // `file` defaults to <persistent folder>/analytics/events.jsonl, resolved at the first write.
    explicit AnalyticsEventSink(std::filesystem::path file = {}, std::size_t maxBytes = DefaultMaxBytes);

    // Appends the record as one line; a failure is logged once and the game goes on.
    void Write(const nlohmann::json& record);

    const std::filesystem::path& File();
    std::filesystem::path OlderFile();

private:
    std::filesystem::path _file;
    std::size_t _maxBytes;
    bool _reportedFailure = false;
};

}  // namespace vk
