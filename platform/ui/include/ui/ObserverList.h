#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

// Callbacks of observers that are not retained. A callback runs only while
// its observer lives, which is held for the call; an observer that has gone
// is dropped. An observer is removed by the identity it was added with, and
// one removed while the others are told (by itself or by another) is not
// told any more. Whoever tells keeps the list alive for the call.
template <class... Args>
class ObserverList {
public:
    using Callback = std::function<void(Args...)>;

    // A null observer or callback adds nothing.
    void add(const std::shared_ptr<const void>& observer, Callback callback)
    {
        if (observer && callback)
            m_entries.push_back({ observer.get(), observer, std::move(callback), ++m_lastId });
    }

    void remove(const void* observer)
    {
        std::erase_if(m_entries, [observer](const Entry& entry) { return entry.identity == observer; });
    }

    bool empty() const { return m_entries.empty(); }

    void notify(Args... args)
    {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.observer.expired(); });
        const auto entries = m_entries; // a callback may add or remove observers
        for (const auto& entry : entries) {
            auto observer = entry.observer.lock();
            if (observer && isRegistered(entry.id))
                entry.callback(args...);
        }
    }

private:
    struct Entry {
        const void* identity;
        std::weak_ptr<const void> observer;
        Callback callback;
        uint64_t id;
    };

    bool isRegistered(uint64_t id) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> m_entries;
    uint64_t m_lastId { 0 };
};

} // namespace ui
