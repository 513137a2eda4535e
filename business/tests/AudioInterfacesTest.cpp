// The operations the meeting's audio controls call, at their slots.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUserList.h"
#include "business/ITNMeetingItem.h"

using business::test::expectSlots;

namespace {

// Slots 3 to 15 are checked without a gap, then 71 and 72 for the results of muting oneself. A
// virtual operation added, removed or moved ahead of one of these shifts its slot and fails the
// test.
TEST(AudioInterfacesTest, JoiningMutingAndPreferenceSlots)
{
    // An entry gives the interface, the operation and the slot expected for it. The number is
    // written out by hand, so it does not follow along when the interface is edited.
    expectSlots({
        BUSINESS_SLOT(IQorAudioAPI, ConnectComputerAudio, 3),
        BUSINESS_SLOT(IQorAudioAPI, IsAutoJoinComputerAudio, 4),
        BUSINESS_SLOT(IQorAudioAPI, SetAutoJoinComputerAudio, 5),
        BUSINESS_SLOT(IQorAudioAPI, IsMuteOnEntry, 6),
        BUSINESS_SLOT(IQorAudioAPI, SetMuteOnEntry, 7),
        BUSINESS_SLOT(IQorAudioAPI, PreferComputerAudio, 8),
        BUSINESS_SLOT(IQorAudioAPI, PreferDialIn, 9),
        BUSINESS_SLOT(IQorAudioAPI, PreferCallMe, 10),
        BUSINESS_SLOT(IQorAudioAPI, GetCurrentSpeakerStatus, 11),
        BUSINESS_SLOT(IQorAudioAPI, GetCurrentMicStatus, 12),
        BUSINESS_SLOT(IQorAudioAPI, IsOriginalSoundChangeable, 13),
        BUSINESS_SLOT(IQorAudioAPI, GetLocalRecordAudioStatus, 14),
        BUSINESS_SLOT(IQorAudioAPI, GetCloudRecordAudioStatus, 15),
        BUSINESS_SLOT(IQorAudioAPI, GetSelfMuteResult, 71),
        BUSINESS_SLOT(IQorAudioAPI, GetSelfUnmuteResult, 72),
    });
}

// The options are spread over five interfaces, and slots count separately in each: 3 is
// GetCallOutNumber in IQorConfStatus and ConnectComputerAudio in IQorAudioAPI.
TEST(AudioInterfacesTest, MeetingAudioOptionSlots)
{
    expectSlots({
        BUSINESS_SLOT(IQorConfMgrAPI, IsUnmuteSelfDisallowed, 59),
        BUSINESS_SLOT(IQorConfMgrAPI, IsPlayChimeOn, 62),
        BUSINESS_SLOT(IQorConfMgrAPI, SetPlayChime, 63),
        BUSINESS_SLOT(IQorConfContext, IsComputerAudioDisabled, 6),
        BUSINESS_SLOT(IQorConfContext, IsTelephoneAudioDisabled, 7),
        BUSINESS_SLOT(IQorConfContext, IsOriginalSoundEnabled, 8),
        BUSINESS_SLOT(IQorConfStatus, GetCallOutNumber, 3),
        BUSINESS_SLOT(IQorConfStatus, IsStatusTipSuppressed, 4),
        BUSINESS_SLOT(IQorUserList, HasTelephonyUser, 2),
        BUSINESS_SLOT(ITNMeetingItem, GetCallOutType, 66),
        BUSINESS_SLOT(ITNMeetingItem, IsTspAudio, 67),
    });
}

} // namespace

namespace {

// Goes on in IQorAudioAPI with slots 17 to 27; slot 16 is checked in neither list. Sharing
// computer audio is asked of IQorShareAPI instead, at slot 48.
TEST(AudioInterfacesTest, AudioTestAndShareDeviceSlots)
{
    expectSlots({
        BUSINESS_SLOT(IQorAudioAPI, SelectSpeaker, 17),
        BUSINESS_SLOT(IQorAudioAPI, SelectMic, 18),
        BUSINESS_SLOT(IQorAudioAPI, PlayTestRingtone, 19),
        BUSINESS_SLOT(IQorAudioAPI, StopTestSound, 20),
        BUSINESS_SLOT(IQorAudioAPI, SetMicTestIdle, 21),
        BUSINESS_SLOT(IQorAudioAPI, StartMicTestRecording, 22),
        BUSINESS_SLOT(IQorAudioAPI, StopMicTestRecording, 23),
        BUSINESS_SLOT(IQorAudioAPI, PlayMicTestRecording, 24),
        BUSINESS_SLOT(IQorAudioAPI, SetOriginalSoundChangeable, 25),
        BUSINESS_SLOT(IQorAudioAPI, GetSpeakerCount, 26),
        BUSINESS_SLOT(IQorAudioAPI, IsAudioShareDeviceInstalled, 27),
        BUSINESS_SLOT(IQorShareAPI, IsComputerAudioShareEnabled, 48),
    });
}

} // namespace
