/*
 * Wraps the bytes of one regular file in memory, read from disk or handed over by the caller.
 * Reading checks the kind and size first and sets the members only once the contents are in, so a
 * failed read leaves them as they were.
 */
#include "ui/FileWrapper.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/Log.h"

namespace ui {

std::shared_ptr<FileWrapper> FileWrapper::createWithPath(const std::filesystem::path& path)
{
    std::shared_ptr<FileWrapper> wrapper(new FileWrapper);
    if (!wrapper->readFromPath(path))
        return nullptr;
    return wrapper;
}

std::shared_ptr<FileWrapper> FileWrapper::createRegularFile(base::Bytes contents)
{
    std::shared_ptr<FileWrapper> wrapper(new FileWrapper);
    // Only the contents are set; path and names keep their defaults.
    wrapper->m_contents = std::move(contents);
    return wrapper;
}

bool FileWrapper::readFromPath(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        base::Log::warning("ui", "file wrapper: not a regular file: " + path.string());
        return false;
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaximumContentsSize) {
        base::Log::warning("ui", "file wrapper: cannot take " + path.string() + ": " + (error ? error.message() : "too large"));
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    base::Bytes contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit and shows here. Reaching the end through the buffer iterators
    // leaves the stream good, so an empty file passes.
    if (!in.good() && !in.eof()) {
        base::Log::warning("ui", "file wrapper: cannot read " + path.string());
        return false;
    }
    m_path = path;
    m_filename = path.filename().string();
    m_preferredFilename = m_filename;
    m_contents = std::move(contents);
    return true;
}

} // namespace ui
