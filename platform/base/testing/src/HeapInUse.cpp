/*
 * Reports the heap bytes now allocated, from the sanitizer's counter under AddressSanitizer,
 * otherwise from glibc's in-use and mmapped totals.
 */
#include "base/test/HeapInUse.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace base::test {

size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace base::test
