/*
 * Turns the speakerphone's two-key mute sequence into mute toggles and sends the host's mute and
 * in-call states back as output reports. Mute reports leave on the calling thread, while the
 * in-call reports pass through the base class's queue and leave from writeItem on the writer
 * thread.
 */
#include "phone/vvhost/CMercuryControl.h"

#include <mutex>

namespace {

constexpr uint8_t kMercuryInputReport = 0x08;
constexpr size_t kMercuryInputLength = 2;
constexpr uint8_t kMercuryKeyArm = 0x03;
constexpr uint8_t kMercuryKeyMute = 0x02;
constexpr uint8_t kMercuryInCall = 1;

} // namespace

void CMercuryControl::SendState(VVState state, void* value)
{
    if (!value)
        return;
    const uint8_t byte = *static_cast<const uint8_t*>(value);
    if (state == VVState_MicMute) {
        const bool muted = byte == 1;
        m_muted = muted;
        sendReport({ 0x09, static_cast<uint8_t>(muted ? 1 : 0), 0x00 });
    } else if (state == VVState_CallState && byte == kMercuryInCall) {
        // Byte 1 becomes item 3 - 1 = 2, CallStateInCall, the one item writeItem acts on.
        m_muted = false;
        queueCallState(value);
    }
}

void CMercuryControl::handleInputReport(const uint8_t* report, size_t length)
{
    if (!isReport(report, length, kMercuryInputReport, kMercuryInputLength))
        return;
    std::lock_guard lock(m_stateLock);
    const uint8_t key = report[1];
    if (key == kMercuryKeyArm) {
        m_lastKey = kMercuryKeyArm;
        return;
    }
    // The arming key must come directly before: 03h, 02h toggles once, but 03h, 05h, 02h does
    // nothing, because 05h clears m_lastKey below.
    if (key == kMercuryKeyMute && m_lastKey == kMercuryKeyArm) {
        const bool muted = !m_muted;
        m_muted = muted;
        reportMute(muted);
        sendReport({ 0x09, static_cast<uint8_t>(muted ? 1 : 0), 0x00 });
    }
    m_lastKey = 0;
}

void CMercuryControl::writeItem(int32_t item)
{
    if (item != CallStateInCall)
        return;
    sendReport({ 0x17, 0x01, 0x00 });
    m_muted = false;
    sendReport({ 0x09, 0x00, 0x00 });
}
