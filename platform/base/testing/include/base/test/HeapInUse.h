#pragma once

#include <cstddef>

namespace base::test {

// The bytes the process's allocator has handed out and not taken back, for
// benchmarks that check memory stays flat. Under AddressSanitizer its own
// allocator is asked (it replaces malloc); otherwise glibc's heap together with
// the blocks it maps apart (those of 128 KB and more by default), which its
// heap figure leaves out.
size_t heapBytesInUse();

} // namespace base::test
