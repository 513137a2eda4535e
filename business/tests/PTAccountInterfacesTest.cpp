// Slots and record layouts of the sign-in, account, call and meeting
// operations of the pre-meeting application interface.
#include <gtest/gtest.h>

#include "SlotTestSupport.h"
#include "business/IAlternativeHostSupport.h"
#include "business/ILarkspanCountryEntry.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "business/ITTNPTUserProfile.h"

using business::test::expectFieldsInOrder;
using business::test::expectSlots;

// Only a sample of the interface is listed, with gaps between the entries. A method added or
// removed inside a gap still shows, because it shifts the next entry: one removed between 17 and
// 44 would put IsCallOutInProgress at 43. Two methods swapped within a gap, or anything added
// after 167, would pass.
TEST(PTAccountInterfacesTest, PrimarySlots)
{
    expectSlots({
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, PingWeb, 1),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, HasVelaIM, 17),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsCallOutInProgress, 44),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, LoginFacebookWithUserIDAndToken, 52),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, Logout, 56),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetPTLoginType, 64),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, LoginGoogleWithToken, 70),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, LoginVelaWithEmail, 75),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetSavedVelaUser, 77),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsAuthenticating, 83),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, ShowSettingDialog, 93),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, SendFeedback, 99),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetVersionString, 104),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, LaunchCallForWebStart, 114),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, UserInputUsernamePasswordForProxy, 123),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, GetTrackingFieldInfo, 135),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, IsSpecifiedDomainsMeetingOn, 148),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, SetLanguageID, 152),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, QuerySSOVanityURL, 162),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, AnswerCertEvent, 164),
        BUSINESS_SLOT(ITNPTAppPrimaryAPI, NotifyWebSipStatus, 167),
    });
}

// Seven more interfaces are sampled besides the meeting operations, each counted from its own 0. A
// single late entry covers a long stretch: SendPairingCode at 173 holds only while exactly 173
// slots come before it in IQorConfMgrAPI.
TEST(PTAccountInterfacesTest, MeetingAndAccountSlots)
{
    expectSlots({
        BUSINESS_SLOT(ITNPTAppMeetingAPI, GetCallStatus, 0),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, InviteToVideoCall, 5),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, HangupScreenShare, 14),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, StartGroupVideoCallByJIDs, 16),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, InviteBuddiesToConfByJIDs, 19),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, CleanUpAllCalls, 21),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, JoinMeeting, 26),
        BUSINESS_SLOT(ITNPTAppMeetingAPI, GetCurrentMeetingID, 30),
        BUSINESS_SLOT(ITNPTAppAccountAPI, RequestLSCountryInfo, 7),
        BUSINESS_SLOT(ITNPTAppAccountAPI, LoginLarkspan, 9),
        BUSINESS_SLOT(ITNPTAppAccountAPI, GetLSLastLoginError, 15),
        BUSINESS_SLOT(ITNPTAppAccountAPI, GetQuilloState, 23),
        BUSINESS_SLOT(ITNPTAppAccountAPI, SwitchMeeting, 27),
        BUSINESS_SLOT(ITNPTAppAccountAPI, JoinFromIconTray, 34),
        BUSINESS_SLOT(ITNPTAppAccountAPI, GetClientGUID, 39),
        BUSINESS_SLOT(ITNPTRealNameAuthHelper, RegisterPhoneNum, 0),
        BUSINESS_SLOT(ITNPTRealNameAuthHelper, VerifyPhoneNum, 2),
        BUSINESS_SLOT(IQorConfMgrAPI, SendPairingCode, 173),
        BUSINESS_SLOT(ITNMeetingItem, SetJoinUserName, 55),
        BUSINESS_SLOT(ITNMeetingItem, GetCalloutType, 133),
        BUSINESS_SLOT(ITTNPTUserProfile, GetPresenceToken, 1),
        BUSINESS_SLOT(ITTNPTUserProfile, GetUserOptions, 46),
        BUSINESS_SLOT(ITTNPTUserProfile, GetUpgradeLink, 99),
        BUSINESS_SLOT(ILarkspanCountryEntry, GetDialCode, 1),
        BUSINESS_SLOT(IAlternativeHostSupport, IsSupportAlternativeHost, 0),
    });
}

// The records are created const and without an initialiser, so each type has to supply its own
// defaults for this test to compile.
TEST(PTAccountInterfacesTest, RecordLayouts)
{
    const GoogleToken_s token;
    // The generically named value sits between extra1 and extra2, so the three extra fields are
    // not adjacent.
    expectFieldsInOrder({ BUSINESS_FIELD(token, accessToken), BUSINESS_FIELD(token, refreshToken),
                          BUSINESS_FIELD(token, extra1), BUSINESS_FIELD(token, value), BUSINESS_FIELD(token, extra2),
                          BUSINESS_FIELD(token, extra3) });
    const LarkspanLogin_s login;
    expectFieldsInOrder({ BUSINESS_FIELD(login, kind), BUSINESS_FIELD(login, phoneNumber),
                          BUSINESS_FIELD(login, extension), BUSINESS_FIELD(login, country), BUSINESS_FIELD(login, email),
                          BUSINESS_FIELD(login, password), BUSINESS_FIELD(login, remember) });
    // A sign-in that sets no country goes out as "US". Clearing this default would leave the
    // layout intact, which is why it is compared by value.
    EXPECT_EQ(login.country, Qor::CStringT<char>("US"));
    const JoinMeetingRequest_s join;
    // This request starts with userName and then meetingNumber, while SwitchMeeting_s below has
    // them the other way round. Filling either one by position from the other would exchange the
    // two.
    expectFieldsInOrder({ BUSINESS_FIELD(join, userName), BUSINESS_FIELD(join, meetingNumber),
                          BUSINESS_FIELD(join, text1), BUSINESS_FIELD(join, value1), BUSINESS_FIELD(join, value2),
                          BUSINESS_FIELD(join, text2), BUSINESS_FIELD(join, value3), BUSINESS_FIELD(join, text3),
                          BUSINESS_FIELD(join, directShare) });
    const SwitchMeeting_s switching;
    expectFieldsInOrder({ BUSINESS_FIELD(switching, meetingNumber), BUSINESS_FIELD(switching, userName),
                          BUSINESS_FIELD(switching, password) });
    const WebSipStatus_s sip;
    // The account fields come first, from userName to proxy, and the registration result follows
    // from status on, with protocol placed before registrationExpiry.
    expectFieldsInOrder({ BUSINESS_FIELD(sip, userName), BUSINESS_FIELD(sip, domain), BUSINESS_FIELD(sip, password),
                          BUSINESS_FIELD(sip, authName), BUSINESS_FIELD(sip, registrarAddress),
                          BUSINESS_FIELD(sip, proxy), BUSINESS_FIELD(sip, status), BUSINESS_FIELD(sip, respCode),
                          BUSINESS_FIELD(sip, respDescription), BUSINESS_FIELD(sip, protocol),
                          BUSINESS_FIELD(sip, registrationExpiry) });
    const WebSipValue_s<int32_t> flagged;
    // Only the int32_t form of the template is checked. The flag comes ahead of the value, so a
    // reader can tell an unset number from a real 0.
    expectFieldsInOrder({ BUSINESS_FIELD(flagged, isSet), BUSINESS_FIELD(flagged, value) });
    const UpgradeInfo_s upgrade;
    expectFieldsInOrder({ BUSINESS_FIELD(upgrade, isShowUpgradeLink), BUSINESS_FIELD(upgrade, linkKey),
                          BUSINESS_FIELD(upgrade, contactName), BUSINESS_FIELD(upgrade, contactEmail) });
}
