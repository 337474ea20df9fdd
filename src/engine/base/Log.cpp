/*
 * Sends each log line to one replaceable sink shared by the whole program. A capture makes itself
 * that sink when built and puts the previous one back when destroyed, so nested captures must end
 * in reverse order. Its queries also pass each matching line to a separate listener, which is
 * empty until one is set.
 */
#include "engine/base/Log.h"

#include "engine/base/LogHandled.h"

#include <cstdio>

namespace vk {
namespace {
bool g_enabled = true;
// A function-local static is built on first use, so code that logs during static initialisation
// finds the sink ready.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::WriteToStderr;
    return sink;
}
Log::Sink& HandledListener() {
    static Log::Sink listener;
    return listener;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (!g_enabled) return;
    LogLine line{level, std::string(text)};
    // An empty sink is allowed: the line is dropped.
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
    // Indexed by the level's number, so the order must follow LogLevel.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(line.Level)], line.Text.c_str());
}

Log::Sink SetLogHandledListener(Log::Sink listener) {
    Log::Sink previous = std::move(HandledListener());
    HandledListener() = std::move(listener);
    return previous;
}

namespace {
void MarkHandled(const LogLine& line) {
    if (auto& listener = HandledListener()) listener(line);
}
}  // namespace

LogCapture::LogCapture(bool forward) : _forward(forward) {
    // The sink holds this object's address, so the capture must stay where it was built.
    _previous = Log::SetSink([this](const LogLine& line) {
        _lines.push_back(line);
        if (_forward && _previous) _previous(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    bool found = false;
    for (const auto& l : _lines)
        if (l.Level == level && l.Text.find(text) != std::string::npos) {
            // The search goes on after a match, because every matching line has to reach the
            // listener.
            MarkHandled(l);
            found = true;
        }
    return found;
}

bool LogCapture::Contains(std::string_view text) const {
    bool found = false;
    for (const auto& l : _lines)
        if (l.Text.find(text) != std::string::npos) {
            MarkHandled(l);
            found = true;
        }
    return found;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : _lines)
        if (l.Level == level) {
            MarkHandled(l);
            ++n;
        }
    return n;
}

}  // namespace vk
