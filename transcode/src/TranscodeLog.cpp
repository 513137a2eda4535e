/*
 * Sends the converter's messages to the shared logger under one category, and installs the sink
 * that passes each one to both standard output and syslog.
 */
#include "transcode/TranscodeLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include <syslog.h>

#include "base/Log.h"

namespace {
constexpr const char* kCategory = "transcode";

int syslogPriority(base::LogLevel level)
{
    switch (level) {
    case base::LogLevel::Debug: return LOG_DEBUG;
    case base::LogLevel::Info: return LOG_INFO;
    case base::LogLevel::Notice: return LOG_NOTICE;
    case base::LogLevel::Warning: return LOG_WARNING;
    case base::LogLevel::Error: return LOG_ERR;
    case base::LogLevel::Fault: return LOG_CRIT;
    }
    return LOG_INFO;
}
} // namespace

void transcodeLog(std::string_view message) { base::Log::info(kCategory, message); }

void transcodeLogf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The first vsnprintf uses up its argument list, so the length is measured on a copy and the
    // original is left for the real formatting.
    va_list copy;
    va_copy(copy, arguments);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // The extra byte is for the terminating null, which falls on the string's own terminator.
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    // Some fixed forms end in a line break of their own; the log adds one.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    transcodeLog(text);
}

void installTranscodeLogSink()
{
    openlog("transcode", LOG_PID, LOG_USER);
    base::Log::setSink([](base::LogLevel level, std::string_view category, std::string_view message) {
        std::fprintf(stdout, "%.*s\n", static_cast<int>(message.size()), message.data());
        // Flushed line by line, so that a process reading the output through a pipe sees each
        // message at once.
        std::fflush(stdout);
        std::string line = std::string(category) + ": " + std::string(message);
        // Passed as an argument, because a path may contain percent signs that would be read as a
        // format.
        syslog(syslogPriority(level), "%s", line.c_str());
    });
}
