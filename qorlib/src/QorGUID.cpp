#include "qorlib/QorGUID.h"

#include <array>
#include <cstdint>
#include <random>

namespace Qor {

namespace {

std::array<uint8_t, 16> randomBytes()
{
    thread_local std::mt19937_64 engine { std::random_device {}() };
    std::array<uint8_t, 16> bytes {};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        const uint64_t value = engine();
        for (size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<uint8_t>(value >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return bytes;
}

} // namespace

QorGUID::QorGUID()
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    const std::array<uint8_t, 16> bytes = randomBytes();
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    m_text = CStringT<char>(text);
}

} // namespace Qor
