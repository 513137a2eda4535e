#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "qorlib/test/SlotIndex.h"

// Tables of {operation, expected slot} and of record fields, so that each
// interface's test reads as the slot map it pins.
namespace business::test {

struct SlotCase {
    const char* operation;
    size_t slot;
    size_t expected;
};

// The operation's name comes from the member itself, so a failure names it.
#define BUSINESS_SLOT(Class, operation, expected) \
    ::business::test::SlotCase { #operation, ::Qor::test::slotIndex(&Class::operation), expected }

inline void expectSlots(std::initializer_list<SlotCase> cases)
{
    for (const SlotCase& c : cases)
        EXPECT_EQ(c.slot, c.expected) << c.operation;
}

struct FieldCase {
    const char* field;
    size_t offset;
    size_t size;
    size_t alignment;
};

// Measured on an object, so that it also works for records holding strings,
// where offsetof is not defined.
#define BUSINESS_FIELD(record, field)                                                     \
    ::business::test::FieldCase { #field,                                                 \
        static_cast<size_t>(reinterpret_cast<const char*>(&(record).field)                \
                            - reinterpret_cast<const char*>(&(record))),                  \
        sizeof((record).field), alignof(decltype((record).field)) }

// Fields follow one another in the order given, each at the first offset its
// alignment allows: the record has no field before, between or out of order.
inline void expectFieldsInOrder(std::initializer_list<FieldCase> fields)
{
    size_t next = 0;
    for (const FieldCase& f : fields) {
        const size_t aligned = (next + f.alignment - 1) / f.alignment * f.alignment;
        EXPECT_EQ(f.offset, aligned) << f.field;
        next = f.offset + f.size;
    }
}

} // namespace business::test
