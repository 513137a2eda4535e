/*
 * Translates the share interface's events into calls on the sharing hub and the remote-control
 * manager. Each handler wraps its call in a lambda and gives it to toHub or toRemoteControl, which
 * look up the receiver and run the lambda at once, or drop the event when there is no receiver. On
 * the way signed ids become unsigned. Share, capture and computer-audio events go to the hub and
 * control events to the remote-control manager; the end of a share goes to both.
 */
#include "sharing/hub/VMShareEventSink.h"

#include "core/MeetingManagers.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"

namespace {

// The business layer passes a flag as an integer; its low byte is the flag.
bool lowByte(int32_t flag) { return (static_cast<uint32_t>(flag) & 0xFFu) != 0; }

// The bits stay the same, so a negative id turns into a large one: -1 becomes 4294967295.
uint32_t asId(int32_t id) { return static_cast<uint32_t>(id); }

// The call runs before this returns, which is why the handlers may capture their arguments by
// reference. An event that arrives without a hub is lost; nothing is queued for later.
template <class Call>
void toHub(Call call)
{
    if (auto hub = managers::shareMgr())
        call(*hub);
}

// The counterpart of toHub, with its own lookup, so one receiver can be reached while the other
// does not exist.
template <class Call>
void toRemoteControl(Call call)
{
    if (auto remote = managers::getRemoteControlMgr())
        call(*remote);
}

} // namespace

void VMShareEventSink::OnShareSettingTypeChanged(int32_t newType)
{
    toHub([&](VMShareMgr& hub) { hub.shareSettingTypeChangedWithNewType(newType); });
}

void VMShareEventSink::OnShareSourceContentSizeChanged(int32_t userId)
{
    toHub([&](VMShareMgr& hub) { hub.shareSourceContentSizeChangedWithUserId(asId(userId)); });
}

void VMShareEventSink::OnShareSourceSendStatusChanged(int32_t userId)
{
    toHub([&](VMShareMgr& hub) { hub.shareSourceSendStatusChangedWithUserId(asId(userId)); });
}

void VMShareEventSink::OnShareSourceRemoteControlSupportPropertyChanged(int32_t sourceId, int32_t supported)
{
    toHub([&](VMShareMgr& hub) {
        // Bits above the low byte do not count: 0x100 arrives as false and 0x101 as true.
        hub.shareSourceRemoteControlSupportPropertyChangedWithShareSourceId(asId(sourceId), lowByte(supported));
    });
}

void VMShareEventSink::OnShareSourceAnnotationSupportPropertyChanged(int32_t sourceId, int32_t supported)
{
    toHub([&](VMShareMgr& hub) {
        hub.shareSourceAnnotationSupportPropertyChangeWithShareSourceId(asId(sourceId), lowByte(supported));
    });
}

void VMShareEventSink::OnStartSendShare()
{
    toHub([](VMShareMgr& hub) { hub.startSendingShare(); });
}

void VMShareEventSink::OnStopSendShare()
{
    toHub([](VMShareMgr& hub) { hub.stopSendingShare(); });
}

// The hub learns just that the capture changed; message, reason and data are not passed on.
void VMShareEventSink::OnShareCapturerStatusChanged(int32_t, int32_t, int32_t)
{
    toHub([](VMShareMgr& hub) { hub.shareCaptureChanged(); });
}

// The layer gives the old window first; the hub takes the new one first.
void VMShareEventSink::OnShareCaptureWindowChanged(int32_t oldWindowId, int32_t newWindowId)
{
    toHub([&](VMShareMgr& hub) { hub.shareCaptureWindowChangedWithNewId(newWindowId, oldWindowId); });
}

void VMShareEventSink::OnCableShareDeviceTrustChanged(int32_t trusted)
{
    // The whole integer is compared: 0 opens the trust window and any other value closes it.
    toHub([&](VMShareMgr& hub) {
        if (trusted == 0)
            hub.showCableShareTrustWindow();
        else
            hub.closeCableShareTrustWindow();
    });
}

void VMShareEventSink::OnNewShareSourceStarted(int32_t userId)
{
    toHub([&](VMShareMgr& hub) { hub.newShareSourceStartedWithUserId(asId(userId)); });
}

void VMShareEventSink::OnShareSourceStopped(int32_t userId)
{
    // The hub goes first and may already move its windows to another share before the
    // remote-control manager turns off its render setup for the stopped source. The second call
    // does not depend on the first, so it happens without a hub too.
    toHub([&](VMShareMgr& hub) { hub.shareSourceStoppedWithUserId(asId(userId)); });
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.attendeeConfigureRenderWithShareSourceId(asId(userId), false); });
}

void VMShareEventSink::OnShareSourceContentReceived(int32_t userId)
{
    toHub([&](VMShareMgr& hub) { hub.shareSourceContentReceivedWithUserId(asId(userId)); });
}

void VMShareEventSink::OnRemoteControlRequestReceived(int32_t userId)
{
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.remoteControlRequestReceivedWithUserId(asId(userId)); });
}

void VMShareEventSink::OnRemoteControlPrivilegeChanged(int32_t sourceId, int32_t newControlId)
{
    // Both ids have the same type, so the compiler would not notice a swap: the share source comes
    // first, then the user who now has control.
    toRemoteControl([&](VMRemoteControlMgr& remote) {
        remote.remoteControlPrivilegeChangedWithShareSourceId(asId(sourceId), asId(newControlId));
    });
}

void VMShareEventSink::OnRemoteControllingStatusChanged(int32_t sourceId, int32_t newControlId)
{
    // Takes the same two ids as the privilege event but reports the controlling status, and goes
    // to a separate method; the two must not be merged.
    toRemoteControl([&](VMRemoteControlMgr& remote) {
        remote.remoteControlStatusChangedWithShareSourceId(asId(sourceId), asId(newControlId));
    });
}

void VMShareEventSink::OnDeclineRemoteControlResponseReceived(int32_t sourceId)
{
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.remoteControlDeclineReceivedWithShareSourceId(asId(sourceId)); });
}

void VMShareEventSink::OnGotRemoteControlPrivilege(int32_t sourceId)
{
    // This and the next three events carry just the source id and go to the manager's attendee
    // methods: privilege gained or lost, control started or stopped.
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.attendeeGotRemoteControlPrivilegeWithShareSourceId(asId(sourceId)); });
}

void VMShareEventSink::OnLostRemoteControlPrivilege(int32_t sourceId)
{
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.attendeeLostRemoteControlPrivilegeWithShareSourceId(asId(sourceId)); });
}

void VMShareEventSink::OnEnterRemoteControllingStatus(int32_t sourceId)
{
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.attendeeStartedRemoteControlWithShareSourceId(asId(sourceId)); });
}

void VMShareEventSink::OnLeaveRemoteControllingStatus(int32_t sourceId)
{
    toRemoteControl([&](VMRemoteControlMgr& remote) { remote.attendeeStoppedRemoteControlWithShareSourceId(asId(sourceId)); });
}

// Sending computer audio without a picture has its own pair of events with no id; the viewing pair
// below names the user whose audio it is.
void VMShareEventSink::OnStartSendPureComputerAudio()
{
    toHub([](VMShareMgr& hub) { hub.onStartSendPureComputerAudio(); });
}

void VMShareEventSink::OnStopSendPureComputerAudio()
{
    toHub([](VMShareMgr& hub) { hub.onStopSendPureComputerAudio(); });
}

void VMShareEventSink::OnStartViewPureComputerAudio(int32_t userId)
{
    toHub([&](VMShareMgr& hub) { hub.onStartViewPureComputerAudio(asId(userId)); });
}

void VMShareEventSink::OnStopViewPureComputerAudio(int32_t userId)
{
    toHub([&](VMShareMgr& hub) { hub.onStopViewPureComputerAudio(asId(userId)); });
}
