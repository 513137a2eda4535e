/*
 * Pins the places of the methods used for screen sharing: the share interface itself, a single
 * share source, the sink that receives share events, and the meeting context entries that go with
 * sharing. The test bodies share no state and can run in any order. Control goes both ways through
 * these tables, since requests are made through the share interface and events come back through
 * the sink, so a shift on either side would send a call to the wrong method.
 */
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IQorConfContext.h"
#include "business/IQorShareAPI.h"
#include "business/IQorShareEventSink.h"

using business::test::expectSlots;

namespace {

// Every operation of the share interface, at the place the business layer
// calls it: the setting type and the sink first, then sending, the received
// sources, rendering, computer sound and remote control.
TEST(ShareInterfacesTest, ShareInterfaceSlots)
{
    // Each row carries its own number, so the order of rows is not the order of places:
    // SetRetinaShare is 46 although it is listed between 3 and 4. The 60 rows cover 2 to 10, 15 to
    // 44, 46, 51, 93 to 106 and 115 to 119. The places between these runs have to stay filled,
    // because the remote control and computer sound entries count on them. Taking out one entry at
    // 60, for example, would move IsControlRequestAccepted from 93 to 92 and fail every row
    // numbered above it as well.
    expectSlots({
        BUSINESS_SLOT(IQorShareAPI, SetEventSink, 2),
        BUSINESS_SLOT(IQorShareAPI, SetShareSettingType, 3),
        BUSINESS_SLOT(IQorShareAPI, SetRetinaShare, 46),
        BUSINESS_SLOT(IQorShareAPI, GetShareSettingType, 4),
        BUSINESS_SLOT(IQorShareAPI, GetShareStatus, 5),
        BUSINESS_SLOT(IQorShareAPI, IsSenderSupportAnnotation, 6),
        BUSINESS_SLOT(IQorShareAPI, GetLastError, 7),
        BUSINESS_SLOT(IQorShareAPI, StartShare, 8),
        BUSINESS_SLOT(IQorShareAPI, StopShare, 9),
        BUSINESS_SLOT(IQorShareAPI, SetCaptureTarget, 10),
        BUSINESS_SLOT(IQorShareAPI, GetSharingUserId, 15),
        BUSINESS_SLOT(IQorShareAPI, GetCaptureFilterGate, 16),
        BUSINESS_SLOT(IQorShareAPI, IsSingleShareDisplay, 17),
        BUSINESS_SLOT(IQorShareAPI, GetMyShareRemoteControlStatus, 18),
        BUSINESS_SLOT(IQorShareAPI, GetShareContentSize, 19),
        BUSINESS_SLOT(IQorShareAPI, IsReceivingShare, 20),
        BUSINESS_SLOT(IQorShareAPI, GetShareSourceAt, 21),
        BUSINESS_SLOT(IQorShareAPI, GetShareSourceByUserId, 22),
        BUSINESS_SLOT(IQorShareAPI, FilterWindowFromCapture, 23),
        BUSINESS_SLOT(IQorShareAPI, PrepareDirectShare, 24),
        BUSINESS_SLOT(IQorShareAPI, SetAutoShareController, 25),
        BUSINESS_SLOT(IQorShareAPI, SetRenderViewFocus, 26),
        BUSINESS_SLOT(IQorShareAPI, Subscribe, 27),
        BUSINESS_SLOT(IQorShareAPI, IsSourceOneSubscription, 28),
        BUSINESS_SLOT(IQorShareAPI, SetFrameRateLevel, 29),
        BUSINESS_SLOT(IQorShareAPI, DestroyRender, 30),
        BUSINESS_SLOT(IQorShareAPI, SetViewSize, 31),
        BUSINESS_SLOT(IQorShareAPI, ExcludeOwnWindowsFromCapture, 32),
        BUSINESS_SLOT(IQorShareAPI, SetVisibleContent, 33),
        BUSINESS_SLOT(IQorShareAPI, SetViewMode, 34),
        BUSINESS_SLOT(IQorShareAPI, NotifyRemoteControlEnded, 35),
        BUSINESS_SLOT(IQorShareAPI, NotifyRemoteControlStarted, 36),
        BUSINESS_SLOT(IQorShareAPI, EnableVideoShare, 37),
        BUSINESS_SLOT(IQorShareAPI, PauseShare, 38),
        BUSINESS_SLOT(IQorShareAPI, ResumeShare, 39),
        BUSINESS_SLOT(IQorShareAPI, IsVideoShareEnabled, 40),
        BUSINESS_SLOT(IQorShareAPI, StartPureComputerAudioShare, 41),
        BUSINESS_SLOT(IQorShareAPI, StopPureComputerAudioShare, 42),
        BUSINESS_SLOT(IQorShareAPI, RequestStopPureComputerAudioShare, 43),
        BUSINESS_SLOT(IQorShareAPI, SendRemoteControlInput, 44),
        BUSINESS_SLOT(IQorShareAPI, IsSharePaused, 51),
        BUSINESS_SLOT(IQorShareAPI, IsControlRequestAccepted, 93),
        BUSINESS_SLOT(IQorShareAPI, SetAutoAcceptRemoteControl, 94),
        BUSINESS_SLOT(IQorShareAPI, IsAutoAcceptRemoteControl, 95),
        BUSINESS_SLOT(IQorShareAPI, ConfigureRenderForRemoteControl, 96),
        BUSINESS_SLOT(IQorShareAPI, EndRemoteControlInput, 97),
        BUSINESS_SLOT(IQorShareAPI, IsSomeoneControllingMyShare, 98),
        BUSINESS_SLOT(IQorShareAPI, IsRemoteController, 99),
        BUSINESS_SLOT(IQorShareAPI, RequestRemoteControl, 100),
        BUSINESS_SLOT(IQorShareAPI, DeclineRemoteControlRequest, 101),
        BUSINESS_SLOT(IQorShareAPI, AssignRemoteControlPrivilege, 102),
        BUSINESS_SLOT(IQorShareAPI, GrabRemoteControl, 103),
        BUSINESS_SLOT(IQorShareAPI, HasRemoteControlPrivilege, 104),
        BUSINESS_SLOT(IQorShareAPI, IsSomeoneControlling, 105),
        BUSINESS_SLOT(IQorShareAPI, IsUserControlling, 106),
        BUSINESS_SLOT(IQorShareAPI, IsSendingComputerAudio, 115),
        BUSINESS_SLOT(IQorShareAPI, IsReceivingComputerAudio, 116),
        BUSINESS_SLOT(IQorShareAPI, GetPureComputerAudioSharingUserId, 117),
        BUSINESS_SLOT(IQorShareAPI, IsAttendeeAnnotateLocked, 118),
        BUSINESS_SLOT(IQorShareAPI, SetAttendeeAnnotateLocked, 119),
    });
}

// A share source is a separate interface with its own count, so its place 2 has nothing to do with
// place 2 of the share interface.
TEST(ShareInterfacesTest, ShareSourceSlots)
{
    // The run from 2 to 6 is followed by a jump to 16. The nine entries from 7 to 15 are not named
    // here but still hold IsReceivingFromSource in position, so deleting one of them breaks the
    // last row while the first five keep passing.
    expectSlots({
        BUSINESS_SLOT(IQorShareSource, GetUserId, 2),
        BUSINESS_SLOT(IQorShareSource, GetSharingType, 3),
        BUSINESS_SLOT(IQorShareSource, GetRemoteControlPrivilegeHolder, 4),
        BUSINESS_SLOT(IQorShareSource, GetContentState, 5),
        BUSINESS_SLOT(IQorShareSource, IsCursorFollowSupported, 6),
        BUSINESS_SLOT(IQorShareSource, IsReceivingFromSource, 16),
    });
}

// The sink's 32 entries: the two destructor entries, then the events.
TEST(ShareInterfacesTest, ShareEventSinkSlots)
{
    // The 30 events fill 2 to 31 without a gap, which together with the two destructor entries
    // gives 32. OnShareEventUnused keeps place 16 occupied: without it, OnNewShareSourceStarted
    // would drop from 17 to 16 and the events after it would each arrive one handler too early. A
    // new event can go behind OnStopViewPureComputerAudio without disturbing these rows; anywhere
    // earlier it shifts the rest.
    expectSlots({
        BUSINESS_SLOT(IQorShareEventSink, OnShareSettingTypeChanged, 2),
        BUSINESS_SLOT(IQorShareEventSink, OnActiveShareSourceChanged, 3),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceContentSizeChanged, 4),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceSendStatusChanged, 5),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceContentTypeChanged, 6),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceRemoteControlSupportPropertyChanged, 7),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceAnnotationSupportPropertyChanged, 8),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceAudioSharingPropertyChanged, 9),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceVideoSharingPropertyChanged, 10),
        BUSINESS_SLOT(IQorShareEventSink, OnStartSendShare, 11),
        BUSINESS_SLOT(IQorShareEventSink, OnStopSendShare, 12),
        BUSINESS_SLOT(IQorShareEventSink, OnShareCapturerStatusChanged, 13),
        BUSINESS_SLOT(IQorShareEventSink, OnShareCaptureWindowChanged, 14),
        BUSINESS_SLOT(IQorShareEventSink, OnCableShareDeviceTrustChanged, 15),
        BUSINESS_SLOT(IQorShareEventSink, OnShareEventUnused, 16),
        BUSINESS_SLOT(IQorShareEventSink, OnNewShareSourceStarted, 17),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceStopped, 18),
        BUSINESS_SLOT(IQorShareEventSink, OnShareSourceContentReceived, 19),
        BUSINESS_SLOT(IQorShareEventSink, OnRemoteControlRequestReceived, 20),
        BUSINESS_SLOT(IQorShareEventSink, OnRemoteControlPrivilegeChanged, 21),
        BUSINESS_SLOT(IQorShareEventSink, OnRemoteControllingStatusChanged, 22),
        BUSINESS_SLOT(IQorShareEventSink, OnDeclineRemoteControlResponseReceived, 23),
        BUSINESS_SLOT(IQorShareEventSink, OnGotRemoteControlPrivilege, 24),
        BUSINESS_SLOT(IQorShareEventSink, OnLostRemoteControlPrivilege, 25),
        BUSINESS_SLOT(IQorShareEventSink, OnEnterRemoteControllingStatus, 26),
        BUSINESS_SLOT(IQorShareEventSink, OnLeaveRemoteControllingStatus, 27),
        BUSINESS_SLOT(IQorShareEventSink, OnStartSendPureComputerAudio, 28),
        BUSINESS_SLOT(IQorShareEventSink, OnStopSendPureComputerAudio, 29),
        BUSINESS_SLOT(IQorShareEventSink, OnStartViewPureComputerAudio, 30),
        BUSINESS_SLOT(IQorShareEventSink, OnStopViewPureComputerAudio, 31),
    });
}

// The meeting context's share flags, in their order.
TEST(ShareInterfacesTest, MeetingContextShareFlagSlots)
{
    // The entries lie in separate stretches of a large interface: 140 to 144, then 219, 227, 228
    // and 232 to 234. The recording tests pin 220 to 225 of the same interface, so
    // IsWhiteboardShareDisabled at 219 directly precedes their first row. An entry inserted at 200
    // would leave the first five rows passing, but would move the other six here and all the
    // IQorConfContext rows there by one.
    expectSlots({
        BUSINESS_SLOT(IQorConfContext, IsScreenShareDisabled, 140),
        BUSINESS_SLOT(IQorConfContext, CanShareCamera, 141),
        BUSINESS_SLOT(IQorConfContext, CanShareComputerAudioOnly, 142),
        BUSINESS_SLOT(IQorConfContext, CanShareFrame, 143),
        BUSINESS_SLOT(IQorConfContext, IsMultiShareDisabled, 144),
        BUSINESS_SLOT(IQorConfContext, IsWhiteboardShareDisabled, 219),
        BUSINESS_SLOT(IQorConfContext, IsRemoteSupportEnabled, 227),
        BUSINESS_SLOT(IQorConfContext, GetLatestCastrelVersion, 228),
        BUSINESS_SLOT(IQorConfContext, IsAnnotationOff, 232),
        BUSINESS_SLOT(IQorConfContext, GetConfOptions, 233),
        BUSINESS_SLOT(IQorConfContext, GetAccountRole, 234),
    });
}

} // namespace
