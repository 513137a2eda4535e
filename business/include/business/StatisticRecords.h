#pragma once

#include <cstddef>
#include <cstdint>

// Sizes of the fixed records the conference's statistics calls fill. All
// fields are little-endian; unsigned 32-bit unless the reader says otherwise;
// a field with all 32 bits set is not available.
inline constexpr size_t kMediaStatisticRecordSize = 148;
inline constexpr size_t kLocalStreamRecordSize = 136;
inline constexpr size_t kSystemInfoRecordSize = 48;
inline constexpr uint32_t kStatisticNotAvailable = 0xFFFFFFFFu;
