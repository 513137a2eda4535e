/*
 * Raises the limit on open files through an access object, which is read first and written only
 * when the soft limit is too low.
 */
#include "core/OpenFileLimit.h"

#include <sys/resource.h>

namespace {
// "No limit" is translated by name in both directions, so the system's number for it never reaches
// the comparisons below.
uint64_t fromSystem(rlim_t value) { return value == RLIM_INFINITY ? OpenFileLimit::kUnlimited : static_cast<uint64_t>(value); }
rlim_t toSystem(uint64_t value) { return value == OpenFileLimit::kUnlimited ? RLIM_INFINITY : static_cast<rlim_t>(value); }
} // namespace

bool OpenFileLimitAccess::read(OpenFileLimit& limit)
{
    struct rlimit current {};
    if (getrlimit(RLIMIT_NOFILE, &current) != 0)
        return false;
    limit.soft = fromSystem(current.rlim_cur);
    limit.hard = fromSystem(current.rlim_max);
    return true;
}

bool OpenFileLimitAccess::write(const OpenFileLimit& limit)
{
    const struct rlimit wanted { toSystem(limit.soft), toSystem(limit.hard) };
    return setrlimit(RLIMIT_NOFILE, &wanted) == 0;
}

int increase_open_file_max(int count, OpenFileLimitAccess& access)
{
    OpenFileLimit limit;
    if (count < 0 || !access.read(limit))
        return -1;
    const auto wanted = static_cast<uint64_t>(count);
    if (limit.soft == OpenFileLimit::kUnlimited || limit.soft >= wanted)
        return count;
    // From soft 1024 and hard 4096, a count of 2048 moves only the soft limit; 8192 moves both,
    // and without the privilege to raise the hard one the write fails and the answer is -1.
    limit.soft = wanted;
    if (limit.hard != OpenFileLimit::kUnlimited && limit.hard < wanted)
        limit.hard = wanted;
    return access.write(limit) ? count : -1;
}
