/*
 * Passes the speakerphone's buttons on to the sink and keeps m_muted in step with the input mute
 * of its audio device. Key reports and the host's mute state both end in VV::MuteAudioDevice; the
 * reset command is the one thing sent to the device as a report, from a background queue.
 */
#include "phone/vvhost/CRevolabControl.h"

#include "base/BackgroundQueue.h"
#include "phone/vvhost/VVAudioDevice.h"

namespace {

constexpr uint8_t kRevolabsInputReport = 0x02;
constexpr size_t kRevolabsInputLength = 2;

} // namespace

bool CRevolabControl::Init(IHostDeviceSink* sink)
{
    if (!openDevice())
        return false;
    m_sink = sink;
    m_sendStateQueue = true;
    // The audio device is muted and unmuted once, so that it starts unmuted.
    setMuted(true);
    setMuted(false);
    return true;
}

void CRevolabControl::Uninit()
{
    m_sendStateQueue = false;
    // The sink is cleared after the device is closed, because handleInputReport calls m_sink
    // without a null check.
    closeDevice();
    m_sink = nullptr;
}

void CRevolabControl::setMuted(bool muted)
{
    m_muted = muted;
    VV::MuteAudioDevice(RevolabsName, muted);
}

void CRevolabControl::SendCommand(VVCommand command, void*)
{
    if (command != VVCommand_Reset || !m_sendStateQueue)
        return;
    std::shared_ptr<VV::CHidDeviceConnection> hid = m_hid;
    base::dispatch::globalAsync([hid] {
        // Checked when the queued block runs, since the device may have been closed after the
        // command was accepted.
        if (hid->isOpen())
            hid->sendOutputReport({ 0x04, 0x03 });
    });
}

void CRevolabControl::SendState(VVState state, void* value)
{
    // Byte 1 mutes and every other byte unmutes; a null value changes nothing.
    if (state == VVState_MicMute && value)
        setMuted(*static_cast<const uint8_t*>(value) == 1);
}

void CRevolabControl::handleInputReport(const uint8_t* report, size_t length)
{
    if (!isReport(report, length, kRevolabsInputReport, kRevolabsInputLength))
        return;
    switch (report[1]) {
    case 0x00:
        m_muted = false;
        m_sink->OnUnmute();
        VV::MuteAudioDevice(RevolabsName, false);
        break;
    case 0x01:
        m_sink->OnCallHangup();
        break;
    case 0x02:
        m_sink->OnMute();
        setMuted(true);
        break;
    case 0x04:
        m_sink->OnCallPickup();
        break;
    default:
        break;
    }
}
