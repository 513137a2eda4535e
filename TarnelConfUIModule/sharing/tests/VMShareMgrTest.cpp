// The sharing hub on the meeting brought up for real: the Share button's
// rules, the setting type, where a new or stopped share goes, and its life.
#include <gtest/gtest.h>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorConfContext.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/select/VMShareSelectWindow.h"
#include "sharing/tests/FitStatusTipText.h"
#include "sharing/tests/ShareHubTestSupport.h"
#include "sim/SimConfContext.h"
#include "ui/Window.h"

namespace confui::test {
namespace {

// Puts the sharing hub in a chosen state through a simulated share interface, then calls the hub
// or raises an event on its sink and reads back windows, alerts, spoken lines and business calls.
// The state is made of the setting type, the user's role, the share status, where 2 means sending
// and 0 not, and the received shares by user id. A window that views no share reports user id 0.
// Table tests run their cases on one hub, so a case first undoes what an earlier one may have
// left. Tests of two meeting windows run on a separate two-screen fixture.
class VMShareMgrTest : public ShareHubTest { };

// Alerts are compared by their whole text, so these constants must match what is shown character
// for character.
constexpr const char* kStopOthersText = "This will stop other's screen sharing. Do you want to continue?";
constexpr const char* kShareInProgressText = "You cannot start screen share while the other participant is sharing.";
constexpr const char* kShareLockedText = "Host disabled attendee screen sharing.";
constexpr const char* kMultiToSingleText = "More than 2 participants are sharing,switch will stop all sharings, do you want to continue?";
// The error of starting a screen share while the computer's sound is shared.
constexpr int32_t kSoundErrorCode = 2;
// Looked up by its key like the alert's own text, so the expectation follows the string bundle
// instead of repeating its wording.
std::string soundErrorText() { return VPBundleHelper::localizedString("LN_Share_Screen_Error_By_Share_Auido_21795"); }

// Sorting both the expected and the found alerts makes the comparison independent of the order in
// which they lie on screen. The list is taken by value, so the caller's copy keeps its order.
ShareLog sorted(ShareLog lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(VMShareMgrTest, TheRealBringUpMakesTheHubItsSinkAndTheSendingController)
{
    EXPECT_TRUE(managers::sharingSendingController());
    EXPECT_TRUE(managers::shareAudioMgr());
    EXPECT_EQ(share().eventSink(), hub->shareEventSink());
    // Without this check the comparison above would also hold if both pointers were null.
    EXPECT_NE(hub->shareEventSink(), nullptr);
}

// Each case starts with the sound error alert on screen, so that the cases
// that open the select window show it closed.
TEST_F(VMShareMgrTest, TheShareButtonFollowsTheSettingTypeAndTheRole)
{
    const std::string stopOthers = kStopOthersText;
    const std::string inProgress = kShareInProgressText;
    const std::string locked = kShareLockedText;
    const std::string soundError = soundErrorText();
    struct Case {
        const char* name;
        int32_t type;
        bool host;
        bool receiving;
        bool receivingSound;
        bool sendingSound;
        bool disabled;
        bool selectOpens;
        ShareLog alerts; // on screen after the click, sorted
    };
    // Under type 0 a host is asked before stopping another's share and an attendee is refused;
    // sound alone also refuses the attendee, but gives the host neither a new alert nor the
    // window. Under type 1 an attendee is locked out unless already sending sound, when the
    // question comes instead. Type 2 asks even an attendee. Type 3 opens the window beside
    // another's share, yet received sound still keeps it shut. Type 4 and the disabled case change
    // nothing, even for a host.
    const Case cases[] = {
        { "0 receiving host", 0, true, true, false, false, false, false, sorted({ soundError, stopOthers }) },
        { "0 receiving attendee", 0, false, true, false, false, false, false, sorted({ soundError, inProgress }) },
        { "0 nothing received", 0, false, false, false, false, false, true, {} },
        { "0 only sound host", 0, true, false, true, false, false, false, { soundError } },
        { "0 only sound attendee", 0, false, false, true, false, false, false, sorted({ soundError, inProgress }) },
        { "1 attendee sending nothing", 1, false, false, false, false, false, false, sorted({ soundError, locked }) },
        { "1 attendee sending sound, receiving", 1, false, true, false, true, false, false, sorted({ soundError, stopOthers }) },
        { "1 host", 1, true, false, false, false, false, true, {} },
        { "2 receiving", 2, false, true, false, false, false, false, sorted({ soundError, stopOthers }) },
        { "2 sound received", 2, false, false, true, false, false, false, { soundError } },
        { "3 another shares", 3, false, true, false, false, false, true, {} },
        { "3 sound received", 3, false, false, true, false, false, false, { soundError } },
        { "4", 4, true, false, false, false, false, false, { soundError } },
        { "disabled", 2, true, false, false, false, true, false, { soundError } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All inputs are written in every case, the false ones too, because the share interface
        // carries its state over from the case before.
        share().setShareSettingType(c.type);
        setHost(c.host);
        // Adding a source returns a value and removing one does not; the cast makes both branches
        // void, as the conditional operator requires.
        c.receiving ? (void)share().addReceivedSource(7) : share().removeReceivedSource(7);
        share().setReceivingComputerAudio(c.receivingSound);
        share().setSendingComputerAudio(c.sendingSound);
        confApp().confContext().answers().set(&IQorConfContext::IsScreenShareDisabled, c.disabled);
        // The select window may not have been made yet, so it is hidden only when there is one.
        if (selectWindow())
            selectWindow()->hideSelections();
        dismissAlertsOnScreen();
        // The alert has to go up after the dismissal, or it would be swept away with the rest. The
        // assertion then fixes the starting point at exactly one alert, so an empty list after the
        // click means that the click closed it.
        managers::alertManager()->showSharingErrorAlert(kSoundErrorCode);
        ASSERT_EQ(alertTexts(), ShareLog { soundError });
        hub->showSelectShareWindow();
        EXPECT_EQ(selectShows(), c.selectOpens) << "the share-select window";
        EXPECT_EQ(sorted(alertTexts()), c.alerts);
    }
}

// Granting a participant's remote-support request: control of the desktop or
// of an application opens the share selection for that kind; a restart is
// answered as approved, then carried out.
TEST_F(VMShareMgrTest, AGrantedRemoteSupportRequestPreparesTheShareOrRestarts)
{
    struct Case {
        int type;
        const char* selectTitle; // the share-select window shown, by its title; null: none shows
        std::vector<std::string> business;
    };
    // Whole lists are compared, so for type 3 the approval must come before the restart. Types 4
    // and 0 open no window and make none of the three calls looked for.
    const Case cases[] = {
        { 1, nullptr, { "SetAutoShareController 7" } }, // the one screen is shared at once, controlled by the requester
        { 2, "Select an application to share", {} },
        { 3, nullptr, { "ResponseRemoteSupport 7, 3, true", "RestartForRemoteSupport " } },
        { 4, nullptr, {} },
        { 0, nullptr, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Case 2 leaves the select window open; unless it were hidden, case 3 would seem to have
        // opened one.
        if (selectWindow())
            selectWindow()->hideSelections();
        calls().clear();
        hub->prepareStartShareWithRequestUserId(7, c.type);
        EXPECT_EQ(selectShows(), c.selectTitle != nullptr);
        // The expectation above does not end the case when it fails, so the window is checked
        // again before its title is read.
        if (c.selectTitle && selectShows()) {
            EXPECT_EQ(selectWindow()->shareSelectWindow()->title(), VPBundleHelper::localizedString(c.selectTitle));
        }
        std::vector<std::string> business;
        // Preparing a share may record other calls, so only these three operations are kept, in
        // the order they came. The space is added even when there are no arguments, which is why
        // the expected restart line ends in one.
        for (const auto& call : calls().entries())
            if (call.operation == "ResponseRemoteSupport" || call.operation == "RestartForRemoteSupport"
                || call.operation == "SetAutoShareController")
                business.push_back(call.operation + " " + call.arguments);
        EXPECT_EQ(business, c.business);
    }
}

TEST_F(VMShareMgrTest, LeavingSeveralSharersAsksOnlyWhenTwoSharesWouldStop)
{
    struct Case {
        const char* name;
        bool sending;
        ShareLog alerts;
        int32_t typeAfter;
    };
    // With one share received and one being sent, going from 3 to 0 would stop two, so the
    // question is shown and the type stays 3. With only the received share there is nothing to
    // ask, and the type becomes 0 at once.
    const Case cases[] = {
        { "one received, user sending", true, { kMultiToSingleText }, 3 },
        { "one received, not sending", false, {}, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        share().setShareSettingType(3);
        share().addReceivedSource(7);
        share().setShareStatus(c.sending ? 2 : 0);
        dismissAlertsOnScreen();
        calls().clear();
        hub->checkAndSetShareSettingType(0);
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(share().GetShareSettingType(), c.typeAfter);
        // Counting the calls as well shows that, when it asks, the hub does not write the type at
        // all, not even with its old value.
        EXPECT_EQ(calls().calls(&IQorShareAPI::SetShareSettingType).size(), c.sending ? 0u : 1u);
    }
}

TEST_F(VMShareMgrTest, ANewSettingTypeFromTheLayerClosesTheAlertAndFiltersTheWindows)
{
    // The gate must answer 1 for this part, since without it no filter call is made and there
    // would be nothing to check.
    share().answers().set(&IQorShareAPI::GetCaptureFilterGate, 1);
    share().setShareSettingType(0);
    hub->showSelections(0);
    // The question is raised after the select window has opened, so both are on screen when the
    // event arrives: one has to close and the other to stay.
    managers::alertManager()->showMulti2SingleShareAlert(0);
    ASSERT_EQ(alertTexts(), ShareLog { kMultiToSingleText });
    calls().clear();
    sink().OnShareSettingTypeChanged(0);
    EXPECT_TRUE(alertTexts().empty()) << "the question is closed";
    EXPECT_TRUE(selectShows()) << "a host may still share: the select window stays";
    const auto filtered = calls().calls(&IQorShareAPI::FilterWindowFromCapture);
    // An empty list would let the loop pass without having checked a single window.
    ASSERT_FALSE(filtered.empty());
    for (const auto& call : filtered)
        EXPECT_FALSE(call.arg<1>()) << "one sharer at a time: nothing filtered";

    share().answers().set(&IQorShareAPI::GetCaptureFilterGate, 0);
    calls().clear();
    sink().OnShareSettingTypeChanged(3);
    EXPECT_TRUE(calls().calls(&IQorShareAPI::FilterWindowFromCapture).empty()) << "no filtering without the gate";
}

TEST_F(VMShareMgrTest, ASelectWindowTheRulesNoLongerAllowCloses)
{
    share().setShareSettingType(1);
    hub->showSelections(0);
    ASSERT_TRUE(selectShows());
    setHost(false);
    // The event repeats type 1, so it is the lost host role, not a new type, that makes the open
    // window one the rules no longer allow.
    sink().OnShareSettingTypeChanged(1);
    EXPECT_FALSE(selectShows()) << "host only, and the user is no host";
}

// A new share closes the presenter's remote-control window in every case.
TEST_F(VMShareMgrTest, ANewShareInSingleMonitorModeIsViewedAnnouncedOrLeftAlone)
{
    sim::SimMeetingRoster::participantJoins(layer(), 7, "Ada", true, false);
    struct Case {
        const char* name;
        bool sending;
        uint32_t mainShowsBefore;
        uint32_t mainShowsAfter;
        bool recordLayoutSent;
        std::vector<std::string> spoken;
        const char* tip; // on the meeting window's share bar
    };
    // An idle user gets share 7 in the meeting window, with the announcement spoken and the
    // recording's layout updated. While sending, the share is neither viewed nor announced. When
    // the window already views 9, it keeps 9, and a tip on its share bar tells of the new share
    // without speech.
    const Case cases[] = {
        { "idle", false, 0, 7, true, { "Ada has started screen share" }, "<no tip>" },
        { "sending without own windows", true, 0, 0, false, {}, "<no tip>" },
        { "main shows a share", false, 9, 9, false, {}, "Ada has started screen share, choose Options to view" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        share().setShareStatus(c.sending ? 2 : 0);
        showInMeetingWindow(c.mainShowsBefore);
        openPresenterWindow();
        receive(7);
        // Showing a share during the setup may update the layout or speak, so both records are
        // emptied last, and what follows comes from the event alone.
        calls().clear();
        VMSpeecher::clearSpokenStrings();
        sink().OnNewShareSourceStarted(7);
        EXPECT_FALSE(presenterWindowShows()) << "the presenter's remote-control window closes";
        EXPECT_EQ(meetingWindowShareUserId(), c.mainShowsAfter);
        EXPECT_EQ(recordLayoutUpdates() > 0, c.recordLayoutSent) << "the recording's layout follows the share";
        EXPECT_EQ(VMSpeecher::spokenStrings(), c.spoken);
        auto bar = viewingBar(managers::confWindow());
        ASSERT_NE(bar, nullptr) << "the UI manager gave the meeting window its share bar";
        EXPECT_EQ(fitStatusTipText(bar->statusView()), c.tip);
        // front() needs a list with at least one line, so this has to be an assertion that ends
        // the test, not an expectation.
        ASSERT_FALSE(monitorLinesWith("UI: RAS, newAS").empty());
        // rfind from position 0 can match only at the very start, so this is a prefix test: the
        // user id and the 0 after it are fixed, and the remaining fields are left open.
        EXPECT_EQ(monitorLinesWith("UI: RAS, newAS").front().rfind("UI: RAS, newAS, 7, 0, ", 0), 0u) << monitorLinesWith("UI: RAS, newAS").front();
        // The window is emptied and both ids are removed whether or not the case used them, so
        // that the next case sets up its own share from nothing.
        showInMeetingWindow(0);
        share().removeReceivedSource(7);
        share().removeReceivedSource(9);
    }
    // With nothing sent and no share in the window, the state is the same on each run, so here the
    // full monitor line can be compared.
    share().setShareStatus(0);
    receive(7);
    calls().clear();
    sink().OnNewShareSourceStarted(7);
    EXPECT_EQ(monitorLinesWith("UI: RAS, newAS"), std::vector<std::string> { "UI: RAS, newAS, 7, 0, 0, 0, 0, 0, 0" });
}

TEST_F(ShareHubTwoScreensTest, ANewShareInDualModeGoesToTheSecondMonitorTipWhenBothWindowsShowShares)
{
    sim::SimMeetingRoster::participantJoins(layer(), 7, "Ada", true, false);
    // Shares 8 and 9 occupy both windows before 7 arrives, so there is no free place to view it
    // and neither window may give up its own.
    showInSecondWindow(8);
    showInMeetingWindow(9);
    openPresenterWindow();
    receive(7);
    sink().OnNewShareSourceStarted(7);
    EXPECT_FALSE(presenterWindowShows()) << "the presenter's remote-control window closes";
    EXPECT_EQ(fitStatusTipText(viewingBar(managers::auxWindow())->statusView()), "Ada has started screen share, choose Options to view")
        << "on the second window's share bar";
    EXPECT_EQ(fitStatusTipText(viewingBar(managers::confWindow())->statusView()), "<no tip>");
    EXPECT_EQ(secondWindowShareUserId(), 8u);
    EXPECT_EQ(meetingWindowShareUserId(), 9u);

    // Share 7 is still received, so raising the same event again is enough to have it viewed once
    // the second window is free.
    showInSecondWindow(0);
    sink().OnNewShareSourceStarted(7);
    EXPECT_EQ(secondWindowShareUserId(), 7u) << "the second monitor is free: the share is viewed there";
    EXPECT_EQ(meetingWindowShareUserId(), 9u);
}

TEST_F(ShareHubTwoScreensTest, TheLastButOneShareStoppingInDualModeMovesTheRemainingOneToTheSecondMonitor)
{
    showInMeetingWindow(8);
    showInSecondWindow(7);
    // The stopped share leaves the received list before the event, as the hub looks there for what
    // remains; here that is only 8, and the second window takes it over from the main one.
    share().removeReceivedSource(7);
    sink().OnShareSourceStopped(7);
    EXPECT_EQ(secondWindowShareUserId(), 8u) << "the remaining share moves to the second window";
    EXPECT_EQ(meetingWindowShareUserId(), 0u) << "the main window stops viewing";
}

TEST_F(VMShareMgrTest, AStoppedShareIsReplacedByTheNextOrStopsBeingViewed)
{
    struct Case {
        const char* name;
        bool another;
        uint32_t mainShowsAfter;
    };
    const Case cases[] = {
        { "another share remains", true, 8 },
        { "none remains", false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case leaves 8 received, so it is removed first; otherwise the case with no
        // share remaining would still find one.
        share().removeReceivedSource(8);
        if (c.another)
            receive(8);
        showInMeetingWindow(7);
        // The window still views 7 while the list no longer holds it, which is the state in which
        // the hub must pick a successor or stop viewing.
        share().removeReceivedSource(7);
        sink().OnShareSourceStopped(7);
        EXPECT_EQ(meetingWindowShareUserId(), c.mainShowsAfter);
    }
}

TEST_F(VMShareMgrTest, TheNextShareToShowPrefersTheActiveOneWhenItsContentIsReady)
{
    share().addReceivedSource(7);
    // Receiving state 1 makes the content of 8 ready, and the answer below names 8 as the active
    // sharer; the preference needs both.
    share().addReceivedSource(8).setReceivingState(1);
    share().answers().set(&IQorShareAPI::GetSharingUserId, 8u);
    showInMeetingWindow(8);
    EXPECT_EQ(hub->getAvaliableViewShareUserId(), 8u) << "even when a window shows it";
    // Once its content is not ready, 8 loses its preference and is passed over because the meeting
    // window shows it, which leaves 7.
    share().source(8)->setReceivingState(0);
    EXPECT_EQ(hub->getAvaliableViewShareUserId(), 7u) << "else the first share no window shows";
}

TEST_F(VMShareMgrTest, TheShareSourceOfAViewNeedsASendingOrReceivedShare)
{
    // A null view stands for no received share: it gives -1 while nothing is sent, but the user's
    // own id once the status is 2.
    EXPECT_EQ(hub->getShareSourceIdWithShareView(nullptr), -1);
    share().setShareStatus(2);
    const auto* helper = VPConfHelper::sharedConfHelper();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(hub->getShareSourceIdWithShareView(nullptr), static_cast<int32_t>(helper->getMyUserID()));
    share().setShareStatus(0);
    showInMeetingWindow(7);
    EXPECT_EQ(hub->getShareSourceIdWithShareView(managers::sharingViewController()->sharingVideo()), 7);
    // This view was made on the spot and belongs to no sharing window, so no share can be found
    // for it.
    EXPECT_EQ(hub->getShareSourceIdWithShareView(ui::View::create(ui::Rect(0, 0, 1, 1))), -1);
}

TEST_F(VMShareMgrTest, CleanUpTakesTheSinkOffTheShareInterfaceBeforeDestroyingIt)
{
    calls().clear();
    hub->cleanUp();
    const auto set = calls().calls(&IQorShareAPI::SetEventSink);
    // The size is asserted before the first entry is read. That single call passes null, which
    // leaves the share interface with no sink to call once the hub has let go of its own.
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].arg<0>(), nullptr);
    EXPECT_EQ(share().eventSink(), nullptr);
    EXPECT_EQ(hub->shareEventSink(), nullptr);
    EXPECT_FALSE(hub->getFitMgr());
    EXPECT_FALSE(hub->shareAudioMgr());
}

TEST_F(VMShareMgrTest, WithoutTheShareInterfaceTheSinkIsMadeButNeverRegistered)
{
    // The interface is taken away before the second hub is created, so that neither its creation
    // nor its cleanup finds one to register a sink with.
    confApp().setPartAvailable(sim::ConfPart::Share, false);
    calls().clear();
    auto lone = VMShareMgr::create();
    EXPECT_NE(lone->shareEventSink(), nullptr);
    // With no interface to ask, the getters answer 0, both for the setting type and for the
    // sharer's id.
    EXPECT_EQ(lone->getShareSettingType(), 0);
    EXPECT_EQ(lone->getAvaliableViewShareUserId(), 0u);
    lone->cleanUp();
    EXPECT_EQ(lone->shareEventSink(), nullptr) << "destroyed all the same";
    // The application object is shared with the fixture's own hub, so the part is put back before
    // the test ends.
    confApp().setPartAvailable(sim::ConfPart::Share, true);
    EXPECT_TRUE(calls().calls(&IQorShareAPI::SetEventSink).empty());
}

} // namespace
} // namespace confui::test
