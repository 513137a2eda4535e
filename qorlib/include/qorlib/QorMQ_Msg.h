#pragma once

#include <cstdint>
#include <vector>

namespace Qor {

// A queue message: the bytes of one flattened archive under a type code. It is
// what the host hands a message-queue client and what the IPC channel carries.
// Virtual operations in slot order: the destructors (0, 1), the byte count
// (2), the bytes (3), the type code (4).
class QorMQ_Msg {
public:
    QorMQ_Msg(int32_t type, std::vector<uint8_t> data);
    virtual ~QorMQ_Msg();
    QorMQ_Msg(const QorMQ_Msg&) = delete;
    QorMQ_Msg& operator=(const QorMQ_Msg&) = delete;

    virtual uint32_t GetDataLength() const;
    // Null when the message holds no bytes.
    virtual const uint8_t* GetData() const;
    virtual int32_t GetType() const;

private:
    int32_t m_type;
    std::vector<uint8_t> m_data;
};

} // namespace Qor
