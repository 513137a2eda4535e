// The audio manager's state queries, read from the business layer each
// time, and the tab the join-audio window first opens on.
#include "audio/VMAudioMgr.h"

#include <vector>

#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "business/IQorUserList.h"
#include "business/ITNMeetingItem.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"

namespace {

// What the recording is told without the audio interface.
constexpr int32_t kRecordAudioStatusUnknown = 6;

// Falls back to none, so without the audio interface the join queries built on this answer as they
// do for a user who has not joined audio.
int32_t queriedAudioType()
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    return audio ? audio->GetAudioType() : VMAudioMgr::kAudioTypeNone;
}

// Null both when there is no conference context and when the context has no meeting item, so a
// caller needs just one check before using the result.
ITNMeetingItem* audioMeetingItem()
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context ? context->GetMeetingItem() : nullptr;
}

// A missing context counts as telephone audio not offered, so getCalloutType then answers 0
// without looking for the meeting item.
bool isTelephoneAudioOffered()
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context && !context->IsTelephoneAudioDisabled();
}

// The first device in use among the list: its name and id, each written
// only when it has one.
bool selectedAudioDevice(const std::vector<QorDeviceInfo_s>& devices, std::string& name, std::string& deviceId)
{
    // True means that a selected device was found, not that both strings were written. A selected
    // device with a name but an empty id sets the name and leaves the caller's deviceId as it was,
    // so callers should start from strings they can tell apart from a result.
    for (const QorDeviceInfo_s& device : devices) {
        if (!device.isSelected)
            continue;
        if (!device.deviceName.IsEmpty())
            name = device.deviceName.str();
        if (!device.deviceId.IsEmpty())
            deviceId = device.deviceId.str();
        return true;
    }
    return false;
}

} // namespace

// The type is asked for anew in each of these queries, so nothing here can go stale. With type 1,
// for example, isJoinAudio and isJoinAudioByTelephone are true and isJoinAudioByVoip is false.
bool VMAudioMgr::isJoinAudio() const { return queriedAudioType() != kAudioTypeNone; }
bool VMAudioMgr::isJoinAudioByVoip() const { return queriedAudioType() == kAudioTypeComputer; }
bool VMAudioMgr::isJoinAudioByTelephone() const { return queriedAudioType() == kAudioTypeTelephone; }

// Dialled in by the user: the service called no number.
bool VMAudioMgr::isDialIn() const
{
    // Looks at the called number alone, not at the audio type, so it can also be true for a user
    // on computer audio. That is why the two queries below pair it with isJoinAudioByTelephone.
    // Without the status object it is false, and a telephone user then counts as called out.
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    return status && status->GetCallOutNumber().IsEmpty();
}

bool VMAudioMgr::isJoinAudioByCallIn() const { return isJoinAudioByTelephone() && isDialIn(); }
bool VMAudioMgr::isJoinAudioByCallOut() const { return isJoinAudioByTelephone() && !isDialIn(); }

bool VMAudioMgr::isSelfMuted() const
{
    // Each step may be missing, and the answer is then false. False therefore means either unmuted
    // or not known, and only true is a firm statement.
    VMUserHelper* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    const QorAudioStatus_s* status = me ? me->GetAudioStatus() : nullptr;
    return status && status->isMuted;
}

bool VMAudioMgr::isSupportVoip() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    return context && !context->IsComputerAudioDisabled();
}

bool VMAudioMgr::isSupportDialIn() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    if (!context || context->IsTelephoneAudioDisabled())
        return false;
    // One number is enough: a meeting with an empty call-in number but a toll-free number still
    // supports dial-in.
    return !context->GetPhoneCallInNumber().IsEmpty() || !context->GetTollFreeNumber().IsEmpty();
}

bool VMAudioMgr::isSupportCallMe() const { return getCalloutType() != 0; }

int32_t VMAudioMgr::getCalloutType() const
{
    // The meeting item is consulted only while telephone audio is offered. Disabled telephone
    // audio, a missing item and a call-out type of 0 all end as 0, which isSupportCallMe reads as
    // not supported.
    ITNMeetingItem* item = isTelephoneAudioOffered() ? audioMeetingItem() : nullptr;
    return item ? item->GetCallOutType() : 0;
}

bool VMAudioMgr::isSupport3rdParty() const
{
    // Unlike getCalloutType, this does not depend on whether telephone audio is disabled in the
    // context.
    ITNMeetingItem* item = audioMeetingItem();
    return item && item->IsTspAudio();
}

bool VMAudioMgr::isJoin3rdPartyTele() const { return isSupport3rdParty(); }

bool VMAudioMgr::hasTelephonyUserInMeeting() const
{
    IQorConfMgrAPI* conf = VMConfHelper::getConfApi();
    IQorUserList* users = conf ? conf->GetUserList() : nullptr;
    return users && users->HasTelephonyUser();
}

int32_t VMAudioMgr::getCurrentSpeakerStatus() const
{
    std::string name;
    return getCurrentSpeakerStatusWithName(name);
}

int32_t VMAudioMgr::getCurrentMicStatus() const
{
    std::string name;
    return getCurrentMicStatusWithName(name);
}

int32_t VMAudioMgr::getCurrentSpeakerStatusWithName(std::string& name) const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // Zero is also the code of a working device, so without the audio interface
    // checkAudioVoipDeviceError finds both devices fine and reports no problem.
    if (!audio)
        return 0;
    // The name arrives in a local string first, so that an empty one does not wipe what the caller
    // passed in.
    IQorAudioAPI::QorString device;
    const int32_t status = audio->GetCurrentSpeakerStatus(device);
    if (!device.IsEmpty())
        name = device.str();
    return status;
}

int32_t VMAudioMgr::getCurrentMicStatusWithName(std::string& name) const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    if (!audio)
        return 0;
    IQorAudioAPI::QorString device;
    const int32_t status = audio->GetCurrentMicStatus(device);
    if (!device.IsEmpty())
        name = device.str();
    return status;
}

bool VMAudioMgr::getCurrentSpeakerName(std::string& name, std::string& deviceId) const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    std::vector<QorDeviceInfo_s> speakers;
    // The order of the conditions matters: the list has to be filled before it is searched, and a
    // negative result from the audio interface ends the query with both strings untouched.
    return audio && audio->GetSpeakerList(speakers) >= 0 && selectedAudioDevice(speakers, name, deviceId);
}

bool VMAudioMgr::getCurrentMicrophoneName(std::string& name, std::string& deviceId) const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    std::vector<QorDeviceInfo_s> mics;
    return audio && audio->GetMicList(mics) >= 0 && selectedAudioDevice(mics, name, deviceId);
}

bool VMAudioMgr::shouldShowOriginalSoundControl() const
{
    IQorConfContext* context = VMConfHelper::getConfContext();
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // A missing helper counts as not view-only, whereas a missing context or audio interface hides
    // the control.
    auto* helper = VPConfHelper::sharedConfHelper();
    return context && audio && context->IsOriginalSoundEnabled() && audio->IsOriginalSoundChangeable()
        && isJoinAudio() && !(helper && helper->isViewOnly());
}

bool VMAudioMgr::doesMicAlwaysUseOriginalSoundWithDeviceId(const std::string& deviceId) const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    // The empty id is refused before the comparison, because it would otherwise equal an empty id
    // from the audio interface and pass as a match.
    return audio && !deviceId.empty() && audio->GetOriginalSoundMicId().str() == deviceId;
}

int32_t VMAudioMgr::getAudioStatusForLocalRecording() const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    return audio ? audio->GetLocalRecordAudioStatus() : kRecordAudioStatusUnknown;
}

int32_t VMAudioMgr::getAudioStatusForCloudRecording() const
{
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    return audio ? audio->GetCloudRecordAudioStatus() : kRecordAudioStatusUnknown;
}

// The preferred way when the meeting offers it; else Dial In without
// computer audio; else Computer Audio, unless a paid meeting with telephone
// users already in it offers dial-in.
int32_t VMAudioMgr::getDefaultTab()
{
    // Zero is none of the tab tags, so the caller can tell that no default applies. The flag is
    // only read here, and asking twice does not use up the first time.
    if (!m_isFirstTimeShowAudioWindow)
        return 0;
    IQorAudioAPI* audio = VMConfHelper::getAudioApi();
    const bool preferVoip = audio && audio->PreferComputerAudio();
    const bool preferDialIn = audio && audio->PreferDialIn();
    const bool preferCallMe = audio && audio->PreferCallMe();
    // The preferences are tried in a fixed order: computer audio, dial-in, call-me. One that the
    // meeting does not support falls through to the next instead of ending the choice.
    if (preferVoip && isSupportVoip())
        return kTabComputerAudio;
    if (preferDialIn && isSupportDialIn())
        return kTabDialIn;
    if (preferCallMe && isSupportCallMe())
        return kTabCallMe;
    // Dial In is returned here without asking isSupportDialIn, so it is also the answer when the
    // meeting offers neither way.
    if (!isSupportVoip())
        return kTabDialIn;
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isPaidMeeting())
        return kTabComputerAudio;
    // In a paid meeting with a telephone user, a dial-in number gives 123; with no number at all
    // the result is 124, even though the telephone user is there.
    return hasTelephonyUserInMeeting() && isSupportDialIn() ? kTabDialIn : kTabComputerAudio;
}
