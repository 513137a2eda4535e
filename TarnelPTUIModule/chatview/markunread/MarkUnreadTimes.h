#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Places in a session's mark list: the server times (milliseconds) of the
// marked messages, newest first.
namespace mark_unread {

// The index of the first mark not later than the time (the marks at or
// above a message with that time start there); the size when none is.
inline size_t firstAtOrBefore(const std::vector<int64_t>& marks, int64_t time)
{
    return static_cast<size_t>(std::partition_point(marks.begin(), marks.end(), [time](int64_t mark) { return mark > time; })
                               - marks.begin());
}

// The number of marks at or after the time.
inline size_t countAtOrAfter(const std::vector<int64_t>& marks, int64_t time)
{
    return static_cast<size_t>(std::partition_point(marks.begin(), marks.end(), [time](int64_t mark) { return mark >= time; })
                               - marks.begin());
}

} // namespace mark_unread
