/*
 * Finds the orientation in JPEG bytes by walking the marker segments from the start up to the Exif
 * one, then searching the first directory of the TIFF structure inside it. Multi-byte reads go
 * through a bounds-checked reader that gives nullopt at the end of the data, so truncated input
 * ends the search without a value.
 */
#include "ExifOrientation.h"

#include <cstdint>
#include <cstring>

namespace ui::exif {

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;
constexpr size_t kEntrySize = 12;

// A view of bytes whose reads fail, rather than run over, at its end.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size, bool bigEndian = true)
        : m_data(data)
        , m_size(size)
        , m_bigEndian(bigEndian)
    {
    }
    std::optional<uint16_t> u16(size_t at) const
    {
        // The subtraction follows the at > m_size test, so it cannot wrap, and at + 2, which could
        // overflow, is never formed.
        if (at > m_size || m_size - at < 2)
            return std::nullopt;
        const uint8_t* p = m_data + at;
        return m_bigEndian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
    }
    std::optional<uint32_t> u32(size_t at) const
    {
        // The half with the high bits comes first in big-endian data and second in little-endian:
        // 08 00 00 00 read as little-endian gives high 0 and low 8, so 8.
        auto high = u16(m_bigEndian ? at : at + 2), low = u16(m_bigEndian ? at + 2 : at);
        if (!high || !low)
            return std::nullopt;
        return uint32_t(*high) << 16 | *low;
    }
    bool startsWith(size_t at, const char* text, size_t length) const
    {
        return at <= m_size && m_size - at >= length && std::memcmp(m_data + at, text, length) == 0;
    }
    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    bool m_bigEndian;
};

// The TIFF structure inside the Exif block: byte order, then the first
// directory's entries.
std::optional<int> orientationInTiff(const uint8_t* tiff, size_t size)
{
    ByteReader header(tiff, size);
    bool bigEndian = header.startsWith(0, "MM", 2);
    if (!bigEndian && !header.startsWith(0, "II", 2))
        return std::nullopt;
    ByteReader reader(tiff, size, bigEndian);
    auto magic = reader.u16(2);
    // Offsets in a TIFF count from its own first byte, which is why the reader starts there and
    // not at the start of the JPEG.
    auto directory = reader.u32(4);
    auto count = directory ? reader.u16(*directory) : std::nullopt;
    if (magic != 42 || !count)
        return std::nullopt;
    for (size_t i = 0; i < *count; ++i) {
        // A two-byte count precedes the entries, each with its tag at 0, type at 2 and value at 8.
        // With the directory at 8, the second entry starts at 8 + 2 + 12 = 22.
        size_t entry = size_t(*directory) + 2 + i * kEntrySize;
        auto tag = reader.u16(entry);
        if (!tag)
            return std::nullopt;
        if (*tag != kOrientationTag)
            continue;
        // A short fills the first two bytes of the four-byte value field in either byte order.
        auto value = reader.u16(entry + 8);
        if (reader.u16(entry + 2) != kShortType || !value || *value < 1 || *value > 8)
            return std::nullopt;
        return int(*value);
    }
    return std::nullopt;
}

// These markers have no length field, so the walk steps over their two bytes alone.
bool isStandaloneMarker(uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

} // namespace

std::optional<int> jpegOrientation(const base::Bytes& data)
{
    ByteReader reader(data.data(), data.size());
    if (reader.u16(0) != 0xFFD8)
        return std::nullopt;
    size_t at = 2;
    while (at + 1 < data.size() && data[at] == 0xFF) {
        uint8_t marker = data[at + 1];
        if (marker == 0xFF || isStandaloneMarker(marker)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        // The pixels (start of scan) or the end: no Exif block came before.
        auto length = reader.u16(at + 2);
        if (marker == 0xDA || marker == 0xD9 || !length || *length < 2)
            return std::nullopt;
        // The length counts its own two bytes but not the marker: 16 leaves a body of 14. Having
        // read it proves that at + 4 is within the data, so the subtraction below cannot wrap.
        size_t body = at + 4, bodySize = size_t(*length) - 2;
        if (bodySize > data.size() - body)
            return std::nullopt;
        // A 0xE1 segment without the Exif prefix is skipped like any other, so a later one can
        // still match.
        if (marker == 0xE1 && bodySize >= 6 && reader.startsWith(body, "Exif\0\0", 6))
            return orientationInTiff(data.data() + body + 6, bodySize - 6);
        at = body + bodySize;
    }
    return std::nullopt;
}

} // namespace ui::exif
