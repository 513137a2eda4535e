/*
 * Gathers the distinct error codes of a run and writes them out as a short text log, whose path is
 * derived from the local time. With no codes collected, writing leaves the disk untouched.
 */
#include "transcode/TranscodeErrorLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/StandardPaths.h"
#include "transcode/TranscodeLog.h"

namespace {

// Writes through a temporary file in the same folder and a rename, so that
// the log is either whole or absent. The error text, empty on success.
std::string writeAtomically(const std::filesystem::path& file, const std::string& text)
{
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out)
            return std::strerror(errno);
    }
    std::error_code error;
    // The stream is closed by the end of its scope above, so the rename moves a finished file over
    // the one already there.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return "cannot replace the file";
    }
    return {};
}

} // namespace

void TranscodeErrorLog::addErrorCode(int code)
{
    // Codes 5, 3, 5 are kept as 5, 3.
    if (std::find(m_errorArray.begin(), m_errorArray.end(), code) == m_errorArray.end())
        m_errorArray.push_back(code);
}

std::filesystem::path TranscodeErrorLog::createErrorFile(std::time_t now)
{
    std::tm local {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d-%H%M%S", &local);
    // The stamp goes down to the second, so two calls within one second give the same path.
    return base::StandardPaths::homeFolder() / "Library/Logs/DiagnosticReports" / ("ttncrash_" + std::string(stamp) + ".log");
}

std::string TranscodeErrorLog::errorText() const
{
    std::string text = "Transcode error\n";
    for (int code : m_errorArray)
        text += "   Error:" + std::to_string(code) + "\n";
    return text;
}

void TranscodeErrorLog::writeErrorMessage(const std::filesystem::path& file) const
{
    if (m_errorArray.empty())
        return;
    // The folder of diagnostic reports is made when this system lacks it.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Opening the file first reports a place that cannot be written under a message of its own.
    // The descriptor is closed at once, since the text arrives by the rename.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        transcodeLog("create file failed, error:(null)");
        return;
    }
    ::close(fd);
    std::string failure = writeAtomically(file, errorText());
    if (!failure.empty())
        transcodeLog("write message failed, error:" + failure);
}
