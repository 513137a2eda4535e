#pragma once

#include <cstdint>

#include "qorlib/QorString.h"

namespace Qor {

// The kind and default value of one archive field.
class CQorArchiveVarivant {
public:
    enum class Kind { Empty, Int32, UInt32, String };

    void SetInt32(int32_t value);
    void SetUInt32(uint32_t value);
    // A null text sets the empty string.
    void SetString(const char* text);

    Kind GetKind() const { return m_kind; }
    int32_t GetInt32() const { return m_int32; }
    uint32_t GetUInt32() const { return m_uint32; }
    const CStringT<char>& GetString() const { return m_string; }

private:
    Kind m_kind { Kind::Empty };
    int32_t m_int32 { 0 };
    uint32_t m_uint32 { 0 };
    CStringT<char> m_string;
};

} // namespace Qor
