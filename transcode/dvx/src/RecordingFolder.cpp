/*
 * Decides which file of a folder is the recording and which the movie, and derives the movie's
 * names from the recording's. inspect lists and sorts the files, then fills the struct.
 * convertedPath and partialPath work out their answers from the folder and recording fields at
 * each call, so they follow a change to either.
 */
#include "RecordingFolder.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "dvx/ttn_transcode.h"

namespace dvx {

namespace {

std::vector<std::filesystem::path> filesWithExtension(const std::vector<std::filesystem::path>& files, const char* extension)
{
    std::vector<std::filesystem::path> found;
    std::copy_if(files.begin(), files.end(), std::back_inserter(found), [&](const auto& p) { return p.extension() == extension; });
    return found;
}

} // namespace

std::optional<RecordingFolder> RecordingFolder::inspect(const std::filesystem::path& folder)
{
    std::error_code error;
    // A directory whose name ends in .vela fails the second test and is scanned like other
    // folders.
    if (folder.extension() == ".vela" && std::filesystem::is_regular_file(folder, error)) {
        RecordingFolder single { folder.parent_path(), folder, {} };
        if (std::filesystem::is_regular_file(single.convertedPath(), error))
            single.converted = single.convertedPath();
        return single;
    }
    std::vector<std::filesystem::path> files;
    // The increment overwrites error, so an entry that cannot be examined is passed over, while a
    // listing that fails to open or advance leaves it set.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    if (error)
        return std::nullopt;
    // Directory order is unspecified; sorting makes front() below pick the same file each time.
    std::sort(files.begin(), files.end());

    RecordingFolder result { folder, {}, {} };
    auto recordings = filesWithExtension(files, ".vela");
    auto movies = filesWithExtension(files, ".mp4");
    if (!recordings.empty())
        result.recording = recordings.front();
    // With a.vela and only b.mp4 present, converted stays empty.
    if (result.recording.empty() && !movies.empty())
        result.converted = movies.front();
    else if (!result.recording.empty() && std::find(movies.begin(), movies.end(), result.convertedPath()) != movies.end())
        result.converted = result.convertedPath();
    return result;
}

int32_t RecordingFolder::readFailure(const std::filesystem::path& recording)
{
    const int fd = ::open(recording.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    return errno == ENOENT || errno == ENOTDIR ? TTN_TRANSCODE_ERROR_MISSING : TTN_TRANSCODE_ERROR_UNREADABLE;
}

std::filesystem::path RecordingFolder::convertedPath() const
{
    // Needs a recording: an empty one would give folder/.mp4.
    auto name = recording.stem();
    name += ".mp4";
    return folder / name;
}

std::filesystem::path RecordingFolder::partialPath() const
{
    auto path = convertedPath();
    path += ".part";
    return path;
}

} // namespace dvx
