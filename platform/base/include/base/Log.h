#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace base {

// The platform log. Every layer writes through it; programs see it on standard
// error, tests install a sink to read what was written.
enum class LogLevel { Debug = 0, Info = 1, Notice = 2, Warning = 3, Error = 4, Fault = 5 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view category, std::string_view message)>;

    static void write(LogLevel level, std::string_view category, std::string_view message);
    static void debug(std::string_view category, std::string_view message) { write(LogLevel::Debug, category, message); }
    static void info(std::string_view category, std::string_view message) { write(LogLevel::Info, category, message); }
    static void warning(std::string_view category, std::string_view message) { write(LogLevel::Warning, category, message); }
    static void error(std::string_view category, std::string_view message) { write(LogLevel::Error, category, message); }

    // Lines below this level are dropped before they reach the sink.
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();

    // Replaces the sink; an empty sink restores the standard-error writer.
    static void setSink(Sink sink);

    static const char* levelName(LogLevel level);
};

} // namespace base
