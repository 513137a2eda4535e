#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The byte form of a flattened archive, shared by everything that sends or
// receives one (the host's lifecycle messages, the assistant's IPC channel).
//
// Version 1. Integers are little-endian; lengths are unsigned.
//
//   offset  size  content
//   0       4     magic "QARC"
//   4       2     format version (1)
//   6       4     type code (signed)
//   10      4     body length: the number of bytes that follow, exactly
//   14      ...   body:
//                   2   package-name length n (1..kMaxArchiveNameLength), n bytes of UTF-8
//                   2   field count (0..kMaxArchiveFieldCount)
//                   per field, in the order written:
//                     1   kind: 1 signed 32-bit, 2 unsigned 32-bit, 3 string
//                     2   field-name length n (1..kMaxArchiveNameLength), n bytes of UTF-8
//                     kinds 1 and 2: 4 bytes of value
//                     kind 3: 4-byte length m (0..kMaxArchiveStringLength), m bytes
//
// Decoding accepts exactly this form and nothing else: a wrong magic or
// version, a body length that is not the rest of the input, a length that runs
// past the end or over its limit, an unknown kind, an empty or non-UTF-8 name,
// a repeated field name or bytes left after the last field all reject the whole
// input. The form is canonical: a decoded record encodes to the same bytes.
namespace Qor::Archive {

inline constexpr uint8_t kArchiveMagic[4] = { 'Q', 'A', 'R', 'C' };
inline constexpr uint16_t kArchiveFormatVersion = 1;
inline constexpr size_t kArchiveHeaderSize = 14;
inline constexpr size_t kMaxArchiveNameLength = 1024;
inline constexpr size_t kMaxArchiveFieldCount = 1024;
inline constexpr size_t kMaxArchiveStringLength = 16u << 20;
inline constexpr size_t kMaxArchiveSize = 64u << 20;

enum class ArchiveFieldKind : uint8_t { Int32 = 1, UInt32 = 2, String = 3 };

struct ArchiveField {
    std::string name;
    std::variant<int32_t, uint32_t, std::string> value;

    ArchiveFieldKind kind() const;
    friend bool operator==(const ArchiveField&, const ArchiveField&) = default;
};

struct ArchiveRecord {
    std::string packageName;
    int32_t type { 0 };
    std::vector<ArchiveField> fields;

    const ArchiveField* findField(std::string_view name) const;
    friend bool operator==(const ArchiveRecord&, const ArchiveRecord&) = default;
};

// True when a name can stand in an archive: 1..kMaxArchiveNameLength bytes of UTF-8.
bool IsValidArchiveName(std::string_view name);

// The bytes of `record`; nullopt when it breaks a rule of the format (a bad
// name, a repeated field name, a limit passed).
std::optional<std::vector<uint8_t>> EncodeArchiveRecord(const ArchiveRecord& record);

// The record in `bytes`; nullopt, with the reason in `error` when given, for
// anything that is not exactly the form above.
std::optional<ArchiveRecord> DecodeArchiveRecord(std::span<const uint8_t> bytes, std::string* error = nullptr);

} // namespace Qor::Archive
