/*
 * Turns records into little-endian bytes and back: magic, version, type and body length, then
 * package name, field count and fields. Encoding checks the limits and adds up the size before it
 * writes, because the writer itself checks nothing. Decoding runs through header, body and fields
 * with bounds-checked reads and stops at the first reason to refuse. Both directions apply the
 * same rules for names, counts, string lengths and repeated names.
 */
#include "qorlib/ArchiveFormat.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "base/Strings.h"

namespace Qor::Archive {

namespace {

class ByteWriter {
public:
    void bytes(const void* data, size_t size)
    {
        const auto* begin = static_cast<const uint8_t*>(data);
        m_out.insert(m_out.end(), begin, begin + size);
    }
    void u8(uint8_t value) { m_out.push_back(value); }
    void u16(uint16_t value) { little(value, 2); }
    void u32(uint32_t value) { little(value, 4); }
    // The length prefix has 16 bits. A text over 65535 bytes would get a cut length but still all
    // its bytes, so callers must bound the size first.
    void text16(std::string_view text)
    {
        u16(static_cast<uint16_t>(text.size()));
        bytes(text.data(), text.size());
    }
    std::vector<uint8_t>& out() { return m_out; }

private:
    // Lowest byte first, whatever the machine's own order: 0x0102 with size 2 becomes 02 01.
    void little(uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            m_out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t> m_out;
};

// Reads from a span, refusing every read that would pass its end. After the
// first failure every later read fails too.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes)
        : m_bytes(bytes)
    {
    }
    // The offset moves only after a read was found to fit, so it never passes the size and this
    // subtraction cannot wrap.
    size_t remaining() const { return m_bytes.size() - m_offset; }
    bool u8(uint8_t& value) { return little(value, 1); }
    bool u16(uint16_t& value) { return little(value, 2); }
    bool u32(uint32_t& value) { return little(value, 4); }
    bool text(size_t length, std::string& value)
    {
        // Comparing with what is left, instead of adding length to the offset, cannot overflow
        // however large the claimed length is.
        if (length > remaining())
            return false;
        value.assign(reinterpret_cast<const char*>(m_bytes.data() + m_offset), length);
        m_offset += length;
        return true;
    }
    bool text16(std::string& value)
    {
        uint16_t length = 0;
        return u16(length) && text(length, value);
    }

private:
    // Serves the three integer widths. The value is assigned only once all its bytes are known to
    // be there, so a refused read leaves it as it was.
    template <class V>
    bool little(V& value, size_t size)
    {
        if (size > remaining())
            return false;
        uint32_t result = 0;
        // Each byte is widened to 32 unsigned bits before the shift; a plain byte would become a
        // signed int, and a shift by 24 could run into its sign bit.
        for (size_t i = 0; i < size; ++i)
            result |= static_cast<uint32_t>(m_bytes[m_offset + i]) << (8 * i);
        value = static_cast<V>(result);
        m_offset += size;
        return true;
    }

    std::span<const uint8_t> m_bytes;
    size_t m_offset { 0 };
};

// Returning false lets callers report and give up in one statement. A null error means the caller
// does not want the reason.
bool fail(std::string* error, const char* reason)
{
    if (error)
        *error = reason;
    return false;
}

bool hasRepeatedName(const std::vector<ArchiveField>& fields)
{
    // The set holds views into the fields' own names, so the vector must not change while it is in
    // use.
    std::set<std::string_view> names;
    for (const auto& field : fields)
        if (!names.insert(field.name).second)
            return true;
    return false;
}

// An Int32 named "n" takes 1 byte of kind, 2 of name length, 1 of name and 4 of value. Those 8
// bytes are the smallest valid field, which readBody relies on to bound the field count.
void writeField(ByteWriter& out, const ArchiveField& field)
{
    out.u8(static_cast<uint8_t>(field.kind()));
    out.text16(field.name);
    if (const auto* text = std::get_if<std::string>(&field.value)) {
        out.u32(static_cast<uint32_t>(text->size()));
        out.bytes(text->data(), text->size());
    } else if (const auto* number = std::get_if<int32_t>(&field.value)) {
        // Negative numbers travel as their bit pattern: -1 is written as FF FF FF FF, and the cast
        // in readValue turns it back.
        out.u32(static_cast<uint32_t>(*number));
    } else {
        out.u32(std::get<uint32_t>(field.value));
    }
}

// The kind comes straight from the input and may match no enumerator. Such a value passes through
// the switch to the last return. Strings carry a 32-bit length, unlike names with their 16 bits.
bool readValue(ByteReader& in, uint8_t kind, ArchiveField& field, std::string* error)
{
    uint32_t word = 0;
    switch (static_cast<ArchiveFieldKind>(kind)) {
    case ArchiveFieldKind::Int32:
        if (!in.u32(word))
            return fail(error, "truncated field value");
        field.value = static_cast<int32_t>(word);
        return true;
    case ArchiveFieldKind::UInt32:
        if (!in.u32(word))
            return fail(error, "truncated field value");
        field.value = word;
        return true;
    case ArchiveFieldKind::String: {
        std::string text;
        if (!in.u32(word))
            return fail(error, "truncated string length");
        if (word > kMaxArchiveStringLength)
            return fail(error, "string longer than allowed");
        if (!in.text(word, text))
            return fail(error, "string runs past the end");
        field.value = std::move(text);
        return true;
    }
    }
    return fail(error, "unknown field kind");
}

// The name lies between the kind and the value, so an unknown kind is reported only after the name
// has been read and accepted.
bool readField(ByteReader& in, ArchiveField& field, std::string* error)
{
    uint8_t kind = 0;
    if (!in.u8(kind))
        return fail(error, "truncated field");
    if (!in.text16(field.name))
        return fail(error, "field name runs past the end");
    if (!IsValidArchiveName(field.name))
        return fail(error, "invalid field name");
    return readValue(in, kind, field, error);
}

bool readHeader(ByteReader& in, ArchiveRecord& record, std::string* error)
{
    std::string magic;
    uint16_t version = 0;
    uint32_t type = 0;
    uint32_t bodyLength = 0;
    // The comparison runs only if the read succeeded, so magic then holds exactly as many bytes as
    // memcmp looks at.
    if (!in.text(sizeof kArchiveMagic, magic) || std::memcmp(magic.data(), kArchiveMagic, sizeof kArchiveMagic) != 0)
        return fail(error, "not an archive");
    if (!in.u16(version) || version != kArchiveFormatVersion)
        return fail(error, "unsupported format version");
    if (!in.u32(type) || !in.u32(bodyLength))
        return fail(error, "truncated header");
    // The reader now stands at the start of the body, so the length must equal the rest of the
    // input exactly. A claim of 13 with 12 or 14 bytes left is refused.
    if (bodyLength != in.remaining())
        return fail(error, "body length does not match the input");
    record.type = static_cast<int32_t>(type);
    return true;
}

// Expects readHeader to have run on the same reader. A failure leaves the record partly filled,
// which is harmless because DecodeArchiveRecord then drops it.
bool readBody(ByteReader& in, ArchiveRecord& record, std::string* error)
{
    uint16_t count = 0;
    if (!in.text16(record.packageName) || !IsValidArchiveName(record.packageName))
        return fail(error, "invalid package name");
    if (!in.u16(count))
        return fail(error, "truncated field count");
    if (count > kMaxArchiveFieldCount)
        return fail(error, "too many fields");
    // Each field takes at least eight bytes, so a count that cannot fit is refused before any allocation.
    if (count > in.remaining() / 8)
        return fail(error, "field count runs past the end");
    record.fields.resize(count);
    for (auto& field : record.fields)
        if (!readField(in, field, error))
            return false;
    // The header's length already matched the input, so bytes left here mean that the fields fill
    // less than the body claims.
    if (in.remaining() != 0)
        return fail(error, "bytes after the last field");
    if (hasRepeatedName(record.fields))
        return fail(error, "repeated field name");
    return true;
}

} // namespace

// Worked out from the stored alternative, so the kind cannot disagree with the value.
ArchiveFieldKind ArchiveField::kind() const
{
    if (std::holds_alternative<int32_t>(value))
        return ArchiveFieldKind::Int32;
    if (std::holds_alternative<uint32_t>(value))
        return ArchiveFieldKind::UInt32;
    return ArchiveFieldKind::String;
}

// The result points into the fields vector, so adding or removing fields can make it invalid. Null
// means no such field.
const ArchiveField* ArchiveRecord::findField(std::string_view name) const
{
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const ArchiveField& f) { return f.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

// The length limit counts bytes, not characters.
bool IsValidArchiveName(std::string_view name)
{
    return !name.empty() && name.size() <= kMaxArchiveNameLength && base::isValidUtf8(name);
}

std::optional<std::vector<uint8_t>> EncodeArchiveRecord(const ArchiveRecord& record)
{
    if (!IsValidArchiveName(record.packageName) || record.fields.size() > kMaxArchiveFieldCount || hasRepeatedName(record.fields))
        return std::nullopt;
    // The two extra twos are the package name's length prefix and the field count.
    size_t size = kArchiveHeaderSize + 2 + record.packageName.size() + 2;
    for (const auto& field : record.fields) {
        const auto* text = std::get_if<std::string>(&field.value);
        if (!IsValidArchiveName(field.name) || (text && text->size() > kMaxArchiveStringLength))
            return std::nullopt;
        // Must mirror writeField: kind, name length, name, then a word that is the number or the
        // string length, then the text.
        size += 1 + 2 + field.name.size() + 4 + (text ? text->size() : 0);
    }
    if (size > kMaxArchiveSize)
        return std::nullopt;

    ByteWriter out;
    out.bytes(kArchiveMagic, sizeof kArchiveMagic);
    out.u16(kArchiveFormatVersion);
    out.u32(static_cast<uint32_t>(record.type));
    // The header is left out, as the decoder compares this with what follows it. Package "p" with
    // a single Int32 "n" gives 2 + 1 + 2 + 8 = 13.
    out.u32(static_cast<uint32_t>(size - kArchiveHeaderSize));
    out.text16(record.packageName);
    out.u16(static_cast<uint16_t>(record.fields.size()));
    for (const auto& field : record.fields)
        writeField(out, field);
    // The accessor returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.out());
}

// The record gets its own copies of names and strings, so the input may go away afterwards. The
// error text is written only on failure.
std::optional<ArchiveRecord> DecodeArchiveRecord(std::span<const uint8_t> bytes, std::string* error)
{
    if (bytes.size() > kMaxArchiveSize) {
        fail(error, "input larger than allowed");
        return std::nullopt;
    }
    ByteReader in(bytes);
    ArchiveRecord record;
    if (!readHeader(in, record, error) || !readBody(in, record, error))
        return std::nullopt;
    return record;
}

} // namespace Qor::Archive
