/*
 * Checks the archive record encoder and decoder against each other and against fixed bytes.
 * Several tests encode a valid record, then shorten or alter the bytes and expect a refusal. The
 * offsets they write to follow the layout that HeaderLayoutIsFixed pins down, so a change of
 * layout has to be carried into them too.
 */
#include "qorlib/ArchiveFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace Qor::Archive {
namespace {

ArchiveRecord sampleRecord()
{
    // The values sit at edges: a negative int32, a uint32 above 2147483647 and an empty string.
    // The decoding cases count on four fields with CallID first.
    return { "com.vela.app.assistant.sip.onCallIncoming.notification",
             40114,
             { { "CallID", std::string("call-7") },
               { "NeedRing", int32_t { -3 } },
               { "Expiry", uint32_t { 4000000000u } },
               { "Empty", std::string() } } };
}

std::vector<uint8_t> encode(const ArchiveRecord& record)
{
    auto bytes = EncodeArchiveRecord(record);
    // ASSERT macros need a void function, so a failed encode is recorded here and the test goes on
    // with no bytes.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>());
}

void putU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(ArchiveFormatTest, RoundTripKeepsEveryFieldInOrder)
{
    const ArchiveRecord record = sampleRecord();
    const auto decoded = DecodeArchiveRecord(encode(record));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, record);
}

TEST(ArchiveFormatTest, HeaderLayoutIsFixed)
{
    const auto bytes = encode({ "p", -2, {} });
    // Magic, version 1 in two bytes, -2 as a little-endian int32, then body length 5: two bytes of
    // name length, the name 'p' and two bytes of field count. The header before the body takes 4 +
    // 2 + 4 + 4 = 14 bytes.
    const std::vector<uint8_t> expected = { 'Q', 'A', 'R', 'C', 1, 0, 0xfe, 0xff, 0xff, 0xff, 5, 0, 0, 0, 1, 0, 'p', 0, 0 };
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveFormatTest, EncodingRefusesWhatTheFormatCannotCarry)
{
    // Each record breaks one rule. The byte 0xff cannot occur in UTF-8, and the repeated name is
    // refused although its two values differ in type.
    const ArchiveRecord refused[] = {
        { "", 1, {} },
        { std::string(kMaxArchiveNameLength + 1, 'n'), 1, {} },
        { "bad\xff", 1, {} },
        { "p", 1, { { "", int32_t { 1 } } } },
        { "p", 1, { { "a", int32_t { 1 } }, { "a", std::string() } } },
        { "p", 1, { { "big", std::string(kMaxArchiveStringLength + 1, 'x') } } },
    };
    for (const auto& record : refused)
        EXPECT_FALSE(EncodeArchiveRecord(record).has_value()) << record.packageName.substr(0, 8);
}

TEST(ArchiveFormatTest, DecodingRejectsMalformedInput)
{
    const std::vector<uint8_t> good = encode(sampleRecord());
    // Header, name length, name and field count: 14 + 2 + 54 + 2 = 72. From there come the kind in
    // one byte, the field name's length in two, CallID in six and then the string length, at 81.
    const size_t firstField = kArchiveHeaderSize + 2 + sampleRecord().packageName.size() + 2;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        { "wrong magic", [](auto& b) { b[0] = 'X'; } },
        { "newer version", [](auto& b) { b[4] = 2; } },
        { "body length too long", [](auto& b) { putU32(b, 10, static_cast<uint32_t>(b.size())); } },
        { "body length too short", [](auto& b) { putU32(b, 10, static_cast<uint32_t>(b.size() - kArchiveHeaderSize - 1)); } },
        { "huge body length", [](auto& b) { putU32(b, 10, 0xffffffffu); } },
        { "trailing byte", [](auto& b) { b.push_back(0); putU32(b, 10, static_cast<uint32_t>(b.size() - kArchiveHeaderSize)); } },
        { "empty package name", [](auto& b) { b[14] = 0; b[15] = 0; } },
        { "package name past the end", [](auto& b) { b[14] = 0xff; b[15] = 0xff; } },
        { "unknown kind", [&](auto& b) { b[firstField] = 9; } },
        { "kind zero", [&](auto& b) { b[firstField] = 0; } },
        { "field count too high", [&](auto& b) { b[firstField - 2] = 5; } },
        { "field count too low", [&](auto& b) { b[firstField - 2] = 3; } },
        { "huge field count", [&](auto& b) { b[firstField - 2] = 0xff; b[firstField - 1] = 0xff; } },
        { "field name past the end", [&](auto& b) { b[firstField + 1] = 0xff; b[firstField + 2] = 0x7f; } },
        { "string length past the end", [&](auto& b) { putU32(b, firstField + 3 + 6, 0x7fffffffu); } },
        { "truncated to the header", [](auto& b) { b.resize(kArchiveHeaderSize); } },
        { "empty input", [](auto& b) { b.clear(); } },
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(DecodeArchiveRecord(bytes, &error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(ArchiveFormatTest, RepeatedFieldNamesAreRejected)
{
    // The encoder refuses repeated names, so the duplicate has to be made in the encoded bytes.
    ArchiveRecord record { "p", 1, { { "a", int32_t { 1 } }, { "b", int32_t { 2 } } } };
    auto bytes = encode(record);
    // Rename field "b" to "a" in place: same length, so only the repetition is wrong.
    const auto at = std::find(bytes.rbegin(), bytes.rend(), 'b');
    *at = 'a';
    EXPECT_FALSE(DecodeArchiveRecord(bytes).has_value());
}

TEST(ArchiveFormatTest, EveryTruncationIsRejected)
{
    const std::vector<uint8_t> good = encode(sampleRecord());
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(DecodeArchiveRecord(std::span(good.data(), length)).has_value()) << length;
}

// Mutations of valid messages and plain random bytes: the decoder must never
// crash or read out of bounds (the sanitizers watch), and whatever it accepts
// must be exactly what it would encode itself.
TEST(ArchiveFormatTest, RandomAndMutatedInputNeverBreaksTheDecoder)
{
    // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const std::vector<uint8_t> good = encode(sampleRecord());
    const std::vector<uint8_t> bare = encode({ "p", 7, { { "a", int32_t { 1 } } } });
    size_t accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<uint8_t> bytes = (round % 2) ? good : bare;
        const int mutations = 1 + static_cast<int>(random() % 4);
        // resize(at) with at 0 leaves nothing, and random() % 0 would be undefined.
        for (int m = 0; m < mutations && !bytes.empty(); ++m) {
            const size_t at = random() % bytes.size();
            switch (random() % 5) {
            case 0: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
            case 1: bytes[at] = static_cast<uint8_t>(random()); break;
            case 2: bytes.resize(at); break;
            case 3: bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), static_cast<uint8_t>(random())); break;
            case 4: bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(at)); break;
            }
        }
        // Every tenth round, 2000 in all, drops the mutated message for 0 to 63 random bytes.
        if (round % 10 == 0) {
            bytes.resize(random() % 64);
            for (auto& byte : bytes)
                byte = static_cast<uint8_t>(random());
        }
        const auto decoded = DecodeArchiveRecord(bytes);
        if (!decoded)
            continue;
        ++accepted;
        EXPECT_EQ(EncodeArchiveRecord(*decoded), bytes) << "round " << round;
    }
    // Fails if the decoder accepted every input, which the comparison above might not show.
    EXPECT_LT(accepted, 20000u);
}

} // namespace
} // namespace Qor::Archive
