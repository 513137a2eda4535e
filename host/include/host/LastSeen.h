#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace host {

// The last few of a run of items and how many there were: what a failed
// check lists of what it saw instead ("none"; the items in order; "... " and
// the last few when there were more). Keeps no more than it lists. An item
// is the text itself, or anything `textOf` reads a text from.
template <class Item = std::string>
class LastSeen {
public:
    static constexpr size_t kListLength = 8;

    void add(Item item)
    {
        ++m_count;
        if (m_items.size() == kListLength)
            m_items.pop_front();
        m_items.push_back(std::move(item));
    }
    // As add, filling the item in place: once the list is full, the storage
    // of the item that drops out is used again.
    template <class Fill>
    void addInPlace(Fill fill)
    {
        ++m_count;
        if (m_items.size() == kListLength) {
            m_items.push_back(std::move(m_items.front()));
            m_items.pop_front();
        } else {
            m_items.emplace_back();
        }
        fill(m_items.back());
    }
    void clear()
    {
        m_items.clear();
        m_count = 0;
    }
    size_t count() const { return m_count; }
    size_t kept() const { return m_items.size(); }

    template <class TextOf>
    std::string list(TextOf textOf) const
    {
        if (m_items.empty())
            return "none";
        std::string text;
        for (const auto& item : m_items)
            text.append(text.empty() ? "" : ", ").append(textOf(item));
        return m_count > m_items.size() ? "... " + text : text;
    }
    std::string list() const
    {
        return list([](const Item& item) -> const Item& { return item; });
    }

private:
    std::deque<Item> m_items;
    size_t m_count { 0 };
};

} // namespace host
