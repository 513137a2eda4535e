/*
 * Owns a message's type and bytes; GetData points into that buffer, or is null when the message is
 * empty.
 */
#include "qorlib/QorMQ_Msg.h"

namespace Qor {

QorMQ_Msg::QorMQ_Msg(int32_t type, std::vector<uint8_t> data)
    : m_type(type)
    , m_data(std::move(data))
{
}

QorMQ_Msg::~QorMQ_Msg() = default;

uint32_t QorMQ_Msg::GetDataLength() const { return static_cast<uint32_t>(m_data.size()); }
const uint8_t* QorMQ_Msg::GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
int32_t QorMQ_Msg::GetType() const { return m_type; }

} // namespace Qor
