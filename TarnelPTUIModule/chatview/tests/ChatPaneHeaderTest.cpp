// The one-to-one header: the contact's presence as dot and word, the header
// of a normal, blocked and robot contact, meetings and phone calls started
// from it, and the typing line both ways.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/test/NotificationRecorder.h"
#include "business/ITNPTAppMeetingAPI.h"
#include "business/IVelaMessenger.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "chatview/tests/ChatPaneHeaderTestSupport.h"
#include "messaging/VPFriend.h"
#include "ui/BitmapImageRep.h"
#include "ui/Image.h"
#include "ui/Color.h"
#include "ui/TextField.h"

namespace ptui::test {
namespace {

using Space = ui::Color::Space;

// Expected texts go through the same lookup as the pane's, so the comparisons do not depend on the
// language of the run.
std::string localized(const char* key) { return VPBundleHelper::localizedString(key); }

// One pane serves the whole table, so the rows also check that each update replaces the word,
// colour and dot of the row before.
TEST_F(ChatPaneHeaderTest, PresenceShowsAsWordColourAndDot)
{
    struct Case {
        const char* name;
        int32_t presence;
        int32_t presenceStatus;
        bool desktop;
        int32_t mobile;
        bool blocked;
        const char* word;
        Space space;
        // Colour parts are on a 0 to 255 scale, so the 0.1 of the blocked row is a tenth of one
        // step, not ten percent.
        double red, green, blue;
        bool mobileDot;
    };
    // Presence 2 reads differently depending on the presence status, 1 or 0. Presence 3 gives a
    // phone dot only when the desktop is offline: the row with both online expects the plain dot.
    // Being blocked outranks an available presence.
    const Case cases[] = {
        { "offline", 0, 0, false, 0, false, "Offline", Space::CalibratedRGB, 178, 180, 182, false },
        { "away", 1, 0, true, 0, false, "Away", Space::CalibratedRGB, 178, 180, 182, false },
        { "in a meeting here", 2, 1, true, 0, false, "In a Vela Meeting", Space::SRGB, 235, 90, 90, false },
        { "in another meeting", 2, 0, true, 0, false, "In a Meeting", Space::SRGB, 235, 90, 90, false },
        { "available on a desktop", 3, 0, true, 1, false, "Available", Space::CalibratedRGB, 60, 195, 0, false },
        { "available on a phone only", 3, 0, false, 1, false, "Available", Space::CalibratedRGB, 60, 195, 0, true },
        { "do not disturb", 4, 0, true, 0, false, "Do Not Disturb", Space::SRGB, 235, 90, 90, false },
        { "blocked while available", 3, 0, true, 0, true, "Blocked", Space::CalibratedRGB, 223, 0.1, 0, false },
    };
    auto& chat = openPane();
    // The dot is made by the view maker that openPane passes in, so it is null if the pane never
    // asked for one.
    ASSERT_TRUE(dot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bob->setAnswer(&IVelaBuddy::GetPresence, c.presence);
        bob->setAnswer(&IVelaBuddy::GetPresenceStatus, c.presenceStatus);
        bob->setAnswer(&IVelaBuddy::IsDesktopOnline, c.desktop);
        bob->setAnswer(&IVelaBuddy::IsMobileOnline, c.mobile);
        // This replaces the whole block list, so passing false also clears what an earlier row
        // blocked.
        setBlocked(c.blocked);
        chat.updateSingleChatOnlineStatus();
        const auto& word = *pane->statusString();
        EXPECT_EQ(word.stringValue(), localized(c.word));
        ASSERT_TRUE(word.textColor());
        EXPECT_EQ(word.textColor()->colorSpace(), c.space);
        // The colour returns parts from 0 to 1; 235 in the table stands for 235 / 255, about 0.92.
        EXPECT_DOUBLE_EQ(word.textColor()->redComponent() * 255, c.red);
        EXPECT_DOUBLE_EQ(word.textColor()->greenComponent() * 255, c.green);
        EXPECT_DOUBLE_EQ(word.textColor()->blueComponent() * 255, c.blue);
        EXPECT_EQ(dot->isBlcoked(), c.blocked);
        // For a blocked contact only the blocked flag of the dot is checked, not the presence
        // values behind it.
        if (c.blocked)
            continue;
        EXPECT_EQ(dot->status(), c.presence);
        EXPECT_EQ(dot->presencStatus(), c.presenceStatus);
        EXPECT_EQ(dot->isMobile(), c.mobileDot);
    }
}

TEST_F(ChatPaneHeaderTest, AHiddenPresenceWordIsLeftAsItWas)
{
    auto& chat = openPane();
    bob->setAnswer(&IVelaBuddy::GetPresence, 4);
    // openPane leaves the pane untabbed with the word visible. Switching afterwards means the new
    // presence arrives while the word is hidden.
    chat.setIsTabbedView(true);
    chat.updateSingleChatOnlineStatus();
    EXPECT_NE(pane->statusString()->stringValue(), localized("LN_Do_Not_Disturb_19901"));
    EXPECT_EQ(dot->status(), 0) << "the dot was last set when the pane showed the word";
}

TEST_F(ChatPaneHeaderTest, HeaderStatesOfNormalBlockedAndRobotContacts)
{
    struct Case {
        const char* name;
        bool robot;
        const char* commandPrefix;
        bool blocked;
        bool removable;
        const char* meetingTitle;
        bool videoShown;
        bool phoneShown;
        // Holds the button's title key as well as its visibility; the triangle is compared only
        // when a title is given.
        std::optional<std::string> more; // nil: hidden
        bool moreTriangle;
        uint64_t inputStatus;
        // Without a value the placeholder is not checked at all, which is not the same as
        // expecting 0.
        std::optional<int64_t> placeholder;
    };
    // Removability matters only to the blocked rows here: it decides whether the More button turns
    // into Delete Contact or disappears. A command prefix changes nothing but the robot's input
    // placeholder, from 2 to 0.
    const Case cases[] = {
        { "normal", false, "", false, true, "Invite to Meeting", true, true, "More", true, 0, std::nullopt },
        { "blocked", false, "", true, true, "Unblock Contact", false, false, "Delete Contact", false, 7, std::nullopt },
        { "blocked, not removable", false, "", true, false, "Unblock Contact", false, false, std::nullopt, false, 7,
          std::nullopt },
        { "robot", true, "", false, true, "Block Contact", false, false, std::nullopt, false, 0, 2 },
        { "robot with commands", true, "/", false, true, "Block Contact", false, false, std::nullopt, false, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bob->setAnswer(&IVelaBuddy::IsRobot, c.robot);
        bob->setAnswer(&IVelaBuddy::GetRobotCmdPrefix, QorString(c.commandPrefix));
        messenger().setAnswer(&IVelaMessenger::CanRemoveBuddy, c.removable);
        // The pane has to open with the contact unblocked, so that the blocked rows test the
        // change in an open chat rather than the first layout.
        setBlocked(false);
        // openPane overwrites the pane pointer, so the previous row's pane is cleaned up while it
        // can still be reached.
        if (pane)
            pane->cleanUp();
        auto& chat = openPane();
        // The block list changes while the chat is open, as the chat manager reports it.
        setBlocked(c.blocked);
        // Returns the new block state and also rearranges the header, so the checks below depend
        // on this call.
        EXPECT_EQ(chat.userBlockedUpdate(), c.blocked);
        EXPECT_EQ(chat.returnToMeeting()->title(), localized(c.meetingTitle));
        // A normal contact's meeting button shows only while the user is in a meeting.
        EXPECT_EQ(chat.returnToMeeting()->isHidden(), !c.robot && !c.blocked);
        EXPECT_EQ(!chat.startVideoButton()->isHidden(), c.videoShown);
        EXPECT_EQ(!chat.phoneCallButton()->isHidden(), c.phoneShown);
        EXPECT_EQ(chat.moreButton()->isHidden(), !c.more);
        if (c.more) {
            EXPECT_EQ(chat.moreButton()->title(), localized(c.more->c_str()));
            EXPECT_EQ(chat.moreButton()->showsTriangle(), c.moreTriangle);
        }
        EXPECT_EQ(inputContainer().status(), c.inputStatus);
        if (c.blocked) {
            EXPECT_EQ(inputContainer().name(), "Bob");
        }
        if (c.placeholder) {
            EXPECT_EQ(inputBox().placeholderType(), *c.placeholder);
        }
    }
}

TEST_F(ChatPaneHeaderTest, UnblockingRestoresTheNormalHeaderAndWord)
{
    auto& chat = openPane();
    setBlocked(true);
    // The header must first really be in its blocked form; otherwise the checks after unblocking
    // would pass on an untouched header.
    chat.userBlockedUpdate();
    EXPECT_EQ(pane->statusString()->stringValue(), localized("Blocked"));
    setBlocked(false);
    EXPECT_FALSE(chat.userBlockedUpdate());
    EXPECT_EQ(chat.returnToMeeting()->title(), localized("Invite to Meeting"));
    EXPECT_FALSE(chat.startVideoButton()->isHidden());
    EXPECT_FALSE(chat.phoneCallButton()->isHidden());
    EXPECT_EQ(chat.moreButton()->title(), localized("More"));
    EXPECT_TRUE(chat.moreButton()->showsTriangle());
    EXPECT_EQ(inputContainer().status(), VMChatViewController::kInputNormal);
    EXPECT_EQ(pane->statusString()->stringValue(), localized("LN_Offline_19901"));
    // The window title is compared with the pane's own name for the window, so no trace of the
    // blocked state may remain there.
    EXPECT_EQ(host->window()->title(), chat.windowName());
}

TEST_F(ChatPaneHeaderTest, UnblockActsAtOnceWhileBlockingARobotAsksFirst)
{
    auto& chat = openPane();
    setBlocked(true);
    chat.userBlockedUpdate();
    // The same button unblocks here and asks about blocking further down. What a click does
    // follows the state set by the last userBlockedUpdate.
    chat.returnToMeeting()->performClick();
    ASSERT_EQ(calls().count(&IVelaMessenger::UnblockContacts), 1u);
    EXPECT_EQ(calls().last(&IVelaMessenger::UnblockContacts).arg<0>(), IVelaMessenger::JIDList { QorString(kBob) });
    EXPECT_FALSE(alert->window()->isVisible());

    setBlocked(false);
    bob->setAnswer(&IVelaBuddy::IsRobot, true);
    // Without this update the button would still carry the action for a blocked contact.
    chat.userBlockedUpdate();
    chat.returnToMeeting()->performClick();
    EXPECT_EQ(calls().count(&IVelaMessenger::BlockContacts), 0u) << "nothing is blocked before the user confirms";
    EXPECT_EQ(host->window()->attachedSheet(), alert->window());
    EXPECT_EQ(alert->alertType(), VMChatViewController::kAlertBlockContact);
    // The sheet reports its answer to its delegate, so it has to be this pane.
    EXPECT_EQ(alert->delegate(), pane.get());
    EXPECT_EQ(alert->title(), "Are you sure you want to block Bob?");
    EXPECT_EQ(alert->content(), "Bob will be blocked in your contacts and will not be able to contact you.");
    // The sheet's Block answer.
    chat.unblockUser();
    // The handler is named for unblocking, yet for a contact who is not blocked the expected
    // request is BlockContacts.
    EXPECT_EQ(calls().last(&IVelaMessenger::BlockContacts).arg<0>(), IVelaMessenger::JIDList { QorString(kBob) });

    chat.deleteContact();
    // Deleting also begins with a question: the shared alert changes its type.
    EXPECT_EQ(alert->alertType(), VMChatViewController::kAlertDeleteContact);
}

TEST_F(ChatPaneHeaderTest, VisibleHeaderButtonsStandFourPointsApart)
{
    auto& chat = openPane();
    // Being in a meeting brings up the meeting button, which then stands directly before the phone
    // button.
    chat.updateWindowStatus(1);
    // The frames are copied after the status change, because that change lays the buttons out
    // again.
    const ui::Rect meeting = chat.returnToMeeting()->frame();
    const ui::Rect phoneButton = chat.phoneCallButton()->frame();
    const ui::Rect more = chat.moreButton()->frame();
    ASSERT_FALSE(chat.phoneCallButton()->isHidden());
    // The gap runs from right edge to left edge: a button at x 100 that is 30 wide puts the next
    // one at 134.
    EXPECT_DOUBLE_EQ(phoneButton.origin.x, meeting.origin.x + meeting.size.width + 4);
    EXPECT_DOUBLE_EQ(more.origin.x, phoneButton.origin.x + phoneButton.size.width + 4);
    EXPECT_DOUBLE_EQ(phoneButton.origin.y, more.origin.y);

    chat.updateWindowStatus(0);
    // This registration result hides the phone button, so More must close up to the video button
    // without leaving a hole.
    chat.noticeSipRegisterResult(1);
    const ui::Rect video = chat.startVideoButton()->frame();
    EXPECT_TRUE(chat.phoneCallButton()->isHidden());
    EXPECT_DOUBLE_EQ(chat.moreButton()->frame().origin.x, video.origin.x + video.size.width + 4);
}

TEST_F(ChatPaneHeaderTest, MeetingsStartWithTheContactAfterThePhoneWarning)
{
    auto& chat = openPane();
    chat.startVideoButton()->performClick();
    // The warning does not show by default and returns false, so the pane starts the meeting
    // itself at once.
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::InviteToVideoCallByJID), 1u);
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::InviteToVideoCallByJID).arg<0>(), QorString(kBob));
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::InviteToVideoCallByJID).arg<2>(), 1) << "video";

    // From here the warning returns true and keeps the continuation, so the meeting starts only
    // when that is run.
    warning->shows = true;
    chat.onStartMeetingWithoutVideo();
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::InviteToVideoCallByJID), 1u) << "the warning asks first";
    ASSERT_TRUE(warning->pending);
    // Plays the part of the user pressing Continue.
    warning->pending();
    ASSERT_EQ(calls().count(&ITNPTAppMeetingAPI::InviteToVideoCallByJID), 2u);
    EXPECT_EQ(calls().last(&ITNPTAppMeetingAPI::InviteToVideoCallByJID).arg<2>(), 2) << "screen share";
}

TEST_F(ChatPaneHeaderTest, GroupMeetingsAreAskedForThroughTheAlert)
{
    // The group must exist before a pane is opened on its session.
    group("team@conference");
    auto& chat = openPane("team@conference");
    struct Case {
        const char* name;
        int64_t confStatus;
        void (VMChatViewController::*action)();
        int64_t alertType;
    };
    // Starting without video gives alert type 4 outside a meeting but 5 during one, the same as
    // the meeting button. The alert is shared and not reset between rows; neighbouring rows expect
    // different types (5, 3, 4, 5), so a leftover value cannot pass.
    const Case cases[] = {
        { "meeting button", 0, &VMChatViewController::onReturnToMeeting, 5 },
        { "video", 0, &VMChatViewController::onStartVideo, 3 },
        { "without video", 0, &VMChatViewController::onStartMeetingWithoutVideo, 4 },
        { "without video while in a meeting", 1, &VMChatViewController::onStartMeetingWithoutVideo, 5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chat.updateWindowStatus(c.confStatus);
        (chat.*c.action)();
        EXPECT_EQ(alert->alertType(), c.alertType);
    }
    // The group actions must stop at the alert and not fall through to the one-to-one call.
    EXPECT_EQ(calls().count(&ITNPTAppMeetingAPI::InviteToVideoCallByJID), 0u);
}

TEST_F(ChatPaneHeaderTest, PhoneButtonDialsOnceAndFollowsThePhone)
{
    auto& chat = openPane();
    ASSERT_FALSE(chat.phoneCallButton()->isHidden());
    // The recorder has to exist before the click to catch the notification.
    base::test::NotificationRecorder dials({ VMChatViewController::kDialInMeetingNotification });
    chat.phoneCallButton()->performClick();
    ASSERT_EQ(dials.count(), 1u);
    const auto info = *dials.last()->userInfo();
    // This is the SIP number that the set-up gave Bob.
    EXPECT_EQ(info["wparam"].stringValue(), "555");
    EXPECT_EQ(info["lparam"].stringValue(), "");
    EXPECT_FALSE(chat.phoneCallButton()->isEnabled());
    chat.phoneCallButton()->performClick();
    EXPECT_EQ(dials.count(), 1u) << "disabled until the phone enables it";

    chat.updateSipCallButton(true);
    EXPECT_TRUE(chat.phoneCallButton()->isEnabled());
    EXPECT_DOUBLE_EQ(chat.phoneCallButton()->alphaValue(), 1.0);
    phone->callReaches(VMSIPCallHelper::kStatusRinging);
    // Called directly rather than through the button, so it is the running call that prevents a
    // second dial, not a disabled button.
    chat.onSipCall();
    EXPECT_EQ(dials.count(), 1u) << "no second call while one goes on";
    chat.updateSipCallButton(false);
    EXPECT_DOUBLE_EQ(chat.phoneCallButton()->alphaValue(), 0.25);

    // A registration result of 5 takes the button away and 0 brings it back, so hiding is not
    // final.
    chat.noticeSipRegisterResult(5);
    EXPECT_TRUE(chat.phoneCallButton()->isHidden());
    chat.noticeSipRegisterResult(0);
    EXPECT_FALSE(chat.phoneCallButton()->isHidden());
}

TEST_F(ChatPaneHeaderTest, TypingLineStaysTenSecondsAfterTheLastReport)
{
    auto& chat = openPane();
    const auto& line = *chat.isTypingView();
    chat.inputStatusChangedWithStatus(3);
    EXPECT_FALSE(line.isHidden());
    EXPECT_EQ(line.name(), "Bob");
    advance(5);
    // The second report, at 5 seconds, restarts the wait. The line is still there at 14.9 seconds
    // and gone at 15.1; counted from the first report it would have vanished at 10.
    chat.inputStatusChangedWithStatus(3);
    advance(9.9);
    EXPECT_FALSE(line.isHidden());
    advance(0.2);
    EXPECT_TRUE(line.isHidden());

    chat.inputStatusChangedWithStatus(3);
    chat.inputStatusChangedWithStatus(1);
    EXPECT_TRUE(line.isHidden()) << "stopped typing hides it at once";
    // Runs past the ten seconds of the cancelled report, so a timer left behind would have fired
    // by now.
    advance(11);
    EXPECT_TRUE(line.isHidden());
}

TEST_F(ChatPaneHeaderTest, TypingIsReportedAtOnceAndItsEndTwoSecondsLater)
{
    openPane();
    // Reads the recorded calls afresh each time it is used, so successive checks see the growing
    // history in order.
    auto statuses = [this] {
        std::vector<int32_t> sent;
        for (const auto& call : calls().calls(&IVelaChatSession::SetInputStatus))
            sent.push_back(call.arg<0>());
        return sent;
    };
    inputBox().insertText("h");
    advance(1);
    // Each key sends status 3 again and restarts the two-second wait. With keys at 0 and 1 seconds
    // the end is due at 3: nothing yet at 2.9, status 1 at 3.1.
    inputBox().insertText("i");
    EXPECT_EQ(statuses(), (std::vector<int32_t> { 3, 3 }));
    advance(1.9);
    EXPECT_EQ(statuses(), (std::vector<int32_t> { 3, 3 }));
    advance(0.2);
    EXPECT_EQ(statuses(), (std::vector<int32_t> { 3, 3, 1 }));
}

TEST_F(ChatPaneHeaderTest, MemberAvatarIsThePhotoElseTheNameElseTheLoadersImage)
{
    // The photo is 8 points wide, unlike the fixed size of a picture drawn from a name, so the
    // width alone shows which source was used.
    const auto photo = tempDir() / "photo.png";
    const auto data = ui::BitmapImageRep::create(8, 8)->representationUsingType(ui::BitmapImageRep::FileType::PNG);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the pane tries to load it.
    std::ofstream(photo, std::ios::binary)
        .write(reinterpret_cast<const char*>(data->data()), static_cast<std::streamsize>(data->size()));
    // Only the path is built; no file is written there, so loading must fail.
    const std::string missing = (tempDir() / "missing.png").string();
    struct Case {
        const char* what;
        bool downloaded;
        std::string path;
        const char* name;
        double width;
    };
    // A photo path alone is not enough: unless it is marked as downloaded, the name wins. The
    // loader's image is used only when the name is empty as well.
    const Case cases[] = {
        { "a downloaded photo", true, photo.string(), "Ann", 8 },
        { "a downloaded photo that does not load", true, missing, "Ann", VMPTRoundImageView::kFixedSize },
        { "no photo yet", false, photo.string(), "Ann", VMPTRoundImageView::kFixedSize },
        { "no photo and no name: the loader's picture for the address", false, photo.string(), "", 8 },
    };
    auto& chat = openPane();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto member = VPFriend::init();
        member->setJID("ann@x");
        member->setIsPhotoDownloaded(c.downloaded);
        member->setPhotoUrl(c.path);
        member->setFriendName(std::string(c.name));
        const ui::ImageRef image = chat.getImageWithFriendInfo(member);
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->size().width, c.width);
    }
    // A null member gives a null image instead of a fallback picture.
    EXPECT_EQ(chat.getImageWithFriendInfo(nullptr), nullptr);
}

} // namespace
} // namespace ptui::test
