#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"

// A room system the user can call out to, on the window side: its name, its
// address, its E.164 number, its type (1 H.323, 2 SIP) and its encryption.
class VMRoomCalloutDevice : public base::Object {
public:
    static std::shared_ptr<VMRoomCalloutDevice> create();

    const std::optional<std::string>& name() const { return m_name; }
    void setName(std::optional<std::string> name) { m_name = std::move(name); }
    const std::optional<std::string>& ip() const { return m_ip; }
    void setIp(std::optional<std::string> ip) { m_ip = std::move(ip); }
    const std::optional<std::string>& e164num() const { return m_e164num; }
    void setE164num(std::optional<std::string> number) { m_e164num = std::move(number); }
    int32_t type() const { return m_type; }
    void setType(int32_t type) { m_type = type; }
    int32_t encrypt() const { return m_encrypt; }
    void setEncrypt(int32_t encrypt) { m_encrypt = encrypt; }

protected:
    VMRoomCalloutDevice() = default;

private:
    std::optional<std::string> m_name;
    std::optional<std::string> m_ip;
    std::optional<std::string> m_e164num;
    int32_t m_type { 0 };
    int32_t m_encrypt { 0 };
};
