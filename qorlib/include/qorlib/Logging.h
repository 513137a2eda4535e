#pragma once

#include <sstream>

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

// One line: collected through stream() and written when the object goes,
// provided the severity passes the minimum level at that moment.
class LogMessage {
public:
    LogMessage(const char* file, int line, LogSeverity severity);
    ~LogMessage();
    LogMessage(const LogMessage&) = delete;
    LogMessage& operator=(const LogMessage&) = delete;

    std::ostream& stream() { return m_stream; }

private:
    const char* m_file;
    int m_line;
    LogSeverity m_severity;
    std::ostringstream m_stream;
};

// Writes "Assert failed: <condition>. " at LOG_ASSERT when the minimum level
// allows it. Never stops the program.
void LogAssertFailure(const char* condition, Qor::SourceLocation where = Qor::SourceLocation::current());

} // namespace logging

// Logs "Assert failed: <condition text>. " with the source file and line when
// `condition` is false and the minimum log level is LOG_ASSERT or lower; the
// program goes on either way. The condition is evaluated exactly once.
#define QOR_LOG_ASSERT(condition)                                                                    \
    do {                                                                                             \
        if (!(condition))                                                                            \
            ::logging::LogAssertFailure(#condition);                                                 \
    } while (0)
