#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>

struct AVIOContext;

namespace dvx {

// The file the muxer writes, behind an I/O context of our own so that the
// first write error keeps its errno: a full disk (ENOSPC) is told apart from
// every other failure. For tests of a full disk without a full disk, writes
// can be made to fail with ENOSPC once a given number of bytes went through.
class OutputFile {
public:
    static constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

    OutputFile(std::filesystem::path path, uint64_t failWritesAfterBytes = kNoLimit);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates (or truncates) the file. False with error() set on failure.
    bool open();
    AVIOContext* context() const { return m_context; }
    // Flushes and closes; false with error() set when that fails.
    bool close();
    // Closes and deletes the file.
    void remove();

    // The errno of the first failure, 0 when none.
    int error() const { return m_error; }
    void noteError(int error);

    // What the I/O context does: both answer a negative AVERROR on failure.
    int write(const uint8_t* data, int size);
    int64_t seek(int64_t offset, int whence);

private:
    void freeContext();

    std::filesystem::path m_path;
    uint64_t m_limit;
    uint64_t m_written { 0 };
    int m_fd { -1 };
    int m_error { 0 };
    AVIOContext* m_context { nullptr };
};

} // namespace dvx
