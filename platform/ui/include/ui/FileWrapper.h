#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"

namespace ui {

// A file carried in text (as an attachment) or on a pasteboard: its contents
// and two names. The file name is the name the wrapper was read from or will
// be written under; the preferred file name is the name to offer when the
// contents are saved somewhere new. Subclass to carry more about the file.
class FileWrapper : public base::Object {
public:
    // Reads a regular file; null (and a log line) when the path is not a
    // readable regular file or is larger than kMaximumContentsSize.
    static std::shared_ptr<FileWrapper> createWithPath(const std::filesystem::path& path);
    static std::shared_ptr<FileWrapper> createRegularFile(base::Bytes contents);

    static constexpr uintmax_t kMaximumContentsSize = 256ull * 1024 * 1024;

    const std::string& filename() const { return m_filename; }
    void setFilename(std::string name) { m_filename = std::move(name); }
    const std::string& preferredFilename() const { return m_preferredFilename; }
    void setPreferredFilename(std::string name) { m_preferredFilename = std::move(name); }
    // The path the contents were read from; empty for wrappers made from bytes.
    const std::filesystem::path& path() const { return m_path; }
    const base::Bytes& regularFileContents() const { return m_contents; }

protected:
    FileWrapper() = default;
    // For subclasses: fills this wrapper from a file; false when it cannot be read.
    bool readFromPath(const std::filesystem::path& path);

private:
    std::filesystem::path m_path;
    std::string m_filename;
    std::string m_preferredFilename;
    base::Bytes m_contents;
};

using FileWrapperRef = std::shared_ptr<FileWrapper>;

} // namespace ui
