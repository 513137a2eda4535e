// The helper adapter over the pre-meeting application interface: sign-in,
// account, calls and meetings, on the simulated business layer.
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "base/Locale.h"
#include "business/IAlternativeHostSupport.h"
#include "business/ILarkspanCountryEntry.h"
#include "business/IQorConfMgrAPI.h"
#include "business/ITNMeetingItem.h"
#include "business/ITNPTAppAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITNPTRealNameAuthHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "core/adapters/VMUserServiceAdapter.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "phone/VMSIPConfiguration.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/Time.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Primary = ITNPTAppPrimaryAPI;
using Meeting = ITNPTAppMeetingAPI;
using Account = ITNPTAppAccountAPI;

// A Larkspan country of the partner edition.
class LarkspanCountryEntry final : public ILarkspanCountryEntry {
public:
    // The texts are copied into members because the two getters return references. An entry must
    // therefore outlive whoever holds a pointer to it; the country test keeps its entries on the
    // stack for its whole run.
    LarkspanCountryEntry(const char* code, const char* dial)
        : m_code(code)
        , m_dial(dial)
    {
    }
    const QorString& GetCountryCode() override { return m_code; }
    const QorString& GetDialCode() override { return m_dial; }

private:
    QorString m_code;
    QorString m_dial;
};

// The tests work on the shared helper instance, not on one of their own. What differs between them
// is the state of the simulated application, set through ptApp() and confApp(), and the call log
// read through calls().
class VPPTAppHelperAdapterTest : public PreMeetingTest {
protected:
    VPPTAppHelperAdapter& adapter() { return *VPPTAppInterfaceAdapter::sharedPTAppHelperInstance(); }
};

TEST_F(VPPTAppHelperAdapterTest, SignInRequestsPassTheirArgumentsOrNothing)
{
    // The answer 7 separates a request that reached the layer from one the adapter turned down,
    // which gives 0.
    ptApp().setAnswer(&Primary::LoginVelaWithEmail, int32_t { 7 });
    EXPECT_EQ(adapter().LoginVelaWithEmail("a@x", "", true), 0);
    EXPECT_EQ(adapter().LoginVelaWithEmail("", "pw", true), 0);
    EXPECT_EQ(calls().count(&Primary::LoginVelaWithEmail), 0u);
    EXPECT_EQ(adapter().LoginVelaWithEmail("a@x", "pw", true), 7);
    EXPECT_EQ(calls().last(&Primary::LoginVelaWithEmail).arguments, std::tuple(QorString("a@x"), QorString("pw"), true));

    // Only the token is required here. A missing user ID is sent as an empty text, and the adapter
    // itself adds 3600 and 0 as the last two arguments. With an empty token nothing is sent, so
    // the count below stays at the one call made here.
    adapter().loginFacebookWithUserIDAndToken({}, "t");
    EXPECT_EQ(calls().last(&Primary::LoginFacebookWithUserIDAndToken).arguments,
              std::tuple(QorString(""), QorString("t"), 3600, 0));
    EXPECT_EQ(adapter().loginFacebookWithUserIDAndToken("u", ""), 0);
    EXPECT_EQ(calls().count(&Primary::LoginFacebookWithUserIDAndToken), 1u);

    // One of the two tokens is enough: an empty access token still goes out beside a refresh
    // token. The request is refused only when both are empty.
    adapter().LoginGoogleWithAccessToken("", "r");
    const GoogleToken_s token = calls().last(&Primary::LoginGoogleWithToken).arg<0>();
    EXPECT_EQ(token.accessToken, QorString(""));
    EXPECT_EQ(token.refreshToken, QorString("r"));
    EXPECT_EQ(adapter().LoginGoogleWithAccessToken("", ""), 0);
    EXPECT_EQ(calls().count(&Primary::LoginGoogleWithToken), 1u);

    EXPECT_EQ(adapter().LoginGoogleWithAuthCode("", true), 0);
    // The flag crosses into the layer as a number, so true arrives as 1.
    adapter().LoginGoogleWithAuthCode("c", true);
    EXPECT_EQ(calls().last(&Primary::LoginGoogleWithAuthCode).arguments, std::tuple(QorString("c"), 1));
    // The adapter adds 102 as the second argument. It is the same code for which isLogin() answers
    // false in the sign-in type test below.
    adapter().logout(3);
    EXPECT_EQ(calls().last(&Primary::Logout).arguments, std::tuple(3, 102));
}

// Screen sharing and video share one slot and differ in the last argument: 2 and 1 for a single
// person, 4 and 3 for a group. Exchanging these numbers would still compile and would start the
// wrong kind of call.
TEST_F(VPPTAppHelperAdapterTest, CallsAndInvitationsUseTheirSlotsAndKinds)
{
    adapter().inviteToScreenShareByJID("j@x", "tpl");
    EXPECT_EQ(calls().last(&Meeting::InviteToVideoCallByJID).arguments, std::tuple(QorString("j@x"), QorString("tpl"), 2));
    adapter().inviteToVideoCallByJID("j@x", "tpl");
    EXPECT_EQ(calls().last(&Meeting::InviteToVideoCallByJID).arg<2>(), 1);

    adapter().startGroupShareCallByJIDs({ "j1", "j2" }, {}, "tpl");
    EXPECT_EQ(calls().last(&Meeting::StartGroupVideoCallByJIDs).arguments,
              std::tuple(std::vector<QorString> { "j1", "j2" }, std::vector<QorString> {}, QorString("tpl"), 0, 4));
    adapter().startGroupVideoCallByJIDs({}, { "e@x" }, "tpl");
    EXPECT_EQ(calls().last(&Meeting::StartGroupVideoCallByJIDs).arg<4>(), 3);

    // Both lists are passed even when one is empty, the meeting number arrives as an unsigned
    // 64-bit value, and the adapter adds an empty text at the end.
    adapter().inviteBuddiesToConfByJIDs({ "j1" }, {}, "mid", 123, "tpl");
    EXPECT_EQ(calls().last(&Meeting::InviteBuddiesToConfByJIDs).arguments,
              std::tuple(std::vector<QorString> { "j1" }, std::vector<QorString> {}, QorString("mid"), uint64_t { 123 },
                         QorString("tpl"), QorString("")));
}

// A code matches at most one of the five tests, and isLogin() must agree with their combination.
// Code 102 matches none, so it counts as signed out although GetPTLoginType() still reports it.
TEST_F(VPPTAppHelperAdapterTest, TheSignInTypeAnswersEveryTest)
{
    const struct {
        int32_t code;
        bool facebook, google, larkspan, velaus, sso;
    } cases[] = {
        { 0, true, false, false, false, false },  { 2, false, true, false, false, false },
        { 98, false, false, true, false, false }, { 100, false, false, false, true, false },
        { 101, false, false, false, false, true }, { 102, false, false, false, false, false },
    };
    for (const auto& c : cases) {
        ptApp().setLoginType(c.code);
        EXPECT_EQ(adapter().GetPTLoginType(), c.code);
        EXPECT_EQ(adapter().isLoginFacebook(), c.facebook) << c.code;
        EXPECT_EQ(adapter().isLoginGoogle(), c.google) << c.code;
        EXPECT_EQ(adapter().isLoginLarkspan(), c.larkspan) << c.code;
        EXPECT_EQ(adapter().isLoginVelaus(), c.velaus) << c.code;
        EXPECT_EQ(adapter().isLoginSSO(), c.sso) << c.code;
        EXPECT_EQ(adapter().isLogin(), c.facebook || c.google || c.larkspan || c.velaus || c.sso) << c.code;
    }
}

TEST_F(VPPTAppHelperAdapterTest, SavedCredentialsComeFromTheirOwnPlaces)
{
    // The simulated setter takes the password first and the name second, so the two expectations
    // below would fail if the adapter mixed them up.
    ptApp().setSavedVelaUser("secret", "ann@x");
    EXPECT_EQ(adapter().getSavedVelaUserName(), "ann@x");
    EXPECT_EQ(adapter().getSavedVelaUserPassword(), "secret");
    ptApp().setSavedVelaUser("", "");
    EXPECT_EQ(adapter().getSavedVelaUserName(), std::nullopt);
}

// Acceptance needs both a true answer and a join error of 0. A true answer with error 5 is
// refused, and so is a false answer without an error.
TEST_F(VPPTAppHelperAdapterTest, AJoinIsAcceptedOnlyWithoutAnError)
{
    const struct {
        bool answer;
        int32_t error;
        bool accepted;
    } cases[] = { { true, 0, true }, { true, 5, false }, { false, 0, false } };
    for (const auto& c : cases) {
        // The two ways of joining go through different interfaces but are judged by the same join
        // error, so both slots get the row's answer.
        ptApp().setAnswer(&Meeting::JoinMeeting, c.answer);
        ptApp().setAnswer(&Account::JoinFromIconTray, c.answer);
        ptApp().setJoinError(c.error);
        EXPECT_EQ(adapter().joinMeetingByNumber(123456789, "Ann"), c.accepted) << c.answer << " " << c.error;
        EXPECT_EQ(adapter().JoinFromIconTray4PSO(9, "Ann", true), c.accepted) << c.answer << " " << c.error;
    }
    // These arguments come from the last row, which was refused: the request is sent first and
    // judged afterwards. The name goes ahead of the number, and the adapter fills in the empty
    // text and the two zeros.
    EXPECT_EQ(calls().last(&Meeting::JoinMeeting).arguments,
              std::tuple(QorString("Ann"), int64_t { 123456789 }, QorString(""), 0, 0));
    const JoinMeetingRequest_s request = calls().last(&Account::JoinFromIconTray).arg<0>();
    EXPECT_EQ(request.meetingNumber, 9);
    // The true passed to JoinFromIconTray4PSO travels in this field as 1.
    EXPECT_EQ(request.directShare, 1);
}

// An empty name or password leads to no setter call at all, as opposed to a call with an empty
// text. That is why the first half checks counts and not values.
TEST_F(VPPTAppHelperAdapterTest, MeetingItemsForJoiningSetOnlyWhatIsGiven)
{
    auto meeting = adapter().createMeetingItem(555, "", "");
    ASSERT_NE(meeting, nullptr);
    EXPECT_EQ(meeting->getMeetingNumber(), 555);
    EXPECT_EQ(calls().count(&ITNMeetingItem::SetMeetingPassword), 0u);
    EXPECT_EQ(calls().count(&ITNMeetingItem::SetJoinUserName), 0u);

    auto named = adapter().createMeetingItem(556, "Ann", "pw");
    EXPECT_EQ(named->getMeetingPassword(), "pw");
    EXPECT_EQ(calls().last(&ITNMeetingItem::SetJoinUserName).arg<0>(), QorString("Ann"));

    // Without the meeting helper no item can be made, so complete arguments still give a null
    // pointer. Callers have to check the result before using it.
    ptApp().setHelperAvailable(sim::PTAppHelper::MeetingHelper, false);
    EXPECT_EQ(adapter().createMeetingItem(1, "Ann", "pw"), nullptr);
}

TEST_F(VPPTAppHelperAdapterTest, AnInvitationRecordIsBuiltOnlyIntoAPlace)
{
    EXPECT_FALSE(VPPTAppHelperAdapter::generateInvitationItem("a", "b", "m", "p", 7, nullptr));
    InvitationItem item;
    // Old values are planted in two fields that the call has no argument for. Finding 0 and an
    // empty name afterwards shows that the whole record is reset, not just the fields being filled
    // in.
    item.meetingNumber = 99;
    item.senderUserName = "stale";
    calls().clear();

    EXPECT_TRUE(VPPTAppHelperAdapter::generateInvitationItem("a@x", "b@x", "mid", "pw", 7, &item));
    EXPECT_EQ(item.senderJID, QorString("a@x"));
    EXPECT_EQ(item.meetingOption, 7);
    EXPECT_EQ(item.meetingNumber, 0);
    EXPECT_TRUE(item.senderUserName.IsEmpty());
    // The two times can be compared for equality because the clock does not advance by itself
    // between the call and this line.
    EXPECT_EQ(item.time, Qor::Time::Now()) << "the manual clock's time";
    // The log was cleared just before the call, so this shows that the record is put together
    // without asking the business layer anything.
    EXPECT_EQ(calls().size(), 0u);
}

// The expiry is narrowed from 64 to 32 bits by clamping. Simply cutting 2^32 + 5 down to 32 bits
// would give 5, and -(2^40) would give 0; the expected results are INT32_MAX and INT32_MIN. A
// value in range, such as 3600, passes unchanged.
TEST_F(VPPTAppHelperAdapterTest, WebSipStatusSetsGivenTextsAndClampsTheExpiry)
{
    const struct {
        int64_t expiry;
        int32_t sent;
    } cases[] = { { (int64_t { 1 } << 32) + 5, INT32_MAX }, { -(int64_t { 1 } << 40), INT32_MIN }, { 3600, 3600 } };
    ptApp().setAnswer(&Primary::NotifyWebSipStatus, true);
    for (const auto& c : cases) {
        auto configuration = VMSIPConfiguration::create();
        configuration->userName = "sip-user";
        configuration->proxy = "";
        configuration->registrationExpiry = c.expiry;
        EXPECT_TRUE(adapter().notifyWebSipStatus(configuration));
        const WebSipStatus_s sent = calls().last(&Primary::NotifyWebSipStatus).arg<0>();
        EXPECT_EQ(sent.registrationExpiry.value, c.sent) << c.expiry;
        EXPECT_EQ(sent.registrationExpiry.isSet, 1);
        // Texts are marked as set only when they hold something: the proxy was given as an empty
        // text and the password was not given at all, and both count as not set. The numeric
        // fields checked here are marked as set even though the test assigns only the expiry.
        EXPECT_EQ(sent.proxy.isSet, 0);
        EXPECT_EQ(sent.userName.isSet, 1);
        EXPECT_EQ(sent.userName.value, QorString("sip-user"));
        EXPECT_EQ(sent.password.isSet, 0);
        EXPECT_EQ(sent.status.isSet, 1);
        EXPECT_EQ(sent.protocol.isSet, 1);
        EXPECT_EQ(sent.respCode.isSet, 1);
    }
    calls().clear();
    // The layer would still answer true, so both refusals come from the adapter. The second
    // argument is an object of another type, which means that the adapter checks what it is given
    // before reading it as a configuration.
    EXPECT_FALSE(adapter().notifyWebSipStatus(nullptr));
    EXPECT_FALSE(adapter().notifyWebSipStatus(VPMeetingItemAdapter::initWithMeetingItem(nullptr)));
    EXPECT_EQ(calls().count(&Primary::NotifyWebSipStatus), 0u);
}

// The kind of the saved record decides which keys are produced: 0 gives the phone keys and 1 gives
// the e-mail. Kind 4 gives nil.
TEST_F(VPPTAppHelperAdapterTest, SavedLarkspanSignInsBecomeDictionaries)
{
    EXPECT_EQ(adapter().getLSSavedInfo(), std::nullopt) << "nothing saved";

    LarkspanLogin_s phone;
    phone.kind = 0;
    phone.phoneNumber = "5550100";
    ptApp().setLSSavedInfo(phone);
    const auto byPhone = adapter().getLSSavedInfo();
    ASSERT_TRUE(byPhone.has_value());
    // The test sets no country on the record, yet the dictionary is expected to name US.
    EXPECT_EQ((*byPhone)["countrycode"].stringValue(), "US");
    EXPECT_EQ((*byPhone)["phonenum"].stringValue(), "5550100");
    // The key must be present even though no extension was saved. Its presence is checked
    // separately because an empty text alone could not show it.
    ASSERT_TRUE(byPhone->contains("extensionnum"));
    EXPECT_EQ((*byPhone)["extensionnum"].stringValue(), "");

    LarkspanLogin_s email;
    email.kind = 1;
    ptApp().setLSSavedInfo(email);
    EXPECT_EQ(adapter().getLSSavedInfo(), std::nullopt) << "an e-mail sign-in without an address";
    email.email = "a@x";
    ptApp().setLSSavedInfo(email);
    EXPECT_EQ((*adapter().getLSSavedInfo())["email"].stringValue(), "a@x");
    // The address stays in the record, so the nil answer that follows is due to the kind alone.
    email.kind = 4;
    ptApp().setLSSavedInfo(email);
    EXPECT_EQ(adapter().getLSSavedInfo(), std::nullopt);
}

// The message is a sentence chosen by kind, followed by the code when there is one, with no space
// in between. Kind 5 has no sentence, so it gives just "Error Code:E9", or an empty text without a
// code. Only kind 1 is tried both ways here, as its wording changes between phone number and
// e-mail.
TEST_F(VPPTAppHelperAdapterTest, LarkspanErrorsAreWordedByKindWithTheCodeAppended)
{
    const struct {
        int32_t kind;
        const char* code;
        bool byPhone;
        std::string message;
    } cases[] = {
        { 2, "E7", false, "Login failed. Please try again later or contact support.Error Code:E7" },
        { 5, "", false, "" },
        { 5, "E9", false, "Error Code:E9" },
        { 1, "", true, "The phone number or password is incorrect. Please try to log in again or reset your password." },
        { 1, "", false, "The email or password is incorrect. Please try to log in again or reset your password." },
        { 3, "", false, "Please check your network connection and try again." },
    };
    for (const auto& c : cases) {
        ptApp().setLSLastLoginError(c.kind, c.code);
        EXPECT_EQ(adapter().getLSLastLoginErr(c.byPhone), c.message) << c.kind << " " << c.code;
    }
}

TEST_F(VPPTAppHelperAdapterTest, LarkspanCountriesTakeTheLaterOfEqualCodes)
{
    EXPECT_EQ(adapter().getLSCountryInfo(), std::nullopt) << "none fetched";
    // Of the six pointers passed next, three count. The null one, the entry without a dial code
    // and the one without a country code are skipped. The second US entry then replaces the first,
    // so "1" gives way to "001".
    LarkspanCountryEntry us("US", "1"), de("DE", "49"), usAgain("US", "001"), noDial("FR", ""), noCode("", "44");
    ptApp().setLSCountries(std::vector<ILarkspanCountryEntry*> { &us, &de, nullptr, &usAgain, &noDial, &noCode });
    EXPECT_EQ(adapter().getLSCountryInfo(), (std::map<std::string, std::string> { { "DE", "49" }, { "US", "001" } }));

    // A list whose entries are all skipped gives an empty map, while a list without entries gives
    // nil, the same as before anything was fetched. Callers can tell "nothing usable" from
    // "nothing there".
    ptApp().setLSCountries(std::vector<ILarkspanCountryEntry*> { &noDial, &noCode });
    EXPECT_EQ(adapter().getLSCountryInfo(), (std::map<std::string, std::string> {})) << "all skipped: empty, not nil";
    ptApp().setLSCountries(std::vector<ILarkspanCountryEntry*> {});
    EXPECT_EQ(adapter().getLSCountryInfo(), std::nullopt);
}

TEST_F(VPPTAppHelperAdapterTest, RealNameAuthenticationSendsTheClientIdentifier)
{
    // The client identifier comes from the account interface, not from the caller, and its
    // position differs between the two requests: last when registering, but between the phone
    // number and the code when verifying. All of them are texts, so the compiler would not notice
    // a swap.
    ptApp().setAnswer(&Account::GetClientGUID, QorString("guid-1"));
    EXPECT_TRUE(adapter().registerPhoneNum("5550100", "86"));
    EXPECT_EQ(calls().last(&ITNPTRealNameAuthHelper::RegisterPhoneNum).arguments,
              std::tuple(QorString("5550100"), QorString("86"), QorString("guid-1")));
    // The layer answers with a number that the adapter turns into a yes or no. Here 3 becomes
    // false, while the registration above, for which no answer was set, became true.
    ptApp().realNameAuthHelper().setAnswer(&ITNPTRealNameAuthHelper::VerifyPhoneNum, int32_t { 3 });
    EXPECT_FALSE(adapter().verifyPhoneNume("5550100", "123456"));
    EXPECT_EQ(calls().last(&ITNPTRealNameAuthHelper::VerifyPhoneNum).arguments,
              std::tuple(QorString("5550100"), QorString("guid-1"), QorString("123456")));

    // With the helper gone, the request that succeeded at the start of this test now fails.
    ptApp().setHelperAvailable(sim::PTAppHelper::RealNameAuthHelper, false);
    EXPECT_FALSE(adapter().registerPhoneNum("5550100", "86"));
}

TEST_F(VPPTAppHelperAdapterTest, PairingCodesGoToTheConferenceInterface)
{
    // Acceptance is switched on before the empty code is tried, so that refusal comes from the
    // adapter, and the count confirms that the interface was not called.
    confApp().setPairingAccepted(true);
    EXPECT_FALSE(adapter().sendPairingCode(""));
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SendPairingCode), 0u);
    EXPECT_TRUE(adapter().sendPairingCode("42"));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::SendPairingCode).arg<0>(), QorString("42"));
}

// Nil and empty are different here: a nil name or number stops the call, while an empty name is
// let through.
TEST_F(VPPTAppHelperAdapterTest, CallOutNeedsANameAndANumber)
{
    ptApp().setAnswer(&Primary::InviteCallOutUser, true);
    EXPECT_FALSE(adapter().inviteCallOutUserWithName(std::nullopt, std::string("555")));
    EXPECT_FALSE(adapter().inviteCallOutUserWithName(std::string("Ann"), std::nullopt));
    EXPECT_EQ(calls().count(&Primary::InviteCallOutUser), 0u);
    EXPECT_TRUE(adapter().inviteCallOutUserWithName(std::string(""), std::string("555")));
    // The layer takes the number before the name, the reverse of the adapter's own order, and the
    // adapter adds two zeros.
    EXPECT_EQ(calls().last(&Primary::InviteCallOutUser).arguments, std::tuple(QorString("555"), QorString(""), 0, 0));

    ptApp().setCallOutStatus(4);
    // The starting value differs from the 4 that is expected, so the test can see that the status
    // was written through the pointer.
    int status = -1;
    adapter().isCallOutInProgress(&status);
    EXPECT_EQ(status, 4);
}

TEST_F(VPPTAppHelperAdapterTest, PermissionsComeFromTheProfileAndTheAccount)
{
    // The permission is bit 42 of the user options, beyond the reach of a 32-bit mask. The second
    // answer sets the bits on either side, 41 and 43, and leaves 42 clear, which catches a shift
    // that is off by one.
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserOptions, uint64_t { 1 } << 42);
    EXPECT_TRUE(adapter().isSignInSameAccountMeetingOn());
    ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetUserOptions, (uint64_t { 1 } << 41) | (uint64_t { 1 } << 43));
    EXPECT_FALSE(adapter().isSignInSameAccountMeetingOn());
    EXPECT_FALSE(adapter().isSupportAlternativeHost()) << "no support object";

    // An update is reported only for the value 1. The check itself keeps answering true in both
    // halves, so the change to 2 is what turns the result to false.
    ptApp().setUpdateAvailable(1);
    ptApp().setAnswer(&Primary::CheckForUpdates, true);
    EXPECT_TRUE(adapter().checkforUpdates());
    ptApp().setUpdateAvailable(2);
    EXPECT_FALSE(adapter().checkforUpdates());
}

using VPPTAppHelperAdapterUnboundTest = PTUIModuleTest;

// Uses the plain module fixture and starts the module without binding the pre-meeting interface.
// The value for "could not be done" depends on the method: the call operations answer 1, whereas
// the sign-in request answers 0, so a caller cannot test both in the same way.
TEST_F(VPPTAppHelperAdapterUnboundTest, WithoutTheInterfaceCallsAnswerOneAndTheTypeIsUnknown)
{
    initModule();
    // Whatever starting the module may have logged is dropped, so the final count of zero speaks
    // only for the operations tried below.
    calls().clear();
    auto& app = *VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    const std::function<int()> callOperations[] = {
        [&] { return app.inviteToVideoCallByJID("j", "t"); },
        [&] { return app.inviteToScreenShareByJID("j", "t"); },
        [&] { return app.acceptVideoCall(nullptr, "t"); },
        [&] { return app.declineScreenShare(nullptr, "t"); },
        [&] { return app.startGroupShareCallByJIDs({ "j" }, {}, "t"); },
        [&] { return app.inviteBuddiesToConf({}, {}, "m", 1, "t"); },
        [&] { return app.joinGroupVideoCall(nullptr); },
        [&] { return app.showSettingDialog(2); },
        [&] { return app.navWebWithDefaultBrowser(1, "u"); },
        [&] { return app.launchCallForWebStart(); },
    };
    for (const auto& call : callOperations)
        EXPECT_EQ(call(), 1);
    // With no interface to ask, the type is 102, the code that matches none of the sign-in tests,
    // and so isLogin() is false as well.
    EXPECT_EQ(app.GetPTLoginType(), 102);
    EXPECT_FALSE(app.isLogin());
    EXPECT_EQ(app.LoginVelaWithEmail("a", "b", true), 0);
    EXPECT_EQ(calls().size(), 0u);
}

// ---- The usage log and the user service ----

TEST_F(VPPTAppHelperAdapterTest, UsageReportsGoToTheCommandLogWithEmptyTextsForNil)
{
    auto* log = VPPTAppInterfaceAdapter::sharedUICommandInstance();
    ASSERT_NE(log, nullptr);
    // The missing text is handed on as an empty one, so the log call is still made and not
    // dropped.
    log->loginWindow(4, {});
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::LoginWindow).arguments, std::tuple(4, QorString("")));
    log->startGroupVideo(1, 2, 3);
    // The second and third numbers reach the log as unsigned values.
    EXPECT_EQ(calls().last(&ITNPTAppUICommandLogAPI::StartGroupVideo).arguments, std::tuple(1, 2u, 3u));
}

TEST_F(VPPTAppHelperAdapterTest, SSOProvidersAreSortedByNameWithoutCase)
{
    auto* service = VPPTAppInterfaceAdapter::sharedUserServiceAdapter();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->getSSOProvides(), std::nullopt) << "never fetched";
    ptApp().userService().setSSOProviders({});
    EXPECT_EQ(service->getSSOProvides(), std::nullopt) << "an empty list";

    // A provider is a site followed by a name, and it needs both. "delta" has no site and
    // e.example has no name, so two of the five are dropped and the rest come out as Alpha, beta,
    // gamma.
    ptApp().userService().setSSOProviders({ { "b.example", "beta" }, { "a.example", "Alpha" }, { "", "delta" },
                                            { "g.example", "gamma" }, { "e.example", "" } });
    const auto providers = service->getSSOProvides();
    ASSERT_TRUE(providers.has_value());
    std::vector<std::string> names;
    for (const auto& provider : *providers)
        names.push_back(provider["ssoName"].stringValue());
    EXPECT_EQ(names, (std::vector<std::string> { "Alpha", "beta", "gamma" }));
    // The site is checked on the first entry after sorting, to show that it moved together with
    // its name: a.example was second in the input.
    EXPECT_EQ((*providers)[0]["ssoSite"].stringValue(), "a.example");

    // When providers exist but none is usable, the answer is an empty list. That differs from the
    // nil given above for an empty source, the same distinction as for the Larkspan countries.
    ptApp().userService().setSSOProviders({ { "", "x" }, { "y.example", "" } });
    EXPECT_EQ(service->getSSOProvides(), std::vector<base::Dictionary> {}) << "every provider dropped";
}

} // namespace
} // namespace ptui::test
