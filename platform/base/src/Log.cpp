#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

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

void appendEscaped(std::string& out, unsigned codePoint)
{
    switch (codePoint) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    char text[8];
    std::snprintf(text, sizeof text, codePoint < 0x100 ? "\\x%02X" : "\\u%04X", codePoint);
    out += text;
}

// The code point of the control character or line separator at `at` and its
// length in bytes, or 0 bytes for anything else. C1 controls and the two
// separators come as UTF-8 sequences.
std::pair<unsigned, size_t> controlAt(std::string_view text, size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7F)
        return { byte, 1 };
    const auto next = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    if (byte == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F)
        return { next(1), 2 };
    if (byte == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9))
        return { 0x2000u + (next(2) - 0x80u), 3 };
    return { 0, 0 };
}

// The text with its control characters (C0, DEL, C1) and the Unicode line
// and paragraph separators written as escapes (a line break as \n, ESC as
// \x1B, U+2028 as \u2028): one call writes one line.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto [codePoint, length] = controlAt(text, i);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        appendEscaped(out, codePoint);
        i += length;
    }
    return out;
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
    // Text from outside (ids, names, addresses) is often part of a message: a
    // line break or control character in it must not start a forged line or
    // steer the terminal, so every such character is written escaped.
    const std::string safeCategory = escaped(category);
    const std::string safeMessage = escaped(message);
    std::lock_guard lock(sinkMutex());
    if (sink())
        sink()(level, safeCategory, safeMessage);
    else
        writeToStandardError(level, safeCategory, safeMessage);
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
