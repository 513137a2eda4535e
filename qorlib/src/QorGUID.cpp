#include "qorlib/QorGUID.h"

#include <random>
#include <string>

namespace Qor {

QorGUID::QorGUID()
{
    // random_device reads the kernel's entropy source, not a seeded engine:
    // two processes started at once still draw different identifiers.
    std::random_device entropy;
    for (size_t i = 0; i < m_bytes.size(); i += 4) {
        const uint32_t word = entropy();
        for (size_t k = 0; k < 4; ++k)
            m_bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    m_bytes[6] = static_cast<uint8_t>((m_bytes[6] & 0x0F) | 0x40); // version 4
    m_bytes[8] = static_cast<uint8_t>((m_bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
}

CStringT<char> QorGUID::GetStr() const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kDigits[m_bytes[i] >> 4];
        text += kDigits[m_bytes[i] & 0x0F];
    }
    return CStringT<char>(std::string_view(text));
}

} // namespace Qor
