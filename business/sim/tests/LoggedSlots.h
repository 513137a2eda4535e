#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "qorlib/test/SlotIndex.h"
#include "sim/CallLog.h"

// Tables of {operation, its real slot, a call of it}: each call must land in
// the log once, under the interface named and the slot the compiler gave the
// operation, so that a logged slot can never disagree with the table.
namespace sim::test {

struct LoggedCase {
    const char* operation;
    size_t slot;
    std::function<void()> call;
};

#define SIM_LOGGED(Class, operation, call) \
    ::sim::test::LoggedCase { #operation, ::Qor::test::slotIndex(&Class::operation), call }

inline void expectLogged(CallLog& log, const char* interfaceName, std::initializer_list<LoggedCase> cases)
{
    for (const LoggedCase& c : cases) {
        log.clear();
        c.call();
        const auto entries = log.entries();
        ASSERT_EQ(entries.size(), 1u) << c.operation;
        EXPECT_EQ(entries[0].interfaceName, interfaceName) << c.operation;
        EXPECT_EQ(entries[0].operation, c.operation);
        EXPECT_EQ(static_cast<size_t>(entries[0].slot), c.slot) << c.operation;
    }
}

} // namespace sim::test
