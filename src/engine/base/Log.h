#pragma once
// Plain-text log lines (info, warning, error) with a global switch and swappable sinks, so tests can read
// what the game reported.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel Level;
    std::string Text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // The engine log switch of the build configuration: when off, nothing reaches any sink.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Replaces the sink; returns the previous one. The default sink writes to stderr.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(const LogLine& line);
};

// Collects every line written while it lives (and still forwards them to the previous sink when asked).
class LogCapture {
public:
    explicit LogCapture(bool forward = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // True when some line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    Log::Sink _previous;
    bool _forward;
};

}  // namespace vk
