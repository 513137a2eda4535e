// Every alert of the catalogue lays its controls out clear of each other:
// the icon, the message and the buttons (one, two or three, with short and
// long titles) never share any area.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "AlertCatalogueTestSupport.h"
#include "ControlOverlapCheck.h"
#include "ui/Application.h"

namespace confui::test {
namespace {

// Adds the participants the alerts refer to and a way to list the windows on screen, so the test
// can tell which windows an alert opened.
class AlertLayoutTest : public AlertCatalogueTest {
protected:
    void SetUp() override
    {
        AlertCatalogueTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this one has to
        // stop by itself before it uses the conference.
        if (HasFatalFailure())
            return;
        // User 5 is the one most user-related cases name; user 6 is there as a co-host.
        addUser(5, "Hal");
        addUser(6, "Cora", true);
    }

    // Returns the windows as bare pointers that serve as identities for comparing two moments.
    // They do not keep a window alive, so a set is good only while its windows exist. Without an
    // application the set is empty.
    static std::set<const ui::Window*> visibleWindows()
    {
        std::set<const ui::Window*> shown;
        if (auto* application = ui::Application::sharedApplication())
            for (const auto& window : application->windows())
                if (window->isVisible())
                    shown.insert(window.get());
        return shown;
    }
};

// Shows the alerts one after another on the same manager. For each it compares the visible windows
// before and after, checks the new ones for overlapping controls, and cleans up before the next.
TEST_F(AlertLayoutTest, NoAlertOfTheCatalogueDrawsOneControlOverAnother)
{
    using Show = std::function<void(VPAlertManager&)>;
    // The name appears only in failure messages, to tell which alert a window came from.
    struct Case {
        const char* name;
        Show show;
    };
    // Has no spaces, so the layout gets 400 characters with no word boundary to wrap at. It is
    // declared before the table because the last case captures it by reference.
    const std::string longText(400, 'x');
    // Each entry makes one call with arguments that are enough to bring the alert up; what its
    // buttons do is not tested here. The caption editor case passes names along with id 7, which
    // is not among the participants added in SetUp.
    const Case cases[] = {
        { "close other meeting", [](VPAlertManager& a) { a.showCloseOtherMeetingAlert(); } },
        { "no host", [](VPAlertManager& a) { a.showNoHostAlert(10); } },
        { "make host", [](VPAlertManager& a) { a.showMakeHostAlertWithNewHostId(5, nullptr); } },
        { "make co-host", [](VPAlertManager& a) { a.showMakeCoHostAlertWithNewCoHostId(5, nullptr); } },
        { "expel", [](VPAlertManager& a) { a.showExpelAlertWithUserId(5, nullptr); } },
        { "lock", [](VPAlertManager& a) { a.showLockAlertWithString("Lock the meeting?", nullptr); } },
        { "meeting locked when inviting", [](VPAlertManager& a) { a.showMeetingLockedAlertWhenInvite(); } },
        { "webinar role change locked", [](VPAlertManager& a) { a.showWebinarLockRoleChangeAlert(true); } },
        { "Q&A conflict", [](VPAlertManager& a) { a.showQAConflictAlert(); } },
        { "polling conflict", [](VPAlertManager& a) { a.showPollingConflictAlert(); } },
        { "lock share", [](VPAlertManager& a) { a.showLockShareAlertWithString("Lock sharing?"); } },
        { "share locked", [](VPAlertManager& a) { a.showShareLockedAlert(); } },
        { "share in progress", [](VPAlertManager& a) { a.showShareInProgressAlert4Attendee(); } },
        { "stop other share", [](VPAlertManager& a) { a.showStopOtherShareAlert(); } },
        { "one sharer", [](VPAlertManager& a) { a.showMulti2SingleShareAlert(2); } },
        { "sharing error", [](VPAlertManager& a) { a.showSharingErrorAlert(2); } },
        { "annotation not supported", [](VPAlertManager& a) { a.showNotSupportAnnotationUserJoinAlert(); } },
        { "remote control send", [](VPAlertManager& a) { a.showRemoteControlRequestSendAlertWithUserId(5); } },
        { "remote control receive", [](VPAlertManager& a) { a.showRemoteControlRequestReceiveAlertWithUserId(5); } },
        { "remote control decline", [](VPAlertManager& a) { a.showRemoteControlRequestDeclineAlertWithUserId(5); } },
        { "request control", [](VPAlertManager& a) { a.showRequestControlAlertWithUserId(5, 1); } },
        { "forbid unmute", [](VPAlertManager& a) { a.showForbidUnmuteAudioWhenAudioSharingAlert(); } },
        { "suggest telephone", [](VPAlertManager& a) { a.showSuggestTeleAlertWithString(std::nullopt); } },
        { "mute voip", [](VPAlertManager& a) { a.showMuteVoipAlertWhenAudioShareStarted(); } },
        { "audio device error", [](VPAlertManager& a) { a.showAudioDeviceErrorAlert("The microphone stopped."); } },
        { "audio device load error", [](VPAlertManager& a) { a.showAudioDeviceLoadErrorAlert(); } },
        { "allow to talk", [](VPAlertManager& a) { a.showAllowTemporaryTalkAlert(); } },
        { "host asks unmute", [](VPAlertManager& a) { a.showHostAskUnmuteAlert(); } },
        { "request video", [](VPAlertManager& a) { a.showRequestUnmuteVideoAlertWithHostId(5); } },
        { "camera error", [](VPAlertManager& a) { a.showDetectCameraErrorAlert(); } },
        { "caption editor", [](VPAlertManager& a) { a.showChangeCCEditorAlertWithNewEditorId(7, "Ann", "Bob"); } },
        { "record audio error", [](VPAlertManager& a) { a.showAudioRecordAlertForError(3, false); } },
        { "record audio unavailable", [](VPAlertManager& a) { a.showRecordAudioUnavailableAlert(); } },
        { "record video unavailable", [](VPAlertManager& a) { a.showRecordVideoUnavailableAlert(); } },
        { "record share unavailable", [](VPAlertManager& a) { a.showRecordShareUnavailableAlert(); } },
        { "record privilege", [](VPAlertManager& a) { a.showRequestRecordPrivilegeAlert(); } },
        { "disk overwrite", [](VPAlertManager& a) { a.showDiskOverWriteAlert(); } },
        { "cloud storage full", [](VPAlertManager& a) { a.showCMRVolumeFullAlert(true, true, true); } },
        { "stop recording", [](VPAlertManager& a) { a.showStopRecordingAlert(true); } },
        { "notice", [](VPAlertManager& a) { a.showOneBtnAlertWithContextText("Remove this user failed", ""); } },
        { "notice with a long button", [](VPAlertManager& a) { a.showOneBtnAlertWithContextText("Saved.", std::string(60, 'W')); } },
        { "long message, three long buttons",
          [&longText](VPAlertManager& a) {
              a.showCommonAlertWithUserId(0, 0, "", longText, nullptr, "Continue Sharing My Screen", "Stop Sharing Instead");
              // The call above takes titles for two buttons only, so the third is added to the
              // manager's common alert afterwards. The window is then shown again, so the check
              // sees the layout with all three.
              if (auto& alert = a.commonAlert())
                  alert->addThirdButtonWithTitle("Ask Me Again Later, Please"), alert->showWindow();
          } },
    };
    // Counts windows rather than cases: an alert that opens none adds nothing, and one that opened
    // two would add two.
    int checked = 0;
    for (const Case& c : cases) {
        // Taken before the alert is shown, so a window that was already visible is not credited to
        // this case.
        const auto before = visibleWindows();
        c.show(*alerts);
        for (const ui::Window* window : visibleWindows()) {
            // An alert that reuses a window still on screen would be skipped here, which is why
            // each round ends with a cleanup.
            if (before.contains(window))
                continue;
            ++checked;
            // The helper returns a list of overlaps, and comparing it with an empty one prints the
            // offending entries on failure. As an EXPECT it lets the remaining alerts be checked
            // in the same run.
            EXPECT_EQ(overlappingControls(*window), std::vector<std::string> {}) << c.name << ": window '" << window->title() << "'";
        }
        // Comes after the inner loop, which still reads the windows of this case through bare
        // pointers.
        alerts->cleanUp();
    }
    // Guards against a test that passes because nothing appeared, since a case without a new
    // window fails no check of its own. The table has 42 entries, so with one window each up to
    // seven may show none.
    EXPECT_GE(checked, 35) << "nearly every alert shows a window of its own";
}

} // namespace
} // namespace confui::test
