#pragma once

#include "devices/HIDBackend.h"
#include "PollThread.h"

namespace devices {

// An open hidraw node: a reader thread hands each input report to the
// events, and reports are written with write() and the feature ioctls.
class HidrawConnection final : public HIDConnection {
public:
    // Opens `path`; on failure `result` tells why (permission, no device ...).
    static std::unique_ptr<HidrawConnection> open(const std::string& path, HIDConnection::Events events, IOReturn& result);
    ~HidrawConnection() override;

    IOReturn setReport(HIDReportType type, uint32_t reportID, const uint8_t* data, size_t length) override;
    IOReturn getReport(HIDReportType type, uint32_t reportID, uint8_t* buffer, size_t& length) override;

private:
    HidrawConnection(int fd, HIDConnection::Events events);
    bool onReadable(short revents);

    int m_fd { -1 };
    HIDConnection::Events m_events;
    PollThread m_reader;
};

} // namespace devices
