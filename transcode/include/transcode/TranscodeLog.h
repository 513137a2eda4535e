#pragma once

#include <string_view>

// The converter's messages. They go through the platform log, which the
// program routes to standard output and the system log (installTranscodeLogSink)
// and which tests read back.
void transcodeLog(std::string_view message);
// printf-style, for the lines whose form is fixed with format directives.
void transcodeLogf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Routes the platform log to standard output and to the system log (syslog)
// under the program's name.
void installTranscodeLogSink();
