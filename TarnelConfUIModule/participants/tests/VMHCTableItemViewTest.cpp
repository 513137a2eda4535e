// A participant row as the panel shows it: the name with its suffix, the
// state icons and their animations, the layout, and what a click does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "business/IQorAttentionTrackMgrAPI.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorShareAPI.h"
#include "participants/VMPListTab.h"
#include "participants/rows/VMHCImageView.h"
#include "participants/tests/RowTestSupport.h"
#include "ui/SystemInfo.h"
#include "sim/SimConfStatus.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

// Fixture for row tests. Its helpers come in two kinds: nameOf and iconOf run updateUI on the row
// before reading it, while imageOf and shows read the row as it stands. A test of a single update
// call, such as one animation step, needs the second kind, because a full refresh in between would
// mix its own result into what is read.
class VMHCTableItemViewTest : public RowMeetingTest {
protected:
    // Asks for the row by user id on each call, so the caller holds no row of its own. A row
    // without a name field yields a marker text, which makes the comparison fail with a readable
    // message instead of dereferencing null.
    std::string nameOf(uint32_t id)
    {
        auto item = row(id);
        item->updateUI();
        auto name = view<ui::TextField>(item, VMHCTableItemView::kNameTag);
        return name ? name->stringValue() : "<no name field>";
    }
    // The image shown by an icon of the user's row after a refresh; "" for none.
    std::string iconOf(uint32_t id, long tag)
    {
        auto item = row(id);
        item->updateUI();
        auto icon = view<VMHCImageView>(item, tag);
        return icon && icon->image() ? icon->image()->name() : "";
    }
    // Does not refresh, so the image set by the last flash call is what the caller gets. A missing
    // icon view and an icon without image both give an empty string.
    static std::string imageOf(const std::shared_ptr<VMHCTableItemView>& item, long tag)
    {
        auto icon = view<VMHCImageView>(item, tag);
        return icon && icon->image() ? icon->image()->name() : "";
    }
    // A tag that finds no view counts as not shown, the same as a hidden view.
    static bool shows(const std::shared_ptr<VMHCTableItemView>& item, long tag)
    {
        auto found = item->viewWithTag(tag);
        return found && !found->isHidden();
    }
};

// The plain panel of a meeting (no stand-ins) makes participant rows.
class VMHCTableItemViewBringUpTest : public PlistMeetingTest { };

// Checks the link between table and panel: row i of the table must be bound to entry i of
// displayUserArray. The rows are read after reloadData, and a row that is not a VMHCTableItemView
// ends the test at once, since the later checks dereference it.
TEST_F(VMHCTableItemViewBringUpTest, TheRealPanelShowsEachParticipantInARowWithEveryViewWhenFloating)
{
    people(3);
    makeReady();
    openPanel();
    plist().reloadData();
    auto table = plist().tableView();
    ASSERT_EQ(table->numberOfRows(), 3);
    for (long index = 0; index < 3; ++index) {
        auto item = std::dynamic_pointer_cast<VMHCTableItemView>(table->rowViewAtRow(index, false));
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(item->identifier(), "userlistItem");
        EXPECT_EQ(item->frame().size.height, 40);
        EXPECT_EQ(item->itemType(), VMHCTableItemView::kParticipant);
        // The tags are written as plain numbers, so changing a tag in the row class makes this
        // test fail even where the code that uses the named constants would still work.
        for (long tag : { 31L, 32L, 33L, 34L, 35L, 36L, 37L, 38L, 39L, 40L, 51L, 52L, 53L, 54L, 55L, 56L, 57L, 58L, 59L })
            EXPECT_NE(item->viewWithTag(tag), nullptr) << "tag " << tag;
        EXPECT_EQ(item->userId(), plist().displayUserArray()[index]->userId());
    }
}

// The cases share one open meeting and differ in the state that arrange sets before the row is
// refreshed. Suffix parts are joined by commas inside one pair of parentheses, in the order role,
// me, participant ID, as in "Ann (Host, me, participant ID:123)".
TEST_F(VMHCTableItemViewTest, TheNameCarriesTheRoleSuffixWhenFloating)
{
    const std::string talkAllowed = VPBundleHelper::localizedString("LN_Talk_Allowed_15291");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        uint32_t row;
        std::string shown;
    };
    const Case cases[] = {
        { "own host row on telephone with participant ids",
          [this] {
              // Three things are combined here: the host flag, an id of 123 and audio type 1, the
              // telephone. The next case keeps just the host flag and loses the participant ID
              // part.
              me().info().host = true;
              me().info().participantId = 123;
              confApp().audio().setAudioType(1);
          },
          kMe, "Ann (Host, me, participant ID:123)" },
        { "own host row on computer audio", [this] { me().info().host = true; }, kMe, "Ann (Host, me)" },
        { "a co-host", [this] { confApp().user(2)->info().coHost = true; }, 2, "Bob (Co-host)" },
        { "a moderator in a breakout session",
          [this] {
              // The moderator flag earns the co-host suffix inside a breakout session. The case
              // further down sets the same flag outside one and expects the bare name "Bob".
              breakout().setInside(true);
              confApp().user(2)->info().moderator = true;
          },
          2, "Bob (Co-host)" },
        { "shown as host in a breakout session",
          [this] {
              // Bob is named host here through the IsMasterHost answer of the conference status;
              // the case sets no host flag in his own user record.
              breakout().setInside(true);
              confApp().confStatus().answers().set(&IQorConfStatus::IsMasterHost, true);
          },
          2, "Bob (Host)" },
        { "a moderator outside breakout sessions", [this] { confApp().user(2)->info().moderator = true; }, 2, "Bob" },
        { "an unreadable name", [this] { confApp().user(2)->info().screenName = QorString(""); }, 2, "unknown user" },
        { "an unreadable own name", [this] { me().info().screenName = QorString(""); }, kMe, "unknown user (me)" },
    };
    person(2, "Bob", { plistUnmuted });
    openMeeting();
    for (const auto& c : cases) {
        // Every case starts from the same state. The own record is replaced as a whole, so the
        // unmuted audio state and the name have to be put back after it. Bob's record is reset
        // field by field, so a new case that changes another of his fields needs its own reset
        // line here.
        me().info() = {};
        plistUnmuted(me().info());
        me().info().screenName = QorString("Ann");
        confApp().user(2)->info().screenName = QorString("Bob");
        confApp().user(2)->info().coHost = false;
        confApp().user(2)->info().moderator = false;
        confApp().audio().setAudioType(0);
        breakout().setInside(false);
        confApp().confStatus().answers().set(&IQorConfStatus::IsMasterHost, false);
        // Runs after the resets, which would otherwise undo it, and before nameOf, whose refresh
        // turns the new state into text.
        c.arrange();
        EXPECT_EQ(nameOf(c.row), c.shown) << c.name;
    }

    // The attendee half of the test: the row comes from another tab and has the type kAttendee.
    // Temporary permission to talk adds a suffix, and its text is looked up through the same
    // localized key instead of being spelled out.
    confApp().qaComponent().addAttendee(300, QorString("zoe@x"), QorString("Zoe")).setTempTalking(true);
    panel->tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    reload();
    ASSERT_EQ(table()->numberOfRows(), 1);
    auto attendee = std::dynamic_pointer_cast<VMHCTableItemView>(table()->rowViewAtRow(0, false));
    ASSERT_NE(attendee, nullptr);
    EXPECT_EQ(attendee->itemType(), VMHCTableItemView::kAttendee);
    EXPECT_EQ(view<ui::TextField>(attendee, VMHCTableItemView::kNameTag)->stringValue(), "Zoe (" + talkAllowed + ")");
}

// Binds one row view to one attendee after another through setUserInfo, as happens when a table
// uses a row again, and watches the tool tip of the same tip area throughout.
TEST_F(VMHCTableItemViewTest, AReusedAttendeeRowNeverShowsThePreviousAttendeesDetailWhenFloating)
{
    // Host role and webinar flag are set before the meeting opens, so the rows are first built for
    // a viewer who may read the details.
    me().info().host = true;
    confApp().confContext().flags().webinar = true;
    confApp().qaComponent().addAttendee(300, QorString("ann@x"), QorString("Ann")).setDetail(QorString("Acme, sales"));
    confApp().qaComponent().addAttendee(301, QorString("bea@x"), QorString("Bea"));
    openMeeting();
    panel->tabBar()->selectTab(VPHCWindowController::kAttendeesTab);
    reload();
    ASSERT_EQ(table()->numberOfRows(), 2);
    std::shared_ptr<VMHCTableItemView> item;
    // Looks for Ann's row by its JID, so the test does not depend on the order in which the
    // attendees are listed.
    for (long index = 0; index < 2; ++index) {
        auto candidate = std::dynamic_pointer_cast<VMHCTableItemView>(table()->rowViewAtRow(index, false));
        if (candidate && candidate->userJid() == std::optional<std::string>("ann@x"))
            item = candidate;
    }
    ASSERT_NE(item, nullptr);
    auto tipArea = item->viewWithTag(VMHCTableItemView::kTipAreaTag);
    EXPECT_EQ(tipArea->toolTip(), "Acme, sales") << "a host reads the attendee's detail";

    // From here on the viewer is a plain participant, but the row still holds the tool tip made
    // for a host until updateUI runs.
    me().info().host = false;
    const struct {
        // The two steps check different things. Bea was given no detail, so her step shows that
        // Ann's old text is cleared. Going back to Ann, who does have one, shows that the viewer's
        // role decides and not just the lack of a detail.
        const char* jid;
        uint32_t id;
    } reuses[] = { { "bea@x", 301 }, { "ann@x", 300 } };
    for (const auto& reuse : reuses) {
        item->setUserInfo(std::string(reuse.jid), reuse.id);
        item->updateUI();
        EXPECT_EQ(tipArea->toolTip(), "") << reuse.jid << ": a participant reads no detail, not even the one shown before";
    }
}

// One user is taken through combinations of audio type, mute state and video state, with all five
// inputs written anew for each case so that nothing carries over from the case before.
TEST_F(VMHCTableItemViewTest, TheAudioAndVideoIconsFollowTheUsersStateWhenFloating)
{
    struct Case {
        const char* name;
        int32_t audioType;
        bool muted;
        int32_t videoSource;
        int32_t videoSending;
        bool phoneOnly;
        const char* audioImage;
        const char* videoImage;
    };
    // Audio type 0 is computer audio, 1 is telephone and 2 is none. The telephone images run
    // opposite to the state: a muted phone shows the image with "unmute" in its name, an unmuted
    // one the image with "mute". Video needs a source before it has any icon; with a source, the
    // sending flag picks between the normal and the muted image. A user on telephone only gets no
    // video icon even with source and sending both 1.
    const Case cases[] = {
        { "computer audio muted, no video source", 0, true, 0, 0, false, "mute_audio_normal", "" },
        { "computer audio, video on", 0, false, 1, 1, false, "audio_normal", "video_normal" },
        { "telephone muted, video off", 1, true, 1, 0, false, "hostcontrol_tele_unmute_normal", "mute_video_normal" },
        { "telephone unmuted", 1, false, 0, 0, false, "hostcontrol_tele_mute_normal", "" },
        { "no audio", 2, false, 0, 0, false, "", "" },
        { "telephone only, with a video source", 1, false, 1, 1, true, "hostcontrol_tele_mute_normal", "" },
    };
    auto& bob = person(2, "Bob", { plistUnmuted });
    openMeeting();
    for (const auto& c : cases) {
        bob.info().audioStatus.audioType = c.audioType;
        bob.info().audioStatus.isMuted = c.muted;
        bob.info().videoStatus.hasSource = c.videoSource;
        bob.info().videoStatus.isSending = c.videoSending;
        bob.setPureCallInUser(c.phoneOnly);
        EXPECT_EQ(iconOf(2, VMHCTableItemView::kAudioTag), c.audioImage) << c.name;
        EXPECT_EQ(iconOf(2, VMHCTableItemView::kVideoTag), c.videoImage) << c.name;
        // The two iconOf calls above have refreshed the row, so this reads the finished state. The
        // expected value tests the first character of the image name: an empty name means the icon
        // has to be hidden.
        EXPECT_EQ(shows(row(2), VMHCTableItemView::kAudioTag), *c.audioImage != 0) << c.name << ": an icon without image stays hidden";
    }
}

// Hand and feedback share a single icon view, so there has to be a ranking: on hold beats both,
// then comes the raised hand, then the feedback value.
TEST_F(VMHCTableItemViewTest, TheHandWinsOverFeedbackAndEachFeedbackHasItsImageWhenFloating)
{
    struct Case {
        const char* name;
        bool hand;
        int32_t feedback;
        int32_t silentMode;
        const char* image;
        const char* stateKey;
    };
    // The first and last case have the same hand and the same feedback 2; silent mode 2 alone
    // turns the hand image into none. Feedback 42 stands for a value the row does not know: it
    // gives neither an image nor a label.
    const Case cases[] = {
        { "raised hand over yes", true, 2, 0, "feedback_hand_normal", "LN_Plist_Accessibility_HandRaised_20044" },
        { "yes", false, 2, 0, "feedback_yes_normal", "LN_Plist_Accessibility_YES_20044" },
        { "like", false, 7, 0, "feedback_emoji_like", "LN_Plist_Accessibility_Like_20044" },
        { "away", false, 10, 0, "feedback_emoji_clock", "LN_Plist_Accessibility_Away_20044" },
        { "none", false, 0, 0, "", "" },
        { "unknown feedback", false, 42, 0, "", "" },
        { "on hold", true, 2, 2, "", "" },
    };
    auto& bob = person(2, "Bob", { plistUnmuted });
    openMeeting();
    for (const auto& c : cases) {
        bob.info().handRaised = c.hand;
        bob.info().feedback = c.feedback;
        bob.info().silentModeState = c.silentMode;
        EXPECT_EQ(iconOf(2, VMHCTableItemView::kHandTag), c.image) << c.name;
        auto hand = view<VMHCImageView>(row(2), VMHCTableItemView::kHandTag);
        // A case without a key expects empty texts, so the lookup is skipped for it. The
        // accessibility label and the tool tip must both carry the same text, and both must be
        // cleared once the state is gone.
        const std::string state = *c.stateKey ? VPBundleHelper::localizedString(c.stateKey) : "";
        EXPECT_EQ(hand->stateLable(), state) << c.name;
        EXPECT_EQ(hand->toolTip(), state) << c.name;
    }
}

// Two conditions meet here: who is looking and whose row it is. A host looking at the typist's row
// sees the icon; taking away either the host role or the typist flag of the row's user removes it.
TEST_F(VMHCTableItemViewTest, OnlyAHostOrTheTypistSeesTheCaptionIconOnTheTypistsRowWhenFloating)
{
    struct Case {
        const char* name;
        bool meHost;
        bool meTypist;
        bool bobTypist;
        bool shown;
    };
    const Case cases[] = {
        { "host viewer, typist row", true, false, true, true },
        { "plain viewer, typist row", false, false, true, false },
        { "host viewer, other row", true, false, false, false },
    };
    auto& bob = person(2, "Bob", { plistUnmuted });
    // Set once for the whole test, because the cases vary the viewer's role and the typist flags
    // and not whether captions are supported.
    bob.info().ccSupported = true;
    openMeeting();
    for (const auto& c : cases) {
        me().info().host = c.meHost;
        me().info().ccEditor = c.meTypist;
        bob.info().ccEditor = c.bobTypist;
        EXPECT_EQ(iconOf(2, VMHCTableItemView::kCaptionTag), c.shown ? "hostcontrol_cc" : "") << c.name;
    }
}

// The line stands for a number of listeners and not for a user, so its text comes from the count
// the meeting reports at each refresh.
TEST_F(VMHCTableItemViewTest, ThePhoneLineCountsItsListenersInTheSingularUpToOneWhenFloating)
{
    openMeeting();
    // The row is created directly and not taken from the table. It is bound by the special JID
    // with user id 0, and the item type then makes updateUI treat it as the count line.
    auto line = VMHCTableItemView::create(ui::Rect(0, 0, 300, 40));
    line->setUserInfo(std::string(VPHCWindowController::kTelephoneCountJid), 0);
    line->setItemType(VMHCTableItemView::kTelephoneCount);
    const struct {
        int32_t count;
        const char* text;
    } cases[] = { { 0, "Total 0 phone call-in listener" }, { 1, "Total 1 phone call-in listener" }, { 2, "Total 2 phone call-in listeners" } };
    // The count is changed between refreshes of the same row. Counts 0 and 1 take "listener" and 2
    // takes "listeners", so zero goes with the singular.
    for (const auto& c : cases) {
        confApp().answers().set(&IQorConfMgrAPI::GetViewOnlyTelephoneUserCount, c.count);
        line->updateUI();
        EXPECT_EQ(view<ui::TextField>(line, VMHCTableItemView::kNameTag)->stringValue(), c.text) << c.count;
    }
    // A count line has nothing but its text: every direct subview except the name must be hidden,
    // and a view newly added to the row falls under this check as well.
    for (const auto& subview : line->subviews())
        EXPECT_EQ(subview->isHidden(), subview->tag() != VMHCTableItemView::kNameTag) << "tag " << subview->tag();
}

// The mark needs a host viewer, tracking switched on and a share being received, together with an
// inattentive user. The fixed conditions are set up front, so the cases vary just the share and
// the attention.
TEST_F(VMHCTableItemViewTest, TheInattentionMarkShowsOnlyWhileAShareIsShownWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted });
    bob.info().attentive = false;
    me().info().host = true;
    // Both the web setting and the conference setting are answered with true, which leaves the
    // share and the user's attention to decide the outcome.
    confApp().attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::IsWebAttentionTrackEnabled, true);
    confApp().attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::IsConfAttentionTrackEnabled, true);
    openMeeting();
    const struct {
        const char* name;
        int32_t receiving;
        bool attentive;
        bool shown;
    } cases[] = {
        { "no share", 0, false, false },
        { "a share received", 1, false, true },
        { "an attentive user", 1, true, false },
    };
    for (const auto& c : cases) {
        confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, c.receiving);
        bob.info().attentive = c.attentive;
        auto item = row(2);
        // Only the attention icon is updated here, without a full updateUI, so the result belongs
        // to this one call.
        item->updateAttentionTrackIcon();
        EXPECT_EQ(shows(item, VMHCTableItemView::kAttentionTag), c.shown) << c.name;
    }
}

// Feeds frame numbers straight into the flash methods, with no timer, and collects the image named
// after each step. The audio icon serves both animations, one after the other.
TEST_F(VMHCTableItemViewTest, TheTalkingAnimationsRampAndCycleWhenFloating)
{
    person(2, "Bob", { plistTalking });
    openMeeting();
    auto item = row(2);
    std::vector<std::string> voip, tele;
    // The computer audio ramp repeats after 30 frames: it climbs to 14 and comes back down to 0,
    // with both ends held for two frames. Frames 14 and 15 give image 14, frame 16 gives 13,
    // frames 29 and 30 give 0, and frame 31 starts again with 1.
    for (int32_t frame = 1; frame <= 31; ++frame) {
        item->updateVoipAudioFlashIcon(frame);
        voip.push_back(imageOf(item, VMHCTableItemView::kAudioTag));
    }
    // The telephone cycle is four frames long: frames 1 to 4 give images 1, 2, 1, 0, and frames 5
    // to 8 repeat them to show that it wraps.
    for (int32_t frame = 1; frame <= 8; ++frame) {
        item->updateTeleAudioFlashIcon(frame);
        tele.push_back(imageOf(item, VMHCTableItemView::kAudioTag));
    }
    std::vector<std::string> ramp;
    for (int index : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1 })
        ramp.push_back("hostcontrol_mic_" + std::to_string(index));
    EXPECT_EQ(voip, ramp);
    std::vector<std::string> cycle;
    for (int index : { 1, 2, 1, 0, 1, 2, 1, 0 })
        cycle.push_back("hostcontrol_tele_mic_" + std::to_string(index));
    EXPECT_EQ(tele, cycle);
    EXPECT_TRUE(shows(item, VMHCTableItemView::kAudioTag));

    // In C++ the remainder of a negative number is not positive, so -29 % 30 is -29 and would not
    // fit an image index. Wrapped into the cycle, -29 lies 30 frames before frame 1 and has to
    // name the same image.
    item->updateVoipAudioFlashIcon(-29);
    EXPECT_EQ(imageOf(item, VMHCTableItemView::kAudioTag), "hostcontrol_mic_1") << "a frame count below zero still names an image";
}

// The kind of recording picks the image set and the parity of the frame picks the image: odd
// frames use the one ending in 2, even frames the one ending in 1.
TEST_F(VMHCTableItemViewTest, TheRecordingMarkBlinksByParityForCloudAndLocalRecordersWhenFloating)
{
    auto& bob = person(2, "Bob", { plistUnmuted });
    auto& cid = person(3, "Cid", { plistUnmuted });
    // Bob is the host and gets the cloud mark through the cloud record status set below. Cid
    // answers IsRecording for himself and gets the local mark. The own user is given neither, so
    // that row must stay without a mark.
    bob.info().host = true;
    cid.answers().set(&IQorUser::IsRecording, true);
    setCloudRecordStatus(1);
    openMeeting();
    const struct {
        uint32_t id;
        int32_t frame;
        const char* image;
    } cases[] = {
        { 2, 1, "hostcontrol_recording_cloud2" },
        { 2, 2, "hostcontrol_recording_cloud1" },
        { 3, 1, "hostcontrol_recording_local2" },
        { 3, 4, "hostcontrol_recording_local1" },
        { kMe, 1, "" },
    };
    for (const auto& c : cases) {
        auto item = row(c.id);
        item->updateRecordFlashIcon(c.frame);
        EXPECT_EQ(imageOf(item, VMHCTableItemView::kRecordTag), c.image) << c.id << " frame " << c.frame;
        // Image and visibility are checked separately, because a row without a recorder must hide
        // the icon as well as leave it without an image.
        EXPECT_EQ(shows(item, VMHCTableItemView::kRecordTag), *c.image != 0) << c.id;
    }
}

// Buttons and icons take turns on a row. The flash updates go on being called while the pointer
// rests there, so each of them has to respect the button state and must not bring an icon back.
TEST_F(VMHCTableItemViewTest, WhileButtonsShowTheAudioAndRecordIconsStayHiddenWhenFloating)
{
    auto& bob = person(2, "Bob", { plistTalking });
    bob.answers().set(&IQorUser::IsRecording, true);
    me().info().host = true;
    openMeeting();
    // The assertion that follows matters: if the buttons were not showing, the checks for hidden
    // icons would say nothing about the rule tested here.
    auto item = hover(2);
    ASSERT_TRUE(item->isShowingButton());
    item->updateVoipAudioFlashIcon(3);
    item->updateRecordFlashIcon(1);
    item->updateAudioFlashIcon();
    EXPECT_FALSE(shows(item, VMHCTableItemView::kAudioTag));
    EXPECT_FALSE(shows(item, VMHCTableItemView::kRecordTag));

    // Clearing the selection ends the button state. The same two flash calls that had no visible
    // effect before must now show their icons again on this very row view.
    table()->deselectAll();
    item->updateVoipAudioFlashIcon(3);
    item->updateRecordFlashIcon(1);
    EXPECT_TRUE(shows(item, VMHCTableItemView::kAudioTag)) << "the icons come back on the row that is left";
    EXPECT_TRUE(shows(item, VMHCTableItemView::kRecordTag));
}

// Icons are placed from the right edge inwards and the name takes the rest. The checks use the
// row's actual width, so they hold for any panel width.
TEST_F(VMHCTableItemViewTest, TheNameFillsWhatTheShownIconsLeaveAndHiddenIconsLeaveNoGapWhenFloating)
{
    auto& bob = person(2, "Bob");
    // Audio type 2 means no audio, and Bob has no video yet either, so the name gets its widest
    // form: from 61 up to 12 short of the right edge.
    bob.info().audioStatus.audioType = 2;
    openMeeting();
    auto item = row(2);
    item->updateUI();
    const double width = item->bounds().size.width;
    auto name = view<ui::TextField>(item, VMHCTableItemView::kNameTag);
    EXPECT_EQ(name->frame().origin.x, 61);
    EXPECT_EQ(name->frame().origin.x + name->frame().size.width, width - 12);

    // A position of -1 means that this icon is not expected, so its place is not checked.
    struct Case {
        const char* name;
        int32_t audioType;
        int32_t video;
        double audioX;
        double videoX;
    };
    // With an icon width of 26, video starts at width - 36. Audio alone starts at width - 38, and
    // with video beside it at width - 64, which leaves 2 between the two. Audio thus moves right
    // when video goes, instead of keeping a gap for it.
    const Case cases[] = {
        { "audio alone", 0, 0, width - 10 - 26 - 2, -1 },
        { "video alone", 2, 1, -1, width - 10 - 26 },
        { "both", 0, 1, width - 10 - 26 - 26 - 2, width - 10 - 26 },
    };
    for (const auto& c : cases) {
        bob.info().audioStatus.audioType = c.audioType;
        bob.info().videoStatus.hasSource = c.video;
        bob.info().videoStatus.isSending = c.video;
        item->updateUI();
        if (c.audioX >= 0) {
            EXPECT_EQ(item->viewWithTag(VMHCTableItemView::kAudioTag)->frame().origin.x, c.audioX) << c.name;
        }
        if (c.videoX >= 0) {
            EXPECT_EQ(item->viewWithTag(VMHCTableItemView::kVideoTag)->frame().origin.x, c.videoX) << c.name;
        }
        // Finds the leftmost icon shown; an absent one counts as the full width, so it cannot win
        // the minimum. With both icons this is width - 64, and the name has to end at width - 66.
        const double left = std::min(c.audioX < 0 ? width : c.audioX, c.videoX < 0 ? width : c.videoX);
        EXPECT_EQ(name->frame().origin.x + name->frame().size.width, left - 2) << c.name;
    }
}

TEST_F(VMHCTableItemViewTest, ShownButtonsStandInTheirOrderFromLeftToRightWhenFloating)
{
    person(2, "Bob");
    openMeeting();
    auto item = row(2);
    // The buttons are made visible by hand and then laid out with layoutUI alone, so the whole set
    // is placed at once whatever the user's state would offer.
    for (long tag = VMHCTableItemView::kMuteButtonTag; tag <= VMHCTableItemView::kAllowTalkButtonTag; ++tag)
        item->viewWithTag(tag)->setHidden(false);
    item->layoutUI();
    // The order on screen is not the order of the tags: 57 stands leftmost and 53 rightmost.
    // Neighbours are 4 apart, and this is checked pair by pair, so a failure names the two tags
    // concerned.
    const std::vector<long> order { 57, 51, 54, 58, 59, 56, 55, 52, 53 };
    for (size_t i = 1; i < order.size(); ++i) {
        const auto left = item->viewWithTag(order[i - 1])->frame();
        const auto right = item->viewWithTag(order[i])->frame();
        EXPECT_EQ(left.origin.x + left.size.width + 4, right.origin.x) << order[i - 1] << " before " << order[i];
    }
    // The remove button has its spacing of 4 and then a margin of 10 on its right, so it ends 14
    // short of the row's edge.
    const auto remove = item->viewWithTag(VMHCTableItemView::kRemoveButtonTag)->frame();
    EXPECT_EQ(remove.origin.x + remove.size.width + 4, item->bounds().size.width - 10);
}

// Normally the row takes the click itself, even over the name. With the screen reader on, the name
// has to be found as a view of its own.
TEST_F(VMHCTableItemViewTest, AClickOnTheNameHitsTheRowUnlessVoiceOverIsOnWhenFloating)
{
    person(2, "Bob", { plistUnmuted });
    openMeeting();
    auto item = row(2);
    auto name = item->viewWithTag(VMHCTableItemView::kNameTag);
    const ui::Rect frame = name->frame();
    // A point just inside the name's left edge at half its height. It is converted to the
    // superview's coordinates, because those are what hitTest is given here.
    const ui::Point inRow { frame.origin.x + 2, frame.origin.y + frame.size.height / 2 };
    const ui::Point inTable = item->convertPointToView(inRow, item->superview().get());
    EXPECT_EQ(item->hitTest(inTable), item);
    ASSERT_NE(ui::SystemInfo::shared(), nullptr);
    // The setting belongs to a shared object, so it has to be switched off again at the end or it
    // would reach into later tests of the same process. The check in between is an EXPECT, which
    // lets the test go on to that line even when it fails.
    ui::SystemInfo::shared()->setScreenReaderEnabled(true);
    EXPECT_EQ(item->hitTest(inTable), name);
    ui::SystemInfo::shared()->setScreenReaderEnabled(false);
}

// Clicks the same row under different conditions and compares the list of chats opened, so opening
// none, a wrong one or more than one is noticed.
TEST_F(VMHCTableItemViewTest, AClickOnAParticipantOpensAChatWhereOneCanBeHadWhenFloating)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool chat;
    };
    const Case cases[] = {
        { "a participant", [] {}, true },
        { "chat off", [this] { confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true); }, false },
        { "a user on hold", [this] { confApp().user(2)->info().silentModeState = 2; }, false },
        { "a room system", [this] { confApp().user(2)->setH323User(true); }, false },
        { "telephone only", [this] { confApp().user(2)->setPureCallInUser(true); }, false },
    };
    auto& bob = person(2, "Bob", { plistUnmuted });
    openMeeting();
    for (const auto& c : cases) {
        // Each blocking condition is lifted before the case sets its own, so a case without a chat
        // is blocked by a single cause.
        confApp().confContext().answers().set(&IQorConfContext::IsChatOff, false);
        bob.info().silentModeState = 0;
        bob.setH323User(false);
        bob.setPureCallInUser(false);
        c.arrange();
        // Forgets chats opened by earlier cases right before the click, so the list afterwards
        // holds what this click alone did.
        forgetChatsOpened();
        clickView(row(2));
        EXPECT_EQ(chatsOpened(), c.chat ? std::vector<int32_t> { 2 } : std::vector<int32_t> {}) << c.name;
    }
}

// A row view can outlive its user between the user leaving and the next reload of the list. Its
// updates must then cope with a lookup that finds nobody.
TEST_F(VMHCTableItemViewTest, ARowWhoseUserIsGoneKeepsWhatItShowedAndNothingBreaksWhenFloating)
{
    person(2, "Bob", { plistUnmuted });
    openMeeting();
    auto item = row(2);
    item->updateUI();
    const std::string shownName = view<ui::TextField>(item, VMHCTableItemView::kNameTag)->stringValue();
    // The user leaves without a reload, so the held row still carries id 2. The full refresh and
    // the single icon updates are then called one by one.
    confApp().removeUser(2);
    item->updateUI();
    item->updateAudioFlashIcon();
    item->updateRecordFlashIcon(1);
    item->updateAttentionTrackIcon();
    EXPECT_EQ(view<ui::TextField>(item, VMHCTableItemView::kNameTag)->stringValue(), shownName);
    EXPECT_EQ(item->getMoreMenu(), nullptr);
    // A type number that the row does not know has to pass through updateUI and the menu request
    // without a crash.
    item->setItemType(7);
    item->updateUI();
    EXPECT_EQ(item->getMoreMenu(), nullptr) << "an unknown row type has no menu";
}

// The name is a plain label: no border or bezel takes room from it, so its
// text has the field's whole height, at the row's first width and after the
// row is made wider.
TEST_F(VMHCTableItemViewTest, TheNameIsAPlainLabelWholeInsideItsFieldAtEveryRowWidthWhenFloating)
{
    person(2, "Bob Fischer");
    openMeeting();
    auto item = row(2);
    // The first pass adds nothing and checks the row as it was made; the second widens it by 120
    // and refreshes again, so the name has to follow the new width.
    for (const double grow : { 0.0, 120.0 }) {
        SCOPED_TRACE(grow);
        item->setFrameSize(ui::Size(item->frame().size.width + grow, item->frame().size.height));
        item->updateUI();
        auto name = view<ui::TextField>(item, VMHCTableItemView::kNameTag);
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->isBordered());
        EXPECT_FALSE(name->isBezeled());
        // The size the text itself asks for. The field must be at least that large both ways and
        // still end inside the row.
        const auto needed = name->fittingSize();
        EXPECT_GE(name->frame().size.height, needed.height);
        EXPECT_GE(name->frame().size.width, needed.width);
        EXPECT_LE(name->frame().maxX(), item->bounds().size.width);
    }
}

} // namespace
} // namespace confui::test
