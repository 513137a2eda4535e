#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace base {

namespace {
std::atomic<LogLevel> g_minimumLevel { LogLevel::Info };

// Never destroyed: exit handlers and static destructors (a store writing its
// last changes at exit) may still log after this file's statics would be gone.
std::mutex& sinkMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

Log::Sink& sink()
{
    static auto* current = new Log::Sink;
    return *current;
}

void writeToStandardError(LogLevel level, std::string_view category, std::string_view message)
{
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", Log::levelName(level), static_cast<int>(category.size()), category.data(),
                 static_cast<int>(message.size()), message.data());
}
} // namespace

void Log::write(LogLevel level, std::string_view category, std::string_view message)
{
    if (level < g_minimumLevel.load())
        return;
    std::lock_guard lock(sinkMutex());
    if (sink())
        sink()(level, category, message);
    else
        writeToStandardError(level, category, message);
}

void Log::setMinimumLevel(LogLevel level) { g_minimumLevel = level; }
LogLevel Log::minimumLevel() { return g_minimumLevel.load(); }

void Log::setSink(Sink newSink)
{
    std::lock_guard lock(sinkMutex());
    sink() = std::move(newSink);
}

const char* Log::levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Notice: return "notice";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Fault: return "fault";
    }
    return "?";
}

} // namespace base
