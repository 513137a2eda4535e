#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// A fixed-size record the business layer fills, read field by field at byte
// offsets as little-endian values; an offset beyond the record reads 0.
template <size_t Size>
class StatisticRecord {
public:
    void* data() { return m_bytes.data(); }
    static constexpr uint32_t size() { return static_cast<uint32_t>(Size); }
    void clear() { m_bytes.fill(0); }

    uint32_t u32(size_t offset) const
    {
        if (offset + 4 > Size)
            return 0;
        return static_cast<uint32_t>(m_bytes[offset]) | static_cast<uint32_t>(m_bytes[offset + 1]) << 8 |
               static_cast<uint32_t>(m_bytes[offset + 2]) << 16 | static_cast<uint32_t>(m_bytes[offset + 3]) << 24;
    }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
    float f32(size_t offset) const
    {
        const uint32_t bits = u32(offset);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::array<uint8_t, Size> m_bytes {};
};
