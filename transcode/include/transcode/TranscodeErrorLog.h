#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

// The error codes of one run, each kept once in order of first occurrence,
// and the log file they are written to when the program ends:
// ~/Library/Logs/DiagnosticReports/ttncrash_<local date and time>.log.
class TranscodeErrorLog {
public:
    void addErrorCode(int code);
    const std::vector<int>& errorArray() const { return m_errorArray; }

    // The file for a run ending at `now` (seconds since 1970, local time).
    static std::filesystem::path createErrorFile(std::time_t now);
    // "Transcode error\n" and one "   Error:%d\n" per code.
    std::string errorText() const;
    // Writes the text to a new file at `file`; nothing when no code was kept.
    void writeErrorMessage(const std::filesystem::path& file) const;

private:
    std::vector<int> m_errorArray;
};
