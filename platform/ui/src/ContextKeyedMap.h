#pragma once

#include <map>
#include <string>
#include <utility>

namespace ui {

// Values kept by name for one context (a resource folder, an icon search
// path): entering another context forgets everything kept for the last one.
// Not thread-safe: its owner holds the lock.
template <class Value>
class ContextKeyedMap {
public:
    // Makes `context` the current one; true when that forgot what was kept.
    bool enter(const std::string& context)
    {
        if (context == m_context)
            return false;
        m_values.clear();
        m_context = context;
        return true;
    }

    // Null when the name has nothing kept in that context.
    const Value* find(const std::string& context, const std::string& name) const
    {
        if (context != m_context)
            return nullptr;
        auto found = m_values.find(name);
        return found == m_values.end() ? nullptr : &found->second;
    }

    // Keeps a value for the name in the current context.
    void add(const std::string& name, Value value) { m_values.emplace(name, std::move(value)); }

private:
    std::string m_context;
    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace ui
