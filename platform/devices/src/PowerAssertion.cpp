/*
 * Keeps the process's power assertions in one table, each record stored with the hold the power
 * backend gave for it. createWithName() checks its arguments, asks for a hold if the level is on,
 * and stores both under a new ID. release() removes the entry and with it the hold, and held()
 * returns copies of the records. The table's mutex guards the entries and the ID counter.
 */
#include "devices/PowerAssertion.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "base/Singleton.h"
#include "devices/PowerBackend.h"

namespace devices {

namespace {

constexpr const char* kKnownTypes[] = { kPowerAssertionTypeNoDisplaySleep, kPowerAssertionTypeNoIdleSleep,
                                        kPowerAssertionTypePreventUserIdleDisplaySleep, kPowerAssertionTypePreventUserIdleSystemSleep };

// The assertions of the process, each with what the system holds for it.
class AssertionTable {
public:
    PowerAssertionID add(PowerAssertion::Record record, std::unique_ptr<PowerHold> hold)
    {
        std::lock_guard lock(m_mutex);
        // IDs count upwards. Should the counter wrap round, the loop skips the null ID and any ID
        // still in use.
        do
            record.id = m_nextID++;
        while (record.id == kPowerAssertionNull || m_entries.contains(record.id));
        // The ID is read out first because the record is moved away on the next line.
        PowerAssertionID id = record.id;
        m_entries.emplace(id, Entry { std::move(record), std::move(hold) });
        return id;
    }

    bool remove(PowerAssertionID id)
    {
        // Locals are destroyed in reverse order, so the hold declared before the lock goes after
        // the mutex is released. Swapping the two lines would destroy it with the mutex held.
        std::unique_ptr<PowerHold> released; // let go of outside the lock
        std::lock_guard lock(m_mutex);
        auto found = m_entries.find(id);
        if (found == m_entries.end())
            return false;
        released = std::move(found->second.hold);
        m_entries.erase(found);
        return true;
    }

    std::vector<PowerAssertion::Record> records() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<PowerAssertion::Record> all;
        for (const auto& [id, entry] : m_entries)
            all.push_back(entry.record);
        return all;
    }

private:
    struct Entry {
        PowerAssertion::Record record;
        std::unique_ptr<PowerHold> hold;
    };
    mutable std::mutex m_mutex;
    std::map<PowerAssertionID, Entry> m_entries;
    PowerAssertionID m_nextID { 1 };
};

AssertionTable* table()
{
    static base::Singleton<AssertionTable> instance([] { return std::make_shared<AssertionTable>(); });
    return instance.get();
}

bool isKnownType(std::string_view type)
{
    // Comparing a string_view with a C string compares the text, not the pointers.
    return std::ranges::any_of(kKnownTypes, [&](const char* known) { return type == known; });
}

} // namespace

IOReturn PowerAssertion::createWithName(std::string_view type, uint32_t level, std::string_view name, PowerAssertionID* id)
{
    if (!id || !isKnownType(type) || (level != kPowerAssertionLevelOff && level != kPowerAssertionLevelOn))
        return kIOReturnBadArgument;
    AssertionTable* assertions = table();
    if (!assertions)
        return kIOReturnError;
    std::unique_ptr<PowerHold> hold;
    // An assertion at level off is recorded without asking the backend for anything.
    if (level == kPowerAssertionLevelOn)
        if (auto backend = PowerBackend::current())
            hold = backend->acquire(type, name);
    // Creation succeeds even without a hold, and the record's last field says whether there is
    // one. It has to be worked out here, before the hold is moved into the table.
    Record record { kPowerAssertionNull, std::string(type), std::string(name), level, hold != nullptr };
    *id = assertions->add(std::move(record), std::move(hold));
    return kIOReturnSuccess;
}

IOReturn PowerAssertion::release(PowerAssertionID id)
{
    AssertionTable* assertions = table();
    // Releasing the same ID twice gives kIOReturnBadArgument the second time, because the first
    // call erased the entry.
    if (id == kPowerAssertionNull || !assertions || !assertions->remove(id))
        return kIOReturnBadArgument;
    return kIOReturnSuccess;
}

std::vector<PowerAssertion::Record> PowerAssertion::held()
{
    AssertionTable* assertions = table();
    return assertions ? assertions->records() : std::vector<Record> {};
}

} // namespace devices
