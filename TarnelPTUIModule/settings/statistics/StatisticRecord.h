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
        std::array<uint8_t, 4> b;
        std::memcpy(b.data(), m_bytes.data() + offset, b.size());
        return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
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
