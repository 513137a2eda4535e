#pragma once

#include <cstdint>
#include <memory>

// The process's limit on open files, as the system keeps it: a soft limit
// the process may raise up to the hard one.
struct OpenFileLimit {
    static constexpr uint64_t kUnlimited = UINT64_MAX;
    uint64_t soft { 0 };
    uint64_t hard { 0 };
};

// Reads and sets the limit; the default one asks the system. Tests put one
// that answers what they choose in its place.
class OpenFileLimitAccess {
public:
    virtual ~OpenFileLimitAccess() = default;
    virtual bool read(OpenFileLimit& limit);
    virtual bool write(const OpenFileLimit& limit);
};

// Raises the soft limit to at least `count` (and the hard one with it when
// that is lower); `count` when the limit is already high enough or was
// raised, -1 when it cannot be read or set (the limits then stay as they
// were).
int increase_open_file_max(int count, OpenFileLimitAccess& access);
