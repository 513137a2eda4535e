#pragma once

#include <cstddef>
#include <initializer_list>
#include <set>

namespace ui {

// A sorted set of row or item indexes. Shifting moves the indexes at and
// after a place up or down, the way rows move when rows are inserted or
// removed before them.
class IndexSet {
public:
    IndexSet() = default;
    IndexSet(std::initializer_list<long> indexes);
    static IndexSet range(long location, long length);

    bool empty() const { return m_indexes.empty(); }
    size_t count() const { return m_indexes.size(); }
    bool contains(long index) const { return m_indexes.count(index) != 0; }
    // -1 when empty.
    long firstIndex() const { return empty() ? -1 : *m_indexes.begin(); }
    long lastIndex() const { return empty() ? -1 : *m_indexes.rbegin(); }
    // How many indexes lie in [location, location + length).
    size_t countInRange(long location, long length) const;

    void add(long index);
    void addRange(long location, long length);
    void remove(long index) { m_indexes.erase(index); }
    void clear() { m_indexes.clear(); }
    // Indexes at or after `index` move by `delta`; a negative delta first
    // drops the indexes that the move would cover.
    void shift(long index, long delta);

    auto begin() const { return m_indexes.begin(); }
    auto end() const { return m_indexes.end(); }
    bool operator==(const IndexSet&) const = default;

private:
    std::set<long> m_indexes;
};

} // namespace ui
