#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "qorlib/SourceLocation.h"

// The library's log stream. Lines go to the platform log with their severity,
// source file and line. A process-wide minimum level decides what is written:
// a line is written when its severity is at or above the minimum.
namespace logging {

using LogSeverity = int;
inline constexpr LogSeverity LOG_VERBOSE = 0;
inline constexpr LogSeverity LOG_INFO = 1;
inline constexpr LogSeverity LOG_NOTICE = 2;
inline constexpr LogSeverity LOG_WARNING = 3;
inline constexpr LogSeverity LOG_ERROR = 4;
// Failed assertions of the native code: reported, never fatal.
inline constexpr LogSeverity LOG_ASSERT = 5;
// A minimum level of this or more silences every line.
inline constexpr LogSeverity LOG_NUM_SEVERITIES = 6;

inline constexpr LogSeverity kDefaultMinLogLevel = LOG_INFO;

void SetMinLogLevel(LogSeverity level);
LogSeverity GetMinLogLevel();
bool ShouldCreateLogMessage(LogSeverity severity);

// The source of lines that name no source of their own.
inline constexpr const char* kDefaultLogSource = "qorlib";

// One line: collected through stream() and written when the object goes,
// provided the severity passes the minimum level at that moment. Made from a
// file and line, it is written under kDefaultLogSource and starts with the
// file's name and the line; made from a source, it is written under that
// source as it stands.
class LogMessage {
public:
    LogMessage(const char* file, int line, LogSeverity severity);
    LogMessage(std::string_view source, LogSeverity severity);
    ~LogMessage();
    LogMessage(const LogMessage&) = delete;
    LogMessage& operator=(const LogMessage&) = delete;

    std::ostream& stream() { return m_stream; }

private:
    std::string m_source;
    const char* m_file { nullptr }; // null: no file and line before the text
    int m_line { 0 };
    LogSeverity m_severity;
    std::ostringstream m_stream;
};

// Writes "Assert failed: <condition>. " at LOG_ASSERT when the minimum level
// allows it: with the file and line of `where`, or under `source` when one is
// given. Never stops the program.
void LogAssertFailure(const char* condition, Qor::SourceLocation where = Qor::SourceLocation::current());
void LogAssertFailure(const char* condition, std::string_view source);

} // namespace logging

// Logs "Assert failed: <condition text>. " with the source file and line when
// `condition` is false and the minimum log level is LOG_ASSERT or lower; the
// program goes on either way. The condition is evaluated exactly once.
#define QOR_LOG_ASSERT(condition)                                                                    \
    do {                                                                                             \
        if (!(condition))                                                                            \
            ::logging::LogAssertFailure(#condition);                                                 \
    } while (0)

// The same, logged under the log source `source` (a module's name, say) in
// place of the file and line.
#define QOR_LOG_ASSERT_SOURCE(condition, source)                                                     \
    do {                                                                                             \
        if (!(condition))                                                                            \
            ::logging::LogAssertFailure(#condition, std::string_view(source));                       \
    } while (0)
