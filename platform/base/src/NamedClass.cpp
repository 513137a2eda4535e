#include "base/NamedClass.h"

#include <map>
#include <mutex>

namespace base {

namespace {

// The process's table of named classes. Like the dynamic linker's own
// tables it lives as long as the process: a library's classes stay known
// while the library is loaded, whatever the application resets meanwhile.
struct NamedClassTable {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const NamedClass>, std::less<>> classes;
};

NamedClassTable& namedClassTable()
{
    static NamedClassTable* table = new NamedClassTable;
    return *table;
}

} // namespace

void NamedClass::registerClass(const std::string& name, Maker maker)
{
    if (name.empty() || !maker)
        return;
    NamedClassTable& table = namedClassTable();
    std::lock_guard guard(table.lock);
    table.classes[name] = std::make_shared<const NamedClass>(name, std::move(maker));
}

void NamedClass::unregisterClass(const std::string& name)
{
    NamedClassTable& table = namedClassTable();
    std::lock_guard guard(table.lock);
    table.classes.erase(name);
}

std::shared_ptr<const NamedClass> NamedClass::classNamed(std::string_view name)
{
    NamedClassTable& table = namedClassTable();
    std::lock_guard guard(table.lock);
    auto found = table.classes.find(name);
    return found == table.classes.end() ? nullptr : found->second;
}

NamedClass::NamedClass(std::string name, Maker maker)
    : m_name(std::move(name))
    , m_maker(std::move(maker))
{
}

std::shared_ptr<MessageObject> NamedClass::makeInstance() const { return m_maker ? m_maker() : nullptr; }

} // namespace base
