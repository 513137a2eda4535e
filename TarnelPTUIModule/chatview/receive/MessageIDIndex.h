#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The IDs of the messages a conversation list holds, in list order (oldest
// first), each at most once. Asking whether an ID is held, adding one at the
// end, putting a page of IDs in front and removing one take the same time
// however long the list is: the order is a linked list and a hash map finds
// each ID's place in it.
class MessageIDIndex {
public:
    using const_iterator = std::list<std::string>::const_iterator;

    MessageIDIndex() = default;
    MessageIDIndex(const MessageIDIndex&) = delete;
    MessageIDIndex& operator=(const MessageIDIndex&) = delete;

    bool contains(std::string_view id) const { return m_places.find(id) != m_places.end(); }
    // Adds the ID at the end; NO (and nothing changes) when it is held already.
    bool append(const std::string& id);
    // Puts the IDs (in list order) in front of every ID held; IDs already held,
    // and repeats within the page, are left out. Answers how many went in.
    size_t prepend(const std::vector<std::string>& ids);
    // Removes the ID; NO when it was not held.
    bool remove(std::string_view id);
    void clear();

    size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }
    const_iterator begin() const { return m_order.begin(); }
    const_iterator end() const { return m_order.end(); }
    // The IDs in list order.
    std::vector<std::string> ids() const { return { m_order.begin(), m_order.end() }; }

private:
    std::list<std::string> m_order;
    // Keys view the strings of m_order, whose nodes never move.
    std::unordered_map<std::string_view, std::list<std::string>::iterator> m_places;
};
