/*
 * Translates between fixed three-byte Jabra reports and the call and mute state. What a key does
 * depends on the call state, so handleInputReport tests and changes both under m_stateLock before
 * telling the sink. Call states from the owner are queued and written by writeItem, while mute
 * changes are written directly.
 */
#include "phone/vvhost/CJabraControl.h"

#include <mutex>

namespace {

constexpr uint8_t kJabraReport = 0x02;
constexpr size_t kJabraReportLength = 3;
constexpr uint8_t kJabraKeyPickup = 0x01;
constexpr uint8_t kJabraKeyMute = 0x07;
constexpr uint8_t kJabraKeyHangup = 0x10;

} // namespace

// Muted and unmuted differ only in bit 02h; 01h is set in both.
void CJabraControl::sendMuteLight(bool muted) { sendReport({ kJabraReport, static_cast<uint8_t>(muted ? 0x03 : 0x01), 0x00 }); }

void CJabraControl::SendState(VVState state, void* value)
{
    if (!value)
        return;
    if (state == VVState_MicMute) {
        const bool muted = *static_cast<const uint8_t*>(value) == 1;
        m_muted = muted;
        sendMuteLight(muted);
    } else if (state == VVState_CallState && queueCallState(value) == CallStateInCall) {
        // A call starts unmuted, whatever the state was before; writeItem clears the flag again
        // when it writes the in-call reports.
        m_muted = false;
    }
}

void CJabraControl::handleInputReport(const uint8_t* report, size_t length)
{
    if (!isReport(report, length, kJabraReport, kJabraReportLength))
        return;
    std::lock_guard lock(m_stateLock);
    const uint8_t key = report[1];
    if (m_callState == CallStateRinging && key == kJabraKeyHangup) {
        m_callState = CallStateIdle;
        m_sink->OnCallHangup();
    } else if (m_callState == CallStateRinging && key == kJabraKeyPickup) {
        m_callState = CallStateInCall;
        m_sink->OnCallPickup();
    } else if (m_callState == CallStateInCall && key == kJabraKeyMute) {
        const bool muted = !m_muted;
        m_muted = muted;
        reportMute(muted);
        // The light is set here at once, without waiting for the owner to send the mute state
        // back.
        sendMuteLight(muted);
    }
    m_lastKey = key;
}

void CJabraControl::writeItem(int32_t item)
{
    switch (item) {
    case CallStateIdle:
        sendReport({ kJabraReport, 0x01, 0x00 });
        sendReport({ kJabraReport, 0x00, 0x00 });
        break;
    case CallStateInCall:
        sendReport({ kJabraReport, 0x05, 0x00 });
        sendReport({ kJabraReport, 0x01, 0x00 });
        m_muted = false;
        sendReport({ kJabraReport, 0x01, 0x00 });
        break;
    case CallStateRinging:
        sendReport({ kJabraReport, 0x00, 0x00 });
        sendReport({ kJabraReport, 0x04, 0x00 });
        break;
    default:
        // An unknown item leaves before the call state is set below.
        return;
    }
    setCallStateLocked(item);
}
