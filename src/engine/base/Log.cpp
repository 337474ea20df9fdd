#include "engine/base/Log.h"

#include <cstdio>

namespace vk {
namespace {
bool g_enabled = true;
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!g_enabled) return;
    LogLine line{level, std::string(text)};
    if (auto& sink = CurrentSink()) sink(line);
}

void Log::SetEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Log::IsEnabled() {
    return g_enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStderr(const LogLine& line) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(line.Level)], line.Text.c_str());
}

LogCapture::LogCapture(bool forward) : _forward(forward) {
    _previous = Log::SetSink([this](const LogLine& line) {
        _lines.push_back(line);
        if (_forward && _previous) _previous(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& l : _lines)
        if (l.Level == level && l.Text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& l : _lines)
        if (l.Text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : _lines) n += l.Level == level;
    return n;
}

}  // namespace vk
