/*
 * Builds a line from local time, level and message and appends it to a log file in the user's
 * home. Each write works out the path, opens the file and closes it again, so nothing is kept
 * between calls. Without a usable path or file the line is dropped silently.
 */
#include "phone/vvhost/CLocalTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr size_t kTraceLineBuffer = 2048;
constexpr size_t kTracePathLimit = 255;
constexpr const char* kTraceLogSuffix = "/Library/Logs/vvhost.log";

} // namespace

const char* CLocalTrace::levelText(int level)
{
    // Levels are compared as whole values, not as bits, so 3 gives the blank text.
    switch (level) {
    case 1:
        return "[DEBUG]";
    case 2:
        return "[INFO]";
    case 4:
        return "[WARNING]";
    case 8:
        return "[ERROR]";
    default:
        return " ";
    }
}

std::string CLocalTrace::logPath()
{
    const char* home = std::getenv("HOME");
    if (!home)
        return {};
    std::string path = std::string(home) + kTraceLogSuffix;
    // The limit covers the suffix of 24 characters too, which leaves 231 for HOME.
    return path.size() > kTracePathLimit ? std::string() : path;
}

// The line always ends with its newline: a message too long for the buffer
// is cut before it, so the file keeps one line per trace.
std::string CLocalTrace::formatLine(const char* time, int level, const char* message)
{
    char line[kTraceLineBuffer];
    int length = std::snprintf(line, sizeof line, "%s\t%s\t%s\n", time, levelText(level), message ? message : "");
    if (length < 0)
        return {};
    // snprintf returns the length it would have needed, so 2048 or more means the text was cut.
    // The newline then replaces the last character, at index 2046, before the terminating zero.
    if (static_cast<size_t>(length) >= sizeof line) {
        line[sizeof line - 2] = '\n';
        length = static_cast<int>(sizeof line - 1);
    }
    return std::string(line, static_cast<size_t>(length));
}

void CLocalTrace::write(uint64_t, int level, const char* message)
{
    const std::string path = logPath();
    if (path.empty())
        return;
    char time[80] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    std::strftime(time, sizeof time, "%Y-%m-%d %I:%M:%S", &local);
    const std::string line = formatLine(time, level, message);
    // Append mode creates a missing file but not a missing directory.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file)
        return;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
}
