#include "chatview/receive/MessageIDIndex.h"

bool MessageIDIndex::append(const std::string& id)
{
    if (contains(id))
        return false;
    auto place = m_order.insert(m_order.end(), id);
    m_places.emplace(*place, place);
    return true;
}

size_t MessageIDIndex::prepend(const std::vector<std::string>& ids)
{
    const auto front = m_order.begin();
    size_t added = 0;
    for (const std::string& id : ids) {
        if (contains(id))
            continue;
        auto place = m_order.insert(front, id);
        m_places.emplace(*place, place);
        ++added;
    }
    return added;
}

bool MessageIDIndex::remove(std::string_view id)
{
    const auto found = m_places.find(id);
    if (found == m_places.end())
        return false;
    const auto place = found->second;
    m_places.erase(found);
    m_order.erase(place);
    return true;
}

void MessageIDIndex::clear()
{
    m_places.clear();
    m_order.clear();
}
