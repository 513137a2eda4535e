/*
 * Keeps an ordered set of non-negative indexes; every insertion goes through add, which silently
 * drops negative values, and duplicates collapse.
 */
#include "ui/IndexSet.h"

#include <vector>

namespace ui {

IndexSet::IndexSet(std::initializer_list<long> indexes)
{
    for (long index : indexes)
        add(index);
}

IndexSet IndexSet::range(long location, long length)
{
    IndexSet set;
    set.addRange(location, length);
    return set;
}

size_t IndexSet::countInRange(long location, long length) const
{
    size_t n = 0;
    for (auto it = m_indexes.lower_bound(location); it != m_indexes.end() && *it < location + length; ++it)
        ++n;
    return n;
}

void IndexSet::add(long index)
{
    if (index >= 0)
        m_indexes.insert(index);
}

void IndexSet::addRange(long location, long length)
{
    for (long i = 0; i < length; ++i)
        add(location + i);
}

void IndexSet::shift(long index, long delta)
{
    // A negative delta first removes the indexes that the move would land on. With {2, 3, 5, 7},
    // shift(5, -2) erases 3, then moves 5 and 7 to 3 and 5, leaving {2, 3, 5}.
    if (delta < 0)
        m_indexes.erase(m_indexes.lower_bound(index + delta), m_indexes.lower_bound(index));
    // Copied out and erased before adding, so that moved indexes cannot mix with ones still
    // waiting to move.
    std::vector<long> moved(m_indexes.lower_bound(index), m_indexes.end());
    m_indexes.erase(m_indexes.lower_bound(index), m_indexes.end());
    for (long i : moved)
        add(i + delta);
}

} // namespace ui
