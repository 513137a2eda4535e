/*
 * Opens a hidraw node and moves reports both ways. Input reports come in on the reader thread,
 * which passes each one to the input event and reports the device as removed when reading fails.
 * Reports that are set or asked for go straight from the calling thread to the descriptor, so the
 * two paths share just that descriptor. The reader has to stop before the descriptor closes.
 */
#include "HidrawConnection.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "base/Log.h"
#include "HidrawFormat.h"

namespace devices {

namespace {

constexpr size_t kMaxReportSize = 4096;
constexpr const char* kHidrawConnectionLog = "devices.hid";

unsigned long getReportRequest(HIDReportType type, size_t length)
{
    switch (type) {
    case HIDReportType::Feature:
        return HIDIOCGFEATURE(length);
    case HIDReportType::Input:
        return HIDIOCGINPUT(length);
    case HIDReportType::Output:
        return HIDIOCGOUTPUT(length);
    }
    return 0;
}

} // namespace

std::unique_ptr<HidrawConnection> HidrawConnection::open(const std::string& path, HIDConnection::Events events, IOReturn& result)
{
    // Non-blocking, so a readiness that turns out to be empty gives EAGAIN instead of holding the
    // reader in read().
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        result = ioReturnFromErrno(error);
        base::Log::warning(kHidrawConnectionLog, "cannot open " + path + ": " + std::strerror(error));
        return nullptr;
    }
    std::unique_ptr<HidrawConnection> connection(new HidrawConnection(fd, std::move(events)));
    // The raw pointer stays valid because the connection owns the reader and stops it on
    // destruction. Events can arrive before open() returns. If the start fails, the connection's
    // destructor closes the descriptor.
    if (!connection->m_reader.start(fd, POLLIN, [raw = connection.get()](short revents) { return raw->onReadable(revents); })) {
        result = kIOReturnNoMemory;
        base::Log::warning(kHidrawConnectionLog, "cannot start the reader of " + path);
        return nullptr;
    }
    result = kIOReturnSuccess;
    return connection;
}

HidrawConnection::HidrawConnection(int fd, HIDConnection::Events events)
    : m_fd(fd)
    , m_events(std::move(events))
{
}

HidrawConnection::~HidrawConnection()
{
    m_reader.stop();
    ::close(m_fd);
}

bool HidrawConnection::onReadable(short revents)
{
    if (revents & POLLIN) {
        uint8_t buffer[kMaxReportSize];
        ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got > 0) {
            if (m_events.input)
                m_events.input(std::vector<uint8_t>(buffer, buffer + got));
            return true;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return true;
    }
    // An error, a hang-up or an end of file: the device is gone.
    if (m_events.removed)
        m_events.removed();
    return false;
}

IOReturn HidrawConnection::setReport(HIDReportType type, uint32_t reportID, const uint8_t* data, size_t length)
{
    // Input reports travel from device to host, so they cannot be set, and the id must fit the
    // single leading byte.
    if (type == HIDReportType::Input || reportID > 0xFF)
        return kIOReturnBadArgument;
    std::vector<uint8_t> buffer = hidrawReportBuffer(reportID, data, length);
    ssize_t done = type == HIDReportType::Output ? ::write(m_fd, buffer.data(), buffer.size())
                                                 : ::ioctl(m_fd, HIDIOCSFEATURE(buffer.size()), buffer.data());
    if (done < 0)
        return ioReturnFromErrno(errno);
    // A short transfer counts as a failure.
    return static_cast<size_t>(done) == buffer.size() ? kIOReturnSuccess : kIOReturnError;
}

IOReturn HidrawConnection::getReport(HIDReportType type, uint32_t reportID, uint8_t* buffer, size_t& length)
{
    if (reportID > 0xFF || length == 0)
        return kIOReturnBadArgument;
    // The kernel writes the report id first; a device without ids answers 0 there.
    std::vector<uint8_t> report(std::min(length + 1, kMaxReportSize));
    report[0] = static_cast<uint8_t>(reportID);
    int got = ::ioctl(m_fd, getReportRequest(type, report.size()), report.data());
    if (got < 0)
        return ioReturnFromErrno(errno);
    // Without ids the leading 0 is dropped: for length 8 the kernel is asked for 9 bytes, and an
    // answer of 9 leaves 8 to copy from offset 1. With an id, the id byte stays as the caller's
    // first byte.
    size_t skip = reportID == 0 ? 1 : 0;
    size_t size = static_cast<size_t>(got) > skip ? static_cast<size_t>(got) - skip : 0;
    length = std::min(size, length);
    std::memcpy(buffer, report.data() + skip, length);
    return kIOReturnSuccess;
}

} // namespace devices
