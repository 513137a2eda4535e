/*
 * Gathers the text of a line in a LogMessage and hands it to the platform log when that object is
 * destroyed. The minimum level is one atomic shared by all threads. Assertion failures take the
 * same path through a temporary LogMessage.
 */
#include "qorlib/Logging.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Singleton.h"

namespace logging {

namespace {
std::atomic<LogSeverity> g_minLogLevel { kDefaultMinLogLevel };

// The constant exists to run the lambda during static initialisation; the registered callback puts
// the minimum level back to its default.
[[maybe_unused]] const bool g_logResetRegistered = [] {
    base::SingletonRegistry::add([] { g_minLogLevel = kDefaultMinLogLevel; });
    return true;
}();

std::string_view baseName(const char* file)
{
    const std::string_view path(file ? file : "");
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
} // namespace

void SetMinLogLevel(LogSeverity level) { g_minLogLevel = level; }
LogSeverity GetMinLogLevel() { return g_minLogLevel.load(); }
bool ShouldCreateLogMessage(LogSeverity severity) { return severity >= GetMinLogLevel(); }

// A null file is stored as "" because a null m_file is what tells the destructor to leave out the
// file and line.
LogMessage::LogMessage(const char* file, int line, LogSeverity severity)
    : m_source(kDefaultLogSource)
    , m_file(file ? file : "")
    , m_line(line)
    , m_severity(severity)
{
}

LogMessage::LogMessage(std::string_view source, LogSeverity severity)
    : m_source(source.empty() ? std::string_view(kDefaultLogSource) : source)
    , m_severity(severity)
{
}

LogMessage::~LogMessage()
{
    if (!ShouldCreateLogMessage(m_severity))
        return;
    // The library's severities line up with the platform's levels.
    const auto level = static_cast<base::LogLevel>(std::clamp(m_severity, LOG_VERBOSE, LOG_ASSERT));
    if (!m_file) {
        base::Log::write(level, m_source, m_stream.str());
        return;
    }
    std::string line(baseName(m_file));
    line += ':' + std::to_string(m_line) + ": " + m_stream.str();
    base::Log::write(level, m_source, line);
}

namespace {
// The message is the caller's temporary, so the line is written by its destructor after this
// function has returned.
void writeAssertFailure(LogMessage&& message, const char* condition)
{
    message.stream() << "Assert failed: " << (condition ? condition : "") << ". ";
}
} // namespace

void LogAssertFailure(const char* condition, Qor::SourceLocation where)
{
    // Tested here so that a silenced assertion builds no message at all; the destructor tests the
    // level again.
    if (ShouldCreateLogMessage(LOG_ASSERT))
        writeAssertFailure(LogMessage(where.file_name(), static_cast<int>(where.line()), LOG_ASSERT), condition);
}

void LogAssertFailure(const char* condition, std::string_view source)
{
    if (ShouldCreateLogMessage(LOG_ASSERT))
        writeAssertFailure(LogMessage(source, LOG_ASSERT), condition);
}

} // namespace logging
