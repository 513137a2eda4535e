// Slots and record layouts of the meeting, profile and instant-messaging
// operations that the pre-meeting adapters call.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITTNIMMessage.h"
#include "business/ITTNIMSession.h"
#include "business/ITTNPTUserProfile.h"
#include "business/InvitationItem.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

// Each row gives an interface, one of its methods and the zero-based place that method must hold
// in the interface's table of virtual functions. Compiled callers reach a virtual method by that
// place, so a shifted method can still build and yet run a different operation.
TEST(PTMeetingInterfacesTest, ApplicationSlots)
{
    // Numbering restarts for each interface, so the two groups are independent. A jump in the
    // numbers means other entries stand between: StartScheduleConfirm is 32 and
    // SendDirectShareRequest is 35, so places 33 and 34 must stay occupied for the later rows to
    // hold.
    expectSlots({
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, NavigateVendorURL, 100),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetEmailInvitationBody, 101),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetEmailInvitationTitle, 102),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetJoinURL, 103),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, RefreshCalendarConfig, 172),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetPrivacyConsent, 175),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsFileTransferDisabled, 176),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetLatestVersionPackageSha256, 177),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, StartMeeting, 31),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, StartScheduleConfirm, 32),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, SendDirectShareRequest, 35),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, GetPresentationStatus, 36),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, GetDirectShareRoomName, 37),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, OpenMeetingLink, 38),
    });
}

TEST(PTMeetingInterfacesTest, MeetingHelperSlots)
{
    // A virtual function inserted in the middle moves those declared after it. One added right
    // after GetMeetingItemByNO at 4 would push CheckCloseUpcomingMeeting from 6 to 7 and fail the
    // rows from there on, while GetMeetingCount at 0 would still pass.
    expectSlots({
        BUSINESS_SLOT(ITNPTMeetingHelper, GetMeetingCount, 0),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetMeetingItemByNO, 4),
        BUSINESS_SLOT(ITNPTMeetingHelper, CheckCloseUpcomingMeeting, 6),
        BUSINESS_SLOT(ITNPTMeetingHelper, UpdateMeeting, 10),
        BUSINESS_SLOT(ITNPTMeetingHelper, DeleteMeeting, 14),
        BUSINESS_SLOT(ITNPTMeetingHelper, ListMeetingHistory, 21),
        BUSINESS_SLOT(ITNPTMeetingHelper, AppendVPKToURL, 23),
        BUSINESS_SLOT(ITNPTMeetingHelper, ListGoogleCalendar, 24),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetGoogleCalendarEvents, 25),
        BUSINESS_SLOT(ITNPTMeetingHelper, ListOutlookCalendar, 26),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetOutlookCalendarEvents, 27),
        BUSINESS_SLOT(ITNPTMeetingHelper, ModifyPersonalMeetingID, 34),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetPMIMeetingNumber, 37),
        BUSINESS_SLOT(ITNPTMeetingHelper, DeleteHistory, 43),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetHistoryByID, 49),
        BUSINESS_SLOT(ITNPTMeetingHelper, SetL10String, 53),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetRoomDevicesForCurrentMeeting, 63),
        BUSINESS_SLOT(ITNPTMeetingHelper, GetCallingRoomDeviceStatus, 67),
    });
}

TEST(PTMeetingInterfacesTest, MeetingItemSlots)
{
    // A setter's place can't be worked out from its getter's. SetMeetingTopic and GetMeetingTopic
    // are 17 apart (2 and 19), SetStartTime and GetStartTime 18 (11 and 29), SetToken and GetToken
    // 19 (13 and 32), and GetExtendMeetingOption at 98 even comes before its setter at 110. The
    // recording tests pin one more entry of this interface, GetMeetingType at 202.
    expectSlots({
        BUSINESS_SLOT(ITNMeetingItem, SetMeetingTopic, 2),
        BUSINESS_SLOT(ITNMeetingItem, SetStartTime, 11),
        BUSINESS_SLOT(ITNMeetingItem, SetToken, 13),
        BUSINESS_SLOT(ITNMeetingItem, AddAttendeeInfo, 16),
        BUSINESS_SLOT(ITNMeetingItem, GetMeetingTopic, 19),
        BUSINESS_SLOT(ITNMeetingItem, GetStartTime, 29),
        BUSINESS_SLOT(ITNMeetingItem, GetToken, 32),
        BUSINESS_SLOT(ITNMeetingItem, GetGoogleCalendarUrl, 46),
        BUSINESS_SLOT(ITNMeetingItem, GetInviteEmailContentWithTime, 54),
        BUSINESS_SLOT(ITNMeetingItem, GetTimeZone, 73),
        BUSINESS_SLOT(ITNMeetingItem, IsWebinarMeeting, 93),
        BUSINESS_SLOT(ITNMeetingItem, GetExtendMeetingOption, 98),
        BUSINESS_SLOT(ITNMeetingItem, SetExtendMeetingOption, 110),
        BUSINESS_SLOT(ITNMeetingItem, SetInviteEmailSubject, 124),
        BUSINESS_SLOT(ITNMeetingItem, GetConfPassword, 149),
        BUSINESS_SLOT(ITNMeetingItem, SetAlternativeHosts, 161),
        BUSINESS_SLOT(ITNMeetingItem, SetTrackingFields, 170),
        BUSINESS_SLOT(ITNMeetingItem, IsEnableMuteOnEntry, 191),
        BUSINESS_SLOT(ITNMeetingItem, GetAvailableDialinCountries, 198),
    });
}

TEST(PTMeetingInterfacesTest, UserProfileSlots)
{
    // The phone tests pin GetWebSipConfig of this same interface at 3, so a change to
    // ITTNPTUserProfile has to satisfy both tables.
    expectSlots({
        BUSINESS_SLOT(ITTNPTUserProfile, CanAccessGoogleCalendar, 6),
        BUSINESS_SLOT(ITTNPTUserProfile, GetUserName, 23),
        BUSINESS_SLOT(ITTNPTUserProfile, GetLoginType, 32),
        BUSINESS_SLOT(ITTNPTUserProfile, IsPSTNDisable, 40),
        BUSINESS_SLOT(ITTNPTUserProfile, GetRandomPassWord, 60),
        BUSINESS_SLOT(ITTNPTUserProfile, TrackingFieldAt, 78),
        BUSINESS_SLOT(ITTNPTUserProfile, GetAvailableDialinCountry, 88),
        BUSINESS_SLOT(ITTNPTUserProfile, GetDefaultEnableClientMeetingReminder, 96),
        BUSINESS_SLOT(ITTNPTUserProfile, IsH323Enable, 103),
    });
}

TEST(PTMeetingInterfacesTest, InstantMessagingSlots)
{
    // Sessions and messages are separate interfaces, each counted from 0.
    expectSlots({
        BUSINESS_SLOT(ITTNIMSession, GetSessionName, 0),
        BUSINESS_SLOT(ITTNIMSession, GetUnreadMessageCount, 3),
        BUSINESS_SLOT(ITTNIMMessage, GetFromScreenName, 1),
        BUSINESS_SLOT(ITTNIMMessage, GetMessageTime, 4),
        BUSINESS_SLOT(ITTNIMMessage, SetMessageTime, 10),
        BUSINESS_SLOT(ITTNIMMessage, IsOfflineMessage, 12),
    });
}

// Field order is part of the contract here: swapping two members of the same type would still
// compile, but code built with the other order would read one as the other.
TEST(PTMeetingInterfacesTest, RecordLayouts)
{
    // A const object without an initializer compiles only if its type supplies its own defaults,
    // through a constructor or member initializers. The records below rely on the same rule.
    const TrackingField_s field;
    expectFieldsInOrder({ BUSINESS_FIELD(field, id), BUSINESS_FIELD(field, trackingField),
                          BUSINESS_FIELD(field, trackingValue), BUSINESS_FIELD(field, mtValue),
                          BUSINESS_FIELD(field, required) });
    const DialinCountry_s countries;
    expectFieldsInOrder({ BUSINESS_FIELD(countries, hash), BUSINESS_FIELD(countries, includedTollfree),
                          BUSINESS_FIELD(countries, selectedCountries), BUSINESS_FIELD(countries, allCountries) });
    const roomdevice_s device;
    expectFieldsInOrder({ BUSINESS_FIELD(device, name), BUSINESS_FIELD(device, ip), BUSINESS_FIELD(device, e164num),
                          BUSINESS_FIELD(device, type), BUSINESS_FIELD(device, encrypt) });
    // These two defaults are not zero, so a record that was merely zero-filled would fail here.
    EXPECT_EQ(device.type, 1);
    EXPECT_EQ(device.encrypt, 2);
    const InvitationItem invitation;
    // The three text fields are not adjacent: senderUserName stands between text2 and text3, and
    // grouping them would break the order.
    expectFieldsInOrder({
        BUSINESS_FIELD(invitation, senderJID), BUSINESS_FIELD(invitation, receiverJID),
        BUSINESS_FIELD(invitation, meetingID), BUSINESS_FIELD(invitation, password),
        BUSINESS_FIELD(invitation, meetingOption), BUSINESS_FIELD(invitation, meetingNumber),
        BUSINESS_FIELD(invitation, callFlags), BUSINESS_FIELD(invitation, text1), BUSINESS_FIELD(invitation, text2),
        BUSINESS_FIELD(invitation, senderUserName), BUSINESS_FIELD(invitation, text3),
        BUSINESS_FIELD(invitation, number), BUSINESS_FIELD(invitation, values), BUSINESS_FIELD(invitation, time),
    });
}
