#pragma once

#include <cstdint>
#include <string>

// Receives the device host's trace lines.
class ITraceObserver {
public:
    virtual void write(uint64_t tag, int level, const char* message) = 0;
    virtual ~ITraceObserver() = default;
};

// Appends each trace line, "time<TAB>level<TAB>message", to
// $HOME/Library/Logs/vvhost.log. A line is at most 2047 characters with its
// newline (a longer message is cut); a log path over 255 characters, or no
// HOME, writes nothing rather than a path cut short.
class CLocalTrace final : public ITraceObserver {
public:
    void write(uint64_t tag, int level, const char* message) override;

    static const char* levelText(int level);
    // The path the lines go to; empty when HOME is unset or the path too long.
    static std::string logPath();
    static std::string formatLine(const char* time, int level, const char* message);
};
