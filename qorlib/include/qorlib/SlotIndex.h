#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// The slot of a virtual member function in its class's table of virtual
// operations: tests pin an interface's slot order with it, and the simulated
// business layer names the slot of each call it records.
//
// Under the Itanium C++ ABI (GCC and Clang on Linux) a pointer to a virtual
// member function holds 1 + the byte offset of its entry in the table, so the
// slot is (ptr - 1) / sizeof(void*). A virtual destructor takes two entries
// (complete and deleting), so with the destructor declared first the first
// operation after it is slot 2, as the interface tables count them.
namespace Qor {

inline constexpr size_t kNotVirtual = std::numeric_limits<size_t>::max();

// kNotVirtual for a non-virtual member function.
template <class C, class F>
size_t slotIndex(F C::*member)
{
    struct Representation {
        ptrdiff_t ptr;
        ptrdiff_t adj;
    };
    static_assert(sizeof(member) == sizeof(Representation), "an Itanium-ABI member function pointer");
    Representation representation {};
    std::memcpy(&representation, &member, sizeof representation);
    if ((representation.ptr & 1) == 0)
        return kNotVirtual;
    return static_cast<size_t>(representation.ptr - 1) / sizeof(void*);
}

} // namespace Qor
