// The pre-meeting sink's IPC events and the slots that act on windows,
// managers and helpers directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "base/UserDefaults.h"
#include "base/test/NotificationRecorder.h"
#include "business/BossInfo.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "business/ITNPTMeetingHelper.h"
#include "business/ITNPTSettingHelper.h"
#include "business/ITTNPTUserProfile.h"
#include "business/PTAppSinkRecords.h"
#include "VCommonUI/VPAlert.h"
#include "core/PTManagers.h"
#include "core/ScheduleForLaunchParameter.h"
#include "core/VMPTAlertMgr.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTAppSinkWrapper.h"
#include "core/VPPTMediaHelper.h"
#include "mainwindow/PTTranscodeLauncher.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "ptui/test/RecordingCommunicator.h"
#include "ptui/test/ConverterInTestBundle.h"
#include "ptui/test/PreMeetingTest.h"
#include "qorlib/IVelaAppPropData.h"
#include "qorlib/QorSettings.h"
#include "signin/VPLoginWindowController.h"
#include "sim/SimMeetingHelper.h"
#include "sim/SimUserProfile.h"
#include "ui/Workspace.h"

namespace ptui::test {
namespace {

using QorText = Qor::CStringT<char>;

// The tests call the sink's slots directly and read the effect from recorded calls, posted
// notifications, alerts or a replaced opener. Whatever a test changes in process-wide objects has
// to be undone, here or at the end of that test.
class PTSinkDirectSlotsTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        // The loader and the workspace are shared by the whole process and outlive a test. An
        // opener left in place could still refer to a finished test's local vector, so both are
        // reset before the base fixture tears down.
        VPLoader::setSharedInstance(nullptr);
        ui::Workspace::sharedWorkspace()->setOpener({});
        PreMeetingTest::TearDown();
    }

    // The sink is fetched from the layer on each call and dereferenced unchecked, so the layer
    // must already have one registered.
    ITNPTAppSink& sink() { return *layer().sink<ITNPTAppSink>(); }
    void setLaunchParameter(const std::string& text)
    {
        // The default-topic event takes no argument for this text; it reads it from the
        // application properties, so each case has to write it there first. An empty text stands
        // for having no parameter.
        Qor::GetVelaAppPropData()->WriteString(QorText("com.vela.client.schdulePara"), QorText(text), QorText("PT"), 0);
    }
    static BossInfo host(const char* email, const char* first, const char* last)
    {
        BossInfo info;
        info.email = QorText(email);
        info.firstName = QorText(first);
        info.lastName = QorText(last);
        return info;
    }
    // The topic the default-topic event set, or none when it set nothing.
    std::optional<std::string> topicSet()
    {
        // The count is checked first so that the last call is never asked for when none was
        // recorded. The result also keeps "no topic set" apart from "an empty topic set".
        if (calls().count(&ITNPTMeetingHelper::SetDefaultMeetingTopic) == 0)
            return std::nullopt;
        return calls().last(&ITNPTMeetingHelper::SetDefaultMeetingTopic).arg<0>().str();
    }
    std::filesystem::path touch(const std::string& name)
    {
        const auto path = tempDir() / name;
        // The stream is a temporary that closes at the end of this statement, so the file exists
        // on disk before its path is returned.
        std::ofstream(path) << "x";
        return path;
    }
};

TEST_F(PTSinkDirectSlotsTest, TheDefaultTopicNamesTheHostTheMeetingIsScheduledFor)
{
    const std::string separator(kScheduleParameterSeparator);
    struct Case {
        const char* what;
        std::string parameter;
        std::string profileTopic;
        std::optional<std::string> topic;
    };
    const std::vector<Case> cases = {
        { "matching host", "x;y" + separator + R"({"setting":{"scheduleFor":"B@X.COM"}})", "", "Chris' Vela Meeting" },
        { "no matching host", "x" + separator + R"({"setting":{"scheduleFor":"nobody@x.com"}})", "", "'s Vela Meeting" },
        { "no address: the user's own name", "x" + separator + R"({"setting":{}})", "", "Dana Lee's Vela Meeting" },
        { "not JSON", "x" + separator + "{nope", "", "Dana Lee's Vela Meeting" },
        { "the profile's topic wins", "x" + separator + R"({"setting":{"scheduleFor":"b@x.com"}})", "Team sync", "Team sync" },
        { "no parameter", "", "", std::nullopt },
    };
    ptApp().setSignedInUser(QorText("Dana Lee"), QorText("dana@x.com"));
    // The second host has a trailing space and no last name on purpose: joining the parts
    // carelessly would leave a blank before the apostrophe.
    ptApp().setBosses({ host("a@x.com", "Alex", "Kim"), host("b@x.com", "Chris ", "") });
    for (const auto& c : cases) {
        // Without this the count would include the previous case's calls, and the last case, which
        // expects no topic, would find an older one.
        layer().calls().clear();
        setLaunchParameter(c.parameter);
        // The answer is set in each round, also when empty, so that "Team sync" does not carry
        // over into the case after it.
        ptApp().userProfile().setAnswer(&ITTNPTUserProfile::GetDefaultMeetingTopic, QorText(c.profileTopic));

        sink().OnIPCEvent(21, 0, nullptr);

        EXPECT_EQ(topicSet(), c.topic) << c.what;
        // The meeting defaults are applied once exactly when a topic is set, and not at all
        // otherwise.
        EXPECT_EQ(calls().count(&ITNPTMeetingHelper::ApplyMeetingDefaults), c.topic ? 1u : 0u) << c.what;
    }
    // The parameter below is not empty, so the missing topic comes from the web service being
    // unavailable and not from the "no parameter" rule.
    ptApp().setCanAccessVelaWebservice(false);
    setLaunchParameter("x" + separator + "{}");
    layer().calls().clear();
    sink().OnIPCEvent(21, 0, nullptr);
    EXPECT_EQ(topicSet(), std::nullopt) << "no web service, no topic";
}

TEST_F(PTSinkDirectSlotsTest, TheScheduleForAddressIsReadOnlyFromAWellFormedParameter)
{
    const std::string separator(kScheduleParameterSeparator);
    struct Case {
        std::string parameter;
        std::string address;
    };
    // The address counts only when the separator is present, the JSON root and "setting" are
    // objects, and "scheduleFor" is a string. Text before the separator may be empty, and a
    // comment inside the JSON is accepted. Anything else yields an empty address, such as the
    // number 7 or the bare JSON without a separator.
    const std::vector<Case> cases = {
        { "a;b" + separator + R"({"setting":{"scheduleFor":"h@x.com"}})", "h@x.com" },
        { separator + R"(/* note */ {"setting":{"scheduleFor":"h@x.com"}})", "h@x.com" },
        { R"({"setting":{"scheduleFor":"h@x.com"}})", "" },
        { separator + R"(["setting"])", "" },
        { separator + R"({"setting":{"scheduleFor":7}})", "" },
        { separator + R"({"setting":"h@x.com"})", "" },
        { separator + std::string(1000, '['), "" }, // too deep a nesting is refused, not thrown
        { separator, "" },
    };
    // The label is cut to 60 characters because one case holds a thousand brackets.
    for (const auto& c : cases)
        EXPECT_EQ(schedule_for_from_launch_parameter(c.parameter), c.address) << c.parameter.substr(0, 60);
}

TEST_F(PTSinkDirectSlotsTest, IPCEventsPostTheirNotificationsAndSendTheProfileToTheMeetingSide)
{
    base::test::NotificationRecorder recorder;
    sim::SimMeetingItem item(layer().calls(), "meeting");
    sink().OnIPCEvent(7, 0, &item);
    // This is checked before the run loop has run, so event 7 has to post at once. The invitation
    // and claim-host events below are checked only after the loop has run.
    ASSERT_EQ(recorder.count("Noti_IPC_Web_Join"), 1u);
    const auto adapter = (*recorder.last("Noti_IPC_Web_Join")->userInfo())["param"].objectAs<VPMeetingItemAdapter>();
    ASSERT_NE(adapter, nullptr);
    // The adapter must refer to the very item passed in, not to a copy of it.
    EXPECT_EQ(adapter->getMeetingItem(), &item);

    BuddyInviteRequest_s invite { QorText(), 123456789 };
    sink().OnIPCEvent(0, 4, &invite);
    // An invitation without a record must add nothing; the count of 1 below covers both calls.
    sink().OnIPCEvent(0, 4, nullptr);
    sink().OnIPCEvent(18, 3, nullptr);
    runLoop().runPending();
    ASSERT_EQ(recorder.count("Noti_InviteBuddyFromConference"), 1u);
    EXPECT_EQ(recorder.last("Noti_InviteBuddyFromConference")->userInfo(),
              (base::Dictionary { { "Param_InviteBuddyWindowID", 4 }, { "Param_InviteBuddyMeetingNumber", int64_t { 123456789 } } }));
    EXPECT_EQ(recorder.last("Noti_IPC_ClaimHost")->userInfo(), (base::Dictionary { { "param", 3 } }));

    sink().OnIPCEvent(24, 0, nullptr);
    // Event 24 posts no notification that is checked here; its effect is one command to the
    // meeting side, number 6, with the profile as its text and an empty last argument.
    ASSERT_EQ(calls().count(&ITNPTAppPrimaryAPI::SendCommandToConf), 1u);
    const auto sent = calls().last(&ITNPTAppPrimaryAPI::SendCommandToConf);
    EXPECT_EQ(sent.arg<0>(), 6);
    EXPECT_FALSE(sent.arg<1>().IsEmpty()) << "the profile as JSON";
    EXPECT_TRUE(sent.arg<2>().IsEmpty());

    get_pt_app_sink_wrapper()->removeWrapper(VPPTAppSinkWrapper::Group::IPC);
    // Earlier notifications are dropped so that the check below sees only what event 12 causes
    // after its group is gone.
    recorder.clear();
    sink().OnIPCEvent(12, 0, nullptr);
    EXPECT_TRUE(recorder.empty()) << "no IPC wrapper, no event";
}

// The converter lies in an application bundle of the test's own; its start
// is recorded instead of run.
TEST_F(PTSinkDirectSlotsTest, RecordingsToConvertAreTheExistingOnesDecoded)
{
    ConverterInTestBundle converter(tempDir());
    const auto existing = touch("a b.vela");
    // The list is separated by semicolons and percent-encoded. "a%20b.vela" has to be decoded to
    // "a b.vela" before the file is looked up, or the existing recording would be taken for a
    // missing one.
    const std::string paths = (tempDir() / "a%20b.vela").string() + ";" + (tempDir() / "missing.vela").string();

    sink().OnTranscodeRecordings(QorText(paths), 42);
    // An empty list must start no converter, which the single expected launch below confirms.
    sink().OnTranscodeRecordings(QorText(), 43);

    EXPECT_EQ(converter.launches, (std::vector<std::vector<std::string>> {
                            PTTranscodeLauncher::transcodeArguments({ existing.string() }, "42", false) }))
        << "one converter, for the existing recording, not playing it";
}

TEST_F(PTSinkDirectSlotsTest, APathToOpenGoesToTheOpenerAsItsOneArgument)
{
    std::vector<ui::OpenRequest> opened;
    // The replaced opener only notes the request and reports success, so nothing is really opened.
    // It holds a reference to the local vector, which is why the fixture removes it afterwards.
    ui::Workspace::sharedWorkspace()->setOpener([&](const ui::OpenRequest& request) {
        opened.push_back(request);
        return true;
    });
    // The name contains quotes, spaces, a semicolon and a command. If the path went through a
    // shell or were split, it would not arrive whole in the single File request expected below.
    const auto path = touch("my \"notes\"; rm -rf x.txt");

    sink().OnOpenPath(QorText(path.string()));
    // An empty path must not reach the opener, so the size stays 1.
    sink().OnOpenPath(QorText());

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (ui::OpenRequest { ui::OpenRequest::Kind::File, path.string() }));
}

// The sign-in controller's alerts; the one about signing in lists the
// domains the account may sign in with.
TEST_F(PTSinkDirectSlotsTest, RestrictedDomainsWithAListSoftphoneStatesAndDeviceSlots)
{
    ptApp().settingHelper().setAnswer(&ITNPTSettingHelper::GetRestrictedLoginDomains, QorText("corp.example;"));
    const std::string notAuthorized = "You are not authorized to start the meeting using the credentials you signed in with.";
    struct Case {
        int32_t kind;
        int32_t code;
        bool alert;
        bool listsDomains;
    };
    // Kind and code decide together: 6003 alerts under kind 3 but not under kind 2, and kind 1
    // alerts for 6001 but not for 6004. The domains are listed for 1/6001 only.
    for (const Case& c : { Case { 3, 6003, true, false }, Case { 1, 6001, true, true }, Case { 2, 6003, false, false },
                           Case { 1, 6004, false, false } }) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.code));
        auto alerts = ptmanagers::alertMgr();
        // An alert left open by the previous case would otherwise be read as the result of this
        // one.
        alerts->closeAlert();
        sink().OnRestrictedDomain(c.kind, c.code);
        VPAlert* alert = alerts->alert();
        // A missing or hidden alert reads as empty text, so the two checks below need no separate
        // null case.
        const std::string shown = alert && alert->isVisible() ? alert->alertContent() : std::string();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that allows the domain list to follow.
        EXPECT_EQ(shown.rfind(notAuthorized, 0) == 0, c.alert) << shown;
        EXPECT_EQ(shown.find("corp.example") != std::string::npos, c.listsDomains) << shown;
    }

    // The partner softphone's bridge, as the running client made it, reports
    // the user's state and, in a partner edition, the meeting's.
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::CorvaneMeeting);
    // The edition and the installed flag are static and must be set before the bridge is used. The
    // fixture does not restore them, so the test does so after this block.
    VMProductBuildMgr::setCorvaneInstalled(true);
    {
        RecordingCommunicator communicator;
        // State 77 has no known name, yet the address is still opened with an empty status, while
        // state 5 becomes "voipMuted".
        CorvaneUserState_s unknown { 77, 9 };
        CorvaneUserState_s muted { 5, 2 };
        sink().OnCorvaneUserState(&unknown);
        sink().OnCorvaneUserState(&muted);
        const int64_t number = 987654321;
        sink().OnCorvaneMeetingStatus(2, &number);
        EXPECT_EQ(communicator.opened, (std::vector<std::string> { "corvanecommunicator://userState?status=",
                                                                   "corvanecommunicator://userState?status=voipMuted",
                                                                   "corvanecommunicator://meetingState?InMeeting=true&id=987654321" }));
    }
    VMProductBuildMgr::setEdition(VMProductBuildMgr::Edition::Base);
    VMProductBuildMgr::setCorvaneInstalled(false);

    // The device slots answer 1 even without the App group, and then also without the singleton.
    // The order matters, since a group can only be removed while the singleton exists.
    get_pt_app_sink_wrapper()->removeWrapper(VPPTAppSinkWrapper::Group::App);
    EXPECT_EQ(sink().OnDeviceStatusChanged(1, 2, 3), 1);
    EXPECT_EQ(sink().OnDeviceLevelChanged(1, 0, 1), 1);
    release_pt_app_sink_wrapper();
    ASSERT_EQ(get_pt_app_sink_wrapper(), nullptr);
    EXPECT_EQ(sink().OnDeviceStatusChanged(1, 2, 3), 1) << "also without the wrapper singleton";
    EXPECT_EQ(sink().OnDeviceLevelChanged(1, 0, 0), 1);
    EXPECT_EQ(sink().OnCertificateEvent(nullptr), 0);
}

TEST_F(PTSinkDirectSlotsTest, SignOutAndInvalidVersionRequests)
{
    // The recorder is limited to the sign-out notification, so other notices posted along the way
    // do not disturb the total count.
    base::test::NotificationRecorder recorder({ "Noti_SignOut" });
    sink().OnSignOutRequest();
    ASSERT_EQ(recorder.count(), 1u) << "no main window: the sign-out is posted";
    EXPECT_EQ(recorder.last()->userInfo(), (base::Dictionary { { "param", false } }));

    auto* defaults = base::UserDefaults::standardUserDefaults();
    // An empty version must leave the stored value unset. This is tried first because the next
    // call stores one.
    sink().OnInvalidVersion(QorText());
    EXPECT_FALSE(defaults->objectForKey("lhInvalidVersion").string());
    sink().OnInvalidVersion(QorText("5.0.1"));
    ASSERT_TRUE(defaults->objectForKey("lhInvalidVersion").string());
    EXPECT_EQ(*defaults->objectForKey("lhInvalidVersion").string(), "5.0.1");
}

} // namespace
} // namespace ptui::test
