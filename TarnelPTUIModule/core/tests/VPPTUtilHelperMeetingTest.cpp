// The facade's requests to the in-meeting module and its queries about the
// running meeting, on the simulated business layer.
#include "core/tests/UtilHelperTestSupport.h"
#include "ptui/test/PreMeetingTest.h"
#include "ptui/test/RecordingBridgeTarget.h"

#include <unistd.h>

#include "VCommonUI/VMAudioCountryInfo.h"
#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "business/ITNPTAppAPI.h"
#include "core/VPLoader.h"
#include "ui/Screen.h"

namespace ptui::test {
namespace {

// Calls the facade's in-meeting functions and checks where each one ends up: a notification, an
// event on the interface bridge, a call into the business layer, or a value read from it. Tests
// prepare the simulated app and conference objects first, call the facade, then look at a
// recorder, the bridge target or the call log. Recorders have to exist before the facade is
// called, and some notifications arrive only after the run loop has been run, while others are
// posted at once. Many tests begin with the unset state to pin down the fallback value before
// supplying data.
class VPPTUtilHelperMeetingTest : public PreMeetingTest { };

TEST_F(VPPTUtilHelperMeetingTest, ProcessIdentifierPostsAreCoalescedAndArriveInAModalPanel)
{
    base::test::NotificationRecorder recorder({ "Noti_PTNotifyConferenceProcessID" });
    // Two requests before the run loop turns must end as one notification; the count of 1 below
    // proves the merging.
    facade::helper().notifyConferenceAboutPTProcessID();
    facade::helper().notifyConferenceAboutPTProcessID();
    EXPECT_EQ(recorder.count(), 0u) << "delivered later, from the run loop";

    // Running only the modal-panel mode shows that the post is not tied to the default mode, so it
    // still arrives while a modal panel is open.
    runLoop().runPending(base::kModalPanelRunLoopMode);

    ASSERT_EQ(recorder.count(), 1u);
    const auto posted = recorder.last();
    ASSERT_TRUE(posted->userInfo().has_value());
    EXPECT_EQ((*posted->userInfo())["Param_PTNotifyConferenceProcessID"].intValue(), static_cast<int32_t>(getpid()));
    EXPECT_TRUE(posted->object().isNull());
}

TEST_F(VPPTUtilHelperMeetingTest, TipRequestsCarryOnlyTheGivenParts)
{
    base::test::NotificationRecorder recorder({ "Noti_ConfPoppingUpTipRequest" });
    facade::helper().requestPoppingUpTipName(std::nullopt, std::string("Muted"), 3);
    runLoop().runPending();

    ASSERT_EQ(recorder.count(), 1u);
    const auto info = *recorder.last()->userInfo();
    // A missing name leaves its key out of the dictionary altogether, so a receiver can tell "not
    // given" from an empty text.
    EXPECT_FALSE(info.contains("Param_ConfPoppingUpTipName"));
    EXPECT_EQ(info["Param_ConfPoppingUpTipMessage"].stringValue(), "Muted");
    EXPECT_EQ(info["Param_ConfPoppingUpTipType"].intValue(), 3);
}

TEST_F(VPPTUtilHelperMeetingTest, AudioTipsGoToTheInMeetingTargetOnlyWithAMessage)
{
    auto target = std::make_shared<RecordingBridgeTarget>();
    VMUIInterfaceBridge::sharedBridge()->setVmpMTData(target);

    // An empty message and a missing one are both dropped before the bridge is reached.
    facade::helper().requestPoppingUpTipForAudio(std::string(""), 1);
    facade::helper().requestPoppingUpTipForAudio(std::nullopt, 1);
    EXPECT_TRUE(target->events.empty());

    facade::helper().requestPoppingUpTipForAudio(std::string("x"), 1);
    ASSERT_EQ(target->events.size(), 1u);
    // The event's type and subtype are both 2 and do not depend on the tip type; the caller's 1
    // travels inside the dictionary.
    EXPECT_EQ(target->events[0].type, 2);
    EXPECT_EQ(target->events[0].subType, 2);
    const auto* param = target->events[0].param.dictionary();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->size(), 2u);
    EXPECT_EQ((*param)["Param_ConfPoppingUpTipMessage"].stringValue(), "x");
    EXPECT_EQ((*param)["Param_ConfPoppingUpTipType"].intValue(), 1);
}

TEST_F(VPPTUtilHelperMeetingTest, LeaveRequestsArePostedAtOnce)
{
    base::test::NotificationRecorder recorder({ "Noti_PTForceToLeaveCurConf", "Noti_PTAskConfToLeaveBeforeTerm" });
    facade::helper().forceLeavingCurrentConference();
    facade::helper().forceConferenceQuiteBeforePTQuitting();

    // The run loop is not run here, so both notifications must have been posted inside the calls
    // themselves.
    ASSERT_EQ(recorder.count(), 2u);
    EXPECT_FALSE(recorder.notifications()[0].userInfo().has_value());
    // The request made before quitting states explicitly that no confirmation is needed, whereas
    // the forced leave above carries no user info at all.
    EXPECT_EQ((*recorder.last()->userInfo())["Param_PTAskConfForLeaveNeedConfirm"], base::Value(false));
}

TEST_F(VPPTUtilHelperMeetingTest, TheActiveMeetingNumberIsNeverNil)
{
    // Without a meeting the text form is empty rather than "0", while the numeric form is 0.
    EXPECT_EQ(facade::helper().getActiveMeeingNumber(), "");
    EXPECT_EQ(facade::helper().getActiveMeetingId(), 0u);
    ptApp().setActiveMeeting(1234567890);
    EXPECT_EQ(facade::helper().getActiveMeeingNumber(), "1234567890");
    EXPECT_EQ(facade::helper().getActiveMeetingId(), 1234567890u);
}

TEST_F(VPPTUtilHelperMeetingTest, TelephoneDetailsSetOnlyTheTextsGiven)
{
    // The marker texts show which outputs the facade writes: one that still reads "keep" was left
    // alone.
    std::string callIn = "keep", gateway = "keep", tollFree = "keep";
    int32_t phoneId = 0;
    int64_t accessCode = 0;
    EXPECT_FALSE(facade::helper().getTeleConfInfoWithCallinNo(callIn, gateway, phoneId, accessCode, tollFree));

    // The gateway and toll-free texts are empty, so those two outputs must keep their markers,
    // while the call-in number and both numeric values are overwritten.
    ptApp().setTeleConfInfo(sim::SimPTApp::TeleConfInfo { "+1 555 0100", "", 7, 98765, "" });
    EXPECT_TRUE(facade::helper().getTeleConfInfoWithCallinNo(callIn, gateway, phoneId, accessCode, tollFree));
    EXPECT_EQ(callIn, "+1 555 0100");
    EXPECT_EQ(gateway, "keep");
    EXPECT_EQ(tollFree, "keep");
    EXPECT_EQ(phoneId, 7);
    EXPECT_EQ(accessCode, 98765);

    EXPECT_FALSE(facade::helper().isAble2JoinTelephoneInMeeting()) << "the module root says no meeting";
    // A call status of 2 is enough to turn the answer to yes.
    ptApp().setAnswer(&ITNPTAppMeetingAPI::GetCallStatus, uint32_t { 2 });
    EXPECT_TRUE(facade::helper().isAble2JoinTelephoneInMeeting()) << "the module root sees the meeting";

    EXPECT_EQ(facade::helper().getH323Password(), std::nullopt);
    // A password that is set but empty reads the same as none.
    ptApp().setH323Password(Qor::CStringT<char>(""));
    EXPECT_EQ(facade::helper().getH323Password(), std::nullopt);
    ptApp().setH323Password(Qor::CStringT<char>("4321"));
    EXPECT_EQ(facade::helper().getH323Password(), "4321");
}

TEST_F(VPPTUtilHelperMeetingTest, ProxyCredentialsAreFilledOnlyWhenKnown)
{
    std::string name = "before", password = "before";
    // With no credential known the call answers false and must not disturb the caller's strings.
    EXPECT_FALSE(facade::helper().getProxyName(name, password, "https://proxy.example"));
    EXPECT_EQ(name, "before");

    ptApp().setProxyCredential(std::pair { Qor::CStringT<char>("alice"), Qor::CStringT<char>("s3cret") });
    EXPECT_TRUE(facade::helper().getProxyName(name, password, "https://proxy.example"));
    EXPECT_EQ(name, "alice");
    EXPECT_EQ(password, "s3cret");
    // The address is handed to the business layer unchanged.
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::GetProxyCredential).arg<0>(), "https://proxy.example");
}

TEST_F(VPPTUtilHelperMeetingTest, ConferenceQueriesAndTheMonitorLog)
{
    confApp().setCurrentCorpUser(true);
    confApp().setLastNetworkErrorCode(104);
    confApp().confContext().setInviteUserByDefaultEmailOnly(true);
    EXPECT_TRUE(facade::helper().isCurrentCorpUser());
    EXPECT_EQ(facade::helper().getConfLastNetworkErrorCode(), 104);
    EXPECT_TRUE(facade::helper().isInviteUserByDefaultEmailOnly());

    // The first text is required: when it is empty or missing nothing is logged, even if a second
    // text is given.
    facade::helper().writeMonitorLog(std::string(""), std::string("ignored"));
    facade::helper().writeMonitorLog(std::nullopt, std::nullopt);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::WriteMonitorLog), 0u);
    // A missing second text does not stop the entry; it is logged as an empty string.
    facade::helper().writeMonitorLog(std::string("join"), std::nullopt);
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
              std::tuple(Qor::CStringT<char>("join"), Qor::CStringT<char>("")));
}

TEST_F(VPPTUtilHelperMeetingTest, BreakoutAndOwnAudio)
{
    EXPECT_EQ(facade::helper().getBOSessionName(), std::nullopt);
    ptApp().breakoutHelper().setSessionName(Qor::CStringT<char>("Room 2"));
    ptApp().breakoutHelper().setJoinReasonCode(3);
    EXPECT_EQ(facade::helper().getBOSessionName(), "Room 2");
    EXPECT_EQ(facade::helper().getBOJoinReasonCode(), 3);

    EXPECT_FALSE(facade::helper().getMySelfAudioIsMuted()) << "no local user";
    // This is a reference into the simulated user's status, so setting isMuted further down
    // changes what the facade reads next.
    auto& audio = confApp().setMyUserId(16).info().audioStatus;
    audio.audioType = 1;
    EXPECT_FALSE(facade::helper().getMySelfAudioIsMuted());
    audio.isMuted = true;
    EXPECT_TRUE(facade::helper().getMySelfAudioIsMuted());
}

TEST_F(VPPTUtilHelperMeetingTest, PerformanceChecksReadTheirOwnOutput)
{
    EXPECT_FALSE(facade::helper().hasEnoughPerformanceForDualMonitor()) << "the check did not run";
    // The second value feeds the dual-monitor answer and the third the virtual-background answer.
    // Each set turns on just one of them, so a check reading the wrong output would fail.
    confApp().video().setPerformance(sim::SimVideo::Performance { 0, 1, 0 });
    EXPECT_TRUE(facade::helper().hasEnoughPerformanceForDualMonitor());
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::CheckVideoPerformance).arg<2>(), nullptr)
        << "the dual-monitor check leaves the third output out";
    EXPECT_FALSE(facade::helper().hasEnoughPerformanceForVirtualBackground());
    confApp().video().setPerformance(sim::SimVideo::Performance { 0, 0, 1 });
    EXPECT_TRUE(facade::helper().hasEnoughPerformanceForVirtualBackground());
    EXPECT_FALSE(facade::helper().hasEnoughPerformanceForDualMonitor());
}

TEST_F(VPPTUtilHelperMeetingTest, The49WallViewIsAskedWithDualMonitorsOnSeveralScreens)
{
    confApp().video().setCanShow49WallView(true);
    EXPECT_TRUE(facade::helper().hasEnoughPerformanceFor49WallView());
    // The argument tells the layer whether dual monitors are in use; the setting has not been
    // switched on yet.
    EXPECT_FALSE(calls().last(&IQorVideoControlAPI::CanShow49WallView).arg<0>());

    facade::context().WriteBool("VelaDualMonitor", 1, facade::pt());
    // The number of screens depends on the machine running the test, so the expected argument is
    // computed. With one screen it stays false although the setting is on.
    const bool severalScreens = ui::Screen::screens().size() > 1;
    facade::helper().hasEnoughPerformanceFor49WallView();
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::CanShow49WallView).arg<0>(), severalScreens);
}

TEST_F(VPPTUtilHelperMeetingTest, RecordingChecks)
{
    // The path is marked as transcoded with audio, which the three questions about it below all
    // rely on.
    confApp().record().setTranscoded("/rec/a", true);
    bool hasAudio = false;
    EXPECT_TRUE(facade::helper().isTranscodeOkWithPath(std::string("/rec/a"), hasAudio));
    EXPECT_TRUE(hasAudio);
    EXPECT_TRUE(facade::helper().isRecordedFileTranscodedAtPath(std::string("/rec/a")));
    EXPECT_TRUE(facade::helper().isAudioFileAvaliableAtRecordPath(std::string("/rec/a")));
    EXPECT_FALSE(facade::helper().isRecordedFileTranscodedAtPath(std::string("/rec/b")));

    // hasAudio is still true from the earlier call, so this also checks that a refused path resets
    // the output instead of leaving a stale yes.
    EXPECT_FALSE(facade::helper().isTranscodeOkWithPath(std::string(""), hasAudio));
    EXPECT_FALSE(hasAudio);
    EXPECT_FALSE(facade::helper().isAudioFileAvaliableAtRecordPath(std::nullopt));
    // The four calls are the three questions about "/rec/a" and the one about "/rec/b".
    EXPECT_EQ(calls().count(&IQorRecordAPI::IsTranscodeOk), 4u) << "empty paths never reach the business layer";
}

TEST_F(VPPTUtilHelperMeetingTest, CallOutCountriesBecomeCountryInfos)
{
    EXPECT_EQ(facade::helper().getCallOutCountryArray(), std::nullopt) << "no meeting";
    // Being in a meeting is not enough: an empty list still gives no array, so callers never
    // receive an empty one.
    ptApp().setInMeeting(true);
    EXPECT_EQ(facade::helper().getCallOutCountryArray(), std::nullopt) << "an empty list";

    ptApp().currentMeetingItem()->setCallOutCountries({
        { "US", "United States", "+1", "+1 555 0100", "", 0 },
        { "", "", "", "", "x", 1 },
    });
    const auto countries = facade::helper().getCallOutCountryArray();
    ASSERT_TRUE(countries.has_value());
    // The second record has blank texts but is kept, so the result has one entry for each record.
    ASSERT_EQ(countries->size(), 2u);
    const auto& us = *(*countries)[0];
    EXPECT_EQ(us.countryId(), "US");
    // The code text "+1" becomes the number 1, and the phone number loses its leading plus but
    // keeps its spaces.
    EXPECT_EQ(us.countryCode(), 1);
    EXPECT_EQ(us.countryName(), "United States");
    EXPECT_EQ(us.countryNumber(), "1 555 0100");
    const auto& empty = *(*countries)[1];
    // Blank texts become missing values rather than empty strings.
    EXPECT_EQ(empty.countryId(), std::nullopt);
    EXPECT_EQ(empty.countryName(), std::nullopt);
    EXPECT_EQ(empty.countryNumber(), std::nullopt);
    EXPECT_EQ(empty.countryFlag(), nullptr);
}

} // namespace
} // namespace ptui::test
