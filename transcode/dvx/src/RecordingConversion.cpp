/*
 * Chains the steps of one conversion on a single result code: each step runs only while that code
 * is still 0, so the first failure is the one returned. A missing or unreadable recording returns
 * before the output object exists. From then on, every ending other than success goes through
 * output.remove().
 */
#include "RecordingConversion.h"

#include <cerrno>
#include <cstdio>

#include "ConvertedMovieCheck.h"
#include "OutputFile.h"
#include "RecordingFolder.h"
#include "dvx/ttn_transcode.h"

namespace dvx {

namespace {

int32_t codeForErrno(int error) { return error == ENOSPC ? TTN_TRANSCODE_ERROR_DISK_FULL : TTN_TRANSCODE_ERROR_WRITE; }

} // namespace

int32_t convertRecording(const std::string& path, uint64_t failWritesAfterBytes, const Remuxer::Progress& progress,
                         const std::atomic<bool>& cancelled)
{
    auto folder = RecordingFolder::inspect(path);
    if (!folder || folder->recording.empty())
        return TTN_TRANSCODE_ERROR_MISSING;
    if (int32_t unreadable = RecordingFolder::readFailure(folder->recording))
        return unreadable;
    OutputFile output(folder->partialPath(), failWritesAfterBytes);
    Remuxer remuxer(folder->recording, output, progress, cancelled);
    int32_t result = remuxer.run();
    if (result == 0 && !output.close())
        result = codeForErrno(output.error());
    // What was written must read back as a movie of the recording's length.
    if (result == 0 && !ConvertedMovieCheck::readsBack(folder->partialPath(), remuxer.inputSeconds()))
        result = TTN_TRANSCODE_ERROR_DAMAGED;
    // Both names lie in the same folder, so this changes the directory entry and copies no data.
    if (result == 0 && std::rename(folder->partialPath().c_str(), folder->convertedPath().c_str()) != 0)
        result = codeForErrno(errno);
    // Taken on cancellation too, since kCancelled is -1.
    if (result != 0)
        output.remove();
    return result;
}

} // namespace dvx
