/*
 * Appends each record to a size-bounded file, which is opened and closed for every write. The path
 * is resolved on first use, and the size is checked before the line is added.
 */
#include "online/AnalyticsEventSink.h"

#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Paths.h"

namespace vk {

AnalyticsEventSink::AnalyticsEventSink(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

const std::filesystem::path& AnalyticsEventSink::File() {
    if (_file.empty()) _file = Paths::PersistentFolder() / "analytics" / "events.jsonl";
    return _file;
}

std::filesystem::path AnalyticsEventSink::OlderFile() {
    std::filesystem::path older = File();
    // Replaces only the last extension: events.jsonl becomes events.1.jsonl.
    older.replace_extension(".1.jsonl");
    return older;
}

void AnalyticsEventSink::Write(const nlohmann::json& record) {
    const std::filesystem::path& file = File();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::string line = record.dump() + "\n";
    const auto size = std::filesystem::file_size(file, ec);
    // With the default limit of 262144 bytes, a file of 262100 and a line of 100 make 262200, so
    // the file is moved aside first. If no file exists yet, ec is set and the move is skipped.
    if (!ec && size + line.size() > _maxBytes) std::filesystem::rename(file, OlderFile(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line;
    out.close();
    // Checked after close, because buffered text may fail only when it is flushed.
    if (!out && !_reportedFailure) {
        _reportedFailure = true;
        Log::Warning("[Analytics] events cannot be written to {}", file.string());
    }
}

}  // namespace vk
