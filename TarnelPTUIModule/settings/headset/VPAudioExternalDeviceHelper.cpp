/*
 * Connects a headset's buttons and status to the app's meetings and phone calls. The helper owns
 * the callback object, which in turn owns the device host; create builds both and then reads the
 * host's table of supported names. A microphone name is matched against that table to choose a
 * plugin id, and a nonempty id counts as a headset in use. Mute and call states go out through the
 * host, while button presses come back through onAudioMuted, onCallAccepted and onCallDeclined,
 * which pass them to a phone call, an open call window or the meeting.
 */
#include "settings/VPAudioExternalDeviceHelper.h"

#include <algorithm>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/TextCompare.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPCMDWindowManager.h"
#include "mainwindow/VPMainWindowController.h"
#include "phone/VMSIPCallHelper.h"
#include "settings/headset/SupportedDeviceTable.h"
#include "settings/headset/VPAudioExternalDeviceMgr.h"

namespace {

constexpr const char* kHeadsetMicStatusChanged = "Noti_Logitech_Mic_Status_Changed";
// The in-meeting module leaves the meeting because of a hardware button.
constexpr int32_t kHeadsetMeetingEventType = 3;
constexpr int32_t kHeadsetLeaveMeeting = 9;
constexpr uint32_t kHeadsetInCall = 1;
// On the next pass of the main run loop.
constexpr double kHeadsetCallStateResetDelay = 0.000001;

bool headsetInMeeting()
{
    auto loader = ptmanagers::loader();
    return loader && loader->isInMeeting();
}

// Null while there is no main window controller, so callers test the result.
VPCMDWindowManager* headsetCallWindows()
{
    auto main = ptmanagers::mainWindowController();
    return main ? main->invitationCallMgr() : nullptr;
}

} // namespace

std::shared_ptr<VPAudioExternalDeviceHelper> VPAudioExternalDeviceHelper::create()
{
    // init runs only once the shared pointer exists, because it calls self() to give the callback
    // object a weak reference.
    std::shared_ptr<VPAudioExternalDeviceHelper> helper(new VPAudioExternalDeviceHelper());
    helper->init();
    return helper;
}

VPAudioExternalDeviceHelper::~VPAudioExternalDeviceHelper() { cleanup(); }

void VPAudioExternalDeviceHelper::init()
{
    m_externalDeviceID.reset();
    m_externalDeviceMgr = std::make_unique<VPAudioExternalDeviceMgr>(self<VPAudioExternalDeviceHelper>());
    // The callback object must exist first, as the host is created with it. The host is stored
    // before StartSync, so a callback made during the sync already finds host() set. If creation
    // fails, host() stays null and the senders below return without sending.
    if (IVVHost* host = CreateVVHost(m_externalDeviceMgr.get())) {
        m_externalDeviceMgr->setHost(host);
        host->StartSync();
    }
    initDeviceDictionary();
}

// Kept in the device host's table order, so that where one supported name
// contains another the same one is chosen on every run.
void VPAudioExternalDeviceHelper::initDeviceDictionary()
{
    m_deviceDictionary.clear();
    if (!m_externalDeviceMgr)
        return;
    const void* table = nullptr;
    unsigned int count = 0;
    VVHost_GetSupportHidDeviceList(&table, &count);
    // The count is clamped while still unsigned: a huge value cast straight to int could turn
    // negative, and the table would then read as empty.
    m_deviceDictionary = supported_device_table::read(static_cast<const char*>(table),
                                                      static_cast<int>(std::min(count, static_cast<unsigned int>(kVVHostSupportedDeviceRecords))));
}

void VPAudioExternalDeviceHelper::updateDefaultMicName(const std::string& micName)
{
    // Without a table there is nothing to match, so the earlier choice stays and nothing is sent.
    if (m_deviceDictionary.empty())
        return;
    std::string plugin;
    // The first table entry contained in the microphone name wins, ignoring case: an entry "Abc
    // 20" matches "ABC 20 Mono". With no match the id is set to an empty string, which
    // isUsingExternalDevice treats like an unset one.
    for (const auto& [name, id] : m_deviceDictionary) {
        if (!name.empty() && !micName.empty()
            && base::containsString(micName, name, base::CompareOptions::CaseInsensitive)) {
            plugin = id;
            break;
        }
    }
    m_externalDeviceID = plugin;
    setTargetPluginID();
}

void VPAudioExternalDeviceHelper::setTargetPluginID()
{
    // The plugin id goes to the host before the state syncs below, so those states are sent with
    // the new target already set.
    if (m_externalDeviceMgr && m_externalDeviceMgr->host())
        m_externalDeviceMgr->host()->SetTargetPluginID(m_externalDeviceID.value_or("").c_str());
    if (headsetInMeeting())
        syncMeetingAudioStatus2Device();
    else
        syncDeviceStatus2MRK();
    // Kept apart from the meeting branch, so both syncs run when a phone call and a meeting
    // overlap.
    auto sip = ptmanagers::sipCallHelper();
    if (sip && sip->isInSIPCall())
        syncSIPAudioStatus2Device();
}

void VPAudioExternalDeviceHelper::setDeviceMicMuted(bool muted)
{
    // Sends only on a change: when the device already reports the wanted state, no message goes
    // out.
    if (!m_externalDeviceMgr || muted == isDeviceMicMuted())
        return;
    if (IVVHost* host = m_externalDeviceMgr->host()) {
        // A local byte, so the pointer given to SendState is valid only during that call.
        unsigned char payload = muted ? 1 : 0;
        host->SendState(VVState_MicMute, &payload);
    }
}

bool VPAudioExternalDeviceHelper::isDeviceMicMuted()
{
    if (!isUsingExternalDevice() || !m_externalDeviceMgr || !m_externalDeviceMgr->host())
        return false;
    unsigned char state = 0;
    // A failed query counts as not muted.
    return m_externalDeviceMgr->host()->GetCurState(VVState_MicMute, &state) && state != 0;
}

bool VPAudioExternalDeviceHelper::isUsingExternalDevice() { return m_externalDeviceID && !m_externalDeviceID->empty(); }

void VPAudioExternalDeviceHelper::setDeviceCallState(uint32_t state)
{
    if (!m_externalDeviceMgr || !m_externalDeviceMgr->host())
        return;
    // Only the low byte is sent: 1 stays 1, but 256 would arrive as 0.
    unsigned char payload = static_cast<unsigned char>(state);
    m_externalDeviceMgr->host()->SendState(VVState_CallState, &payload);
}

void VPAudioExternalDeviceHelper::syncMeetingAudioStatus2Device()
{
    if (!isUsingExternalDevice())
        return;
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    setDeviceMicMuted(util && util->getMySelfAudioIsMuted());
}

// A phone call on the headset takes the button; else the meeting does.
void VPAudioExternalDeviceHelper::onAudioMuted(bool muted)
{
    auto sip = ptmanagers::sipCallHelper();
    if (isUsingExternalDevice() && sip && sip->isSIPFeatureEnabled() && sip->isInSIPCall()) {
        sip->muteActiveCall(muted);
        return;
    }
    if (!headsetInMeeting())
        return;
    base::Dictionary info;
    info.set("param", base::Value("Microphone"));
    info.set("param2", base::Value(static_cast<int64_t>(muted ? 1 : 0)));
    base::NotificationCenter::defaultCenter()->post(kHeadsetMicStatusChanged, base::Value(), std::move(info));
}

void VPAudioExternalDeviceHelper::onCallAccepted()
{
    VPCMDWindowManager* calls = headsetCallWindows();
    if (calls && calls->existsCMDWindow())
        calls->acceptCallFromDevice();
}

void VPAudioExternalDeviceHelper::onCallDeclined()
{
    // An open call window comes first, so hanging up declines that call and leaves a running
    // meeting alone. The meeting is asked to end only when no such window exists.
    VPCMDWindowManager* calls = headsetCallWindows();
    if (calls && calls->existsCMDWindow())
        calls->denyCallFromDevice();
    else if (headsetInMeeting())
        VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kHeadsetMeetingEventType,
                                                                              kHeadsetLeaveMeeting, base::Value());
    // Deferred so that the meeting is checked after the current event has been handled. The weak
    // reference keeps a pending reset from extending the helper's life.
    std::weak_ptr<VPAudioExternalDeviceHelper> weak = self<VPAudioExternalDeviceHelper>();
    base::RunLoop::main()->performAfterDelay(weak, "delayResetDeviceCallState", base::Value(),
                                             kHeadsetCallStateResetDelay, [weak] {
                                                 if (auto me = weak.lock())
                                                     me->delayResetDeviceCallState();
                                             });
}

// The lights show the call again when the meeting did not end (the user
// cancelled the leave confirmation).
void VPAudioExternalDeviceHelper::delayResetDeviceCallState()
{
    if (!headsetInMeeting())
        return;
    // The state goes to the helper published on the bridge, which may be null, and not directly to
    // this object.
    if (auto published = VMUIInterfaceBridge::sharedBridge()->vmPExternalDeviceHelper())
        published->setDeviceCallState(kHeadsetInCall);
}

void VPAudioExternalDeviceHelper::cleanup()
{
    base::RunLoop::main()->cancelPerforms(this);
    // Dropping the callback object also destroys the device host.
    m_externalDeviceMgr.reset();
    m_externalDeviceID.reset();
    m_deviceDictionary.clear();
    // Repeated to remove a reset that was scheduled while the host was being destroyed.
    base::RunLoop::main()->cancelPerforms(this);
}
