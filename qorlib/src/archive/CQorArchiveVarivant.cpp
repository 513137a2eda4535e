/*
 * Each setter resets the whole object before storing, so nothing of an earlier kind stays behind
 * next to the new value.
 */
#include "qorlib/CQorArchiveVarivant.h"

namespace Qor {

void CQorArchiveVarivant::SetInt32(int32_t value)
{
    *this = {};
    m_kind = Kind::Int32;
    m_int32 = value;
}

void CQorArchiveVarivant::SetUInt32(uint32_t value)
{
    *this = {};
    m_kind = Kind::UInt32;
    m_uint32 = value;
}

void CQorArchiveVarivant::SetString(const char* text)
{
    *this = {};
    m_kind = Kind::String;
    m_string = text;
}

} // namespace Qor
