// Pinning and spotlighting videos: who may be pinned, what a pin does in the
// gallery, and the two-person click-to-switch mode.
#include <memory>
#include <string>
#include <vector>

#include "LiveStripTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "video/VMPinVideoMgr.h"

namespace confui::test {
namespace {

// The ready meeting's own pin manager with the meeting's strip, windows and
// shares around it; the others are kMe + 1, kMe + 2, ...
class VMPinVideoMgrTest : public LiveStripTest {
public:
    using MeetingTest::confApp;
    using LiveMeetingTest::enterFullScreen;
    using LiveStripTest::floating;
    using LiveStripTest::strip;
    using LiveStripTest::userShares;
    // The usual counterpart in these tests: addOthers makes this user speak, and otherShares makes
    // them the one who shares.
    static constexpr uint32_t kSecond = kMe + 1;
    static constexpr uint32_t kThird = kMe + 2;

protected:
    void SetUp() override
    {
        LiveStripTest::SetUp();
        if (HasFatalFailure())
            return;
        // Drops the calls logged while the meeting was being made, so a test starts counting from
        // zero.
        layer().calls().clear();
    }

public:
    // Looks the manager up on each call, so a test works with the one the meeting has at that
    // moment and keeps no reference of its own.
    static VMPinVideoMgr& pins()
    {
        auto manager = managers::pinVideoMgr();
        EXPECT_NE(manager, nullptr) << "the meeting has no pin manager";
        return *manager;
    }
    // The others kMe + 1 .. kMe + count, all sending video as I do, the
    // first of them speaking.
    void addOthers(uint32_t count)
    {
        // Count must be at least 1, because kSecond is made to speak at the end and has to be in
        // the meeting by then.
        othersSendVideo(count);
        ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
        speaks(kSecond);
    }
    // Back to a quiet meeting of three with video, nobody pinned, nothing shared.
    void reset()
    {
        // Undoes by hand what the rows of a table change, as all rows run in one meeting. A row
        // that changes something new needs its undoing added here. Full screen is not left, so a
        // row placed after one that enters it would start in full screen.
        addOthers(2);
        for (uint32_t id : { kSecond, kThird }) {
            confApp().user(id)->setPureCallInUser(false);
            confApp().user(id)->info().videoStatus.isSending = 1;
        }
        // User 0 with the flag off removes the pin, whoever held it.
        confApp().video().LockUser(0, 0);
        confApp().video().setLeadMode(false);
        confApp().confContext().flags().webinar = false;
        confApp().share().setShareStatus(0);
        // Only kSecond is stopped, which is enough while rows receive shares through otherShares
        // alone. The second of test time lets the end of the share take effect before the strip is
        // put back.
        if (VPConfHelper::sharedConfHelper()->isReceivingSharing()) {
            confApp().share().participantStopsSharing(kSecond);
            advance(1.0);
        }
        strip().restoreUserList();
        ASSERT_FALSE(floating().isUserListFloating());
        // Comes last, because the resetting itself calls LockUser, which pinCalls would otherwise
        // report.
        layer().calls().clear();
    }
    // The user shares and the strip floats, as sending a share floats it.
    void userSharesWithTheStripFloating()
    {
        userShares();
        // Sharing alone leaves the strip docked, a state other rows rely on. This update is what
        // makes it float, and the assertion below confirms it.
        strip().updateUserListStyle();
        ASSERT_TRUE(floating().isUserListFloating());
    }
    void otherShares() { receiveShare(kSecond); }
    // Spells a call the way the log does, so that it can be compared with what pinCalls returns.
    static std::string pin(int32_t on, uint32_t userId) { return "LockUser(" + std::to_string(on) + ", " + std::to_string(userId) + ")"; }
    // Picks the pin and spotlight calls from the log in the order they were made, cutting each
    // line after its first space so that only the call remains. The bracket in the search text
    // keeps LockUserFor2ndScreen out, so tests count that call separately.
    std::vector<std::string> pinCalls()
    {
        std::vector<std::string> out;
        for (const auto& line : calls().lines())
            if (line.find(" LockUser(") != std::string::npos || line.find(" SpotlightVideo(") != std::string::npos)
                out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }
};

TEST_F(VMPinVideoMgrTest, WhoMayBePinned)
{
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument. They reach it from outside through a reference, which is why the fixture makes
        // its helpers and the inherited ones public.
        void (*arrange)(VMPinVideoMgrTest&);
        uint32_t target;
        bool allowed;
    };
    const Case cases[] = {
        { "a participant with video", [](VMPinVideoMgrTest&) { }, kSecond, true },
        { "a telephone-only participant, never", [](VMPinVideoMgrTest& t) { t.confApp().user(kThird)->setPureCallInUser(true); },
          kThird, false },
        { "video off and not pinned", [](VMPinVideoMgrTest& t) { t.confApp().user(kThird)->info().videoStatus.isSending = 0; },
          kThird, false },
        { "video off but pinned: may be unpinned",
          [](VMPinVideoMgrTest& t) {
              t.confApp().user(kThird)->info().videoStatus.isSending = 0;
              // Pinned directly in the conference, since the row above shows that the manager does
              // not allow a new pin on someone whose video is off.
              t.confApp().video().LockUser(1, kThird);
          },
          kThird, true },
        { "an unknown participant", [](VMPinVideoMgrTest&) { }, kMe + 99, false },
        { "single window receiving a share", [](VMPinVideoMgrTest& t) { t.otherShares(); }, kSecond, true },
        { "sending a share", [](VMPinVideoMgrTest& t) { t.userShares(); }, kSecond, false },
        { "sending a share with the strip floating", [](VMPinVideoMgrTest& t) { t.userSharesWithTheStripFloating(); },
          kSecond, true },
        { "lead mode, an attendee", [](VMPinVideoMgrTest& t) { t.confApp().video().setLeadMode(true); }, kSecond, false },
        { "lead mode, a webinar panelist",
          [](VMPinVideoMgrTest& t) {
              t.confApp().video().setLeadMode(true);
              // The webinar flag alone turns the answer round: the row before has lead mode
              // without it and is refused.
              t.confApp().confContext().flags().webinar = true;
          },
          kSecond, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.arrange(*this);
        EXPECT_EQ(pins().canPinVideoByUserId(c.target), c.allowed);
    }
}

// Nobody else joins here. The steps build on each other: view-only lifts the refusal for being
// alone, and lead mode then overrules view-only.
TEST_F(VMPinVideoMgrTest, AloneNobodyMayBePinnedUnlessViewOnly)
{
    EXPECT_FALSE(pins().canPinVideo());
    EXPECT_FALSE(pins().canPinVideoByUserId(kMe));
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    EXPECT_TRUE(pins().canPinVideo()) << "a view-only user may pin outside lead mode";
    confApp().video().setLeadMode(true);
    EXPECT_FALSE(pins().canPinVideo());
}

TEST_F(VMPinVideoMgrTest, PinningInTheGalleryMarksTheSpeakerThenLeavesTheGallery)
{
    addOthers(3);
    enterGallery();
    layer().calls().clear();
    base::test::NotificationRecorder posted({ "Noti_User_ActiveVideo_For_Wall" });
    std::vector<std::string> atPost;
    bool galleryAtPost = false;
    // Notes the state at the moment of the post, which the end result could not show: the pin must
    // already be made and the gallery must still be on. Had the post come first, atPost would be
    // empty.
    posted.setOnRecord([&](const base::Notification&) {
        atPost = pinCalls();
        galleryAtPost = main().isWallViewMode();
    });

    pins().pinToFocusWnd(kThird);

    EXPECT_EQ(atPost, (std::vector<std::string> { pin(1, kThird) }));
    EXPECT_TRUE(galleryAtPost) << "the gallery is left after the post";
    ASSERT_EQ(posted.count(), 1u);
    const auto note = posted.last();
    const auto& info = note->userInfo();
    ASSERT_TRUE(info && info->find("param"));
    EXPECT_EQ(info->find("param")->longLongValue(), static_cast<int64_t>(kThird));
    // Leaving the gallery is looked at only after a second of test time, so that it has time to
    // finish.
    advance(1.0);
    EXPECT_FALSE(main().isWallViewMode());
}

TEST_F(VMPinVideoMgrTest, RefusedPinChangesNothing)
{
    addOthers(2);
    enterGallery();
    userShares();
    // Makes sure that sharing has not itself ended the gallery, or the last check would say
    // nothing about the refused pin. The pin is refused because the user is sending while the
    // strip is docked.
    ASSERT_TRUE(main().isWallViewMode());
    layer().calls().clear();
    base::test::NotificationRecorder posted({ "Noti_User_ActiveVideo_For_Wall" });

    pins().pinToFocusWnd(kSecond);
    // Waits as long as the test of an accepted pin does, so that a late exit from the gallery
    // would be noticed.
    advance(1.0);

    EXPECT_TRUE(pinCalls().empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(main().isWallViewMode());
}

TEST_F(VMPinVideoMgrTest, PinWhileSharingGoesToTheFloatingSmallVideo)
{
    addOthers(2);
    userSharesWithTheStripFloating();
    // Starts from the list, so the small single video seen afterwards can only come from the pin.
    floating().onFloatingToggleUserList();
    layer().calls().clear();

    pins().pinToFocusWnd(kSecond);

    EXPECT_EQ(floating().displayingVideoType(), kVMFloatingVideoTypeSingleSmall);
    EXPECT_EQ(pinCalls(), (std::vector<std::string> { pin(1, kSecond) }));
}

TEST_F(VMPinVideoMgrTest, SpotlightRemovesThePinFirst)
{
    addOthers(2);
    layer().calls().clear();
    pins().pinToFocusWnd(kSecond);

    pins().spotlightUser(kThird);

    // The order is the point: pin, unpin, spotlight. The middle call is the manager's own, as the
    // test never asks for it.
    EXPECT_EQ(pinCalls(), (std::vector<std::string> { pin(1, kSecond), pin(0, 0), "SpotlightVideo(1, " + std::to_string(kThird) + ")" }));
    EXPECT_TRUE(pins().isUserSpotlighted(kThird));
    pins().cancelSpotlightUser(kThird);
    EXPECT_FALSE(pins().isUserSpotlighted(kThird));
}

TEST_F(VMPinVideoMgrTest, TwoPersonsSwitchVideosByPinning)
{
    addOthers(1);
    layer().calls().clear();

    // Pinning myself puts me in the large view, so the peer takes my place in the strip. Pinning
    // the peer further down reverses this.
    pins().pinToFocusWnd(kMe);
    EXPECT_TRUE(pins().isInClick2SwitchMode());
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(kMe), kSecond) << "the thumbnail shows the peer";
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(1), kSecond) << "id 1 stands for the pinned one";
    EXPECT_EQ(strip().getDisplayingUserIDs(), (std::vector<uint32_t> { kSecond })) << "the strip shows the peer";
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 1u) << "the recording layout follows";

    pins().pinToFocusWnd(kSecond);
    EXPECT_FALSE(pins().isInClick2SwitchMode());
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(kSecond), kMe);

    // Works the mode out afresh from the current pin, which must not bring it back while the peer
    // is the one pinned.
    pins().calcDoubleClickToSwitchStatus();
    EXPECT_FALSE(pins().isInClick2SwitchMode()) << "the peer is pinned, not me";
}

TEST_F(VMPinVideoMgrTest, SwitchingNeedsExactlyTwoPersons)
{
    addOthers(2);
    // Taken before the attempt, so the check below compares the strip with itself and needs no
    // fixed order of users.
    const auto shown = strip().getDisplayingUserIDs();
    layer().calls().clear();
    pins().clickToSwitch(false);
    EXPECT_FALSE(pins().isInClick2SwitchMode());
    EXPECT_EQ(strip().getDisplayingUserIDs(), shown);
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 0u);
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(kSecond), kSecond);
}

TEST_F(VMPinVideoMgrTest, UnpinLeavesSwitchModeAndClearsThePin)
{
    addOthers(1);
    pins().pinToFocusWnd(kMe);
    ASSERT_TRUE(pins().isInClick2SwitchMode());

    pins().unpinFoucsWnd();

    EXPECT_FALSE(pins().isInClick2SwitchMode());
    EXPECT_FALSE(pins().hasPinUserOnMainWnd());
}

TEST_F(VMPinVideoMgrTest, SecondWindowPinsOnlyInDualMode)
{
    addOthers(1);
    layer().calls().clear();
    pins().pinToAuxWnd(kSecond);
    pins().unpinAuxWnd();
    EXPECT_FALSE(pins().isSecSelectedUser(kSecond));
    EXPECT_TRUE(pinCalls().empty());
    // Checked on its own because pinCalls does not pick up this call.
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUserFor2ndScreen), 0u);
}

TEST_F(VMPinVideoMgrTest, PinTypeBySharingAndWindows)
{
    struct Case {
        const char* what;
        void (*arrange)(VMPinVideoMgrTest&);
        int32_t type;
    };
    const Case cases[] = {
        { "single window, quiet", [](VMPinVideoMgrTest&) { }, 2 },
        { "single window, sending, strip docked", [](VMPinVideoMgrTest& t) { t.userShares(); }, 0 },
        { "single window, receiving, strip floating",
          [](VMPinVideoMgrTest& t) {
              // The strip is brought to float by going into full screen before the share arrives
              // and then updating its style. The assertion after it leaves only this lambda, so
              // the row still goes on to compare the type.
              t.enterFullScreen();
              t.otherShares();
              t.strip().updateUserListStyle();
              ASSERT_TRUE(t.floating().isUserListFloating());
          },
          2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.arrange(*this);
        EXPECT_EQ(pins().calcPinType(), c.type);
    }
}

TEST_F(VMPinVideoMgrTest, WithoutTheConferenceEverythingAnswersNo)
{
    addOthers(1);
    layer().calls().clear();
    // Takes the conference away after the participants are set up, so the answers below come from
    // its absence and not from an empty meeting. With it, a quiet meeting has pin type 2; without
    // it, 0.
    unbind();
    pins().pinToFocusWnd(kSecond);
    pins().spotlightUser(kSecond);
    pins().unpinFoucsWnd();
    EXPECT_TRUE(pinCalls().empty());
    EXPECT_FALSE(pins().hasPinUserOnMainWnd());
    EXPECT_EQ(pins().calcPinType(), 0);
    // An id that cannot be resolved comes back unchanged, here one that belongs to nobody in the
    // meeting.
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(kMe + 5), kMe + 5);
}

// On two screens with the second-monitor setting.
class VMPinVideoMgrTwoScreensTest : public VMPinVideoMgrTest {
protected:
    void readyMeeting() override { makeReadyOnTwoScreens(); }
    // Every test here starts with three people sending video and an empty call log, so the counts
    // of calls cover the test's own steps only.
    void SetUp() override
    {
        VMPinVideoMgrTest::SetUp();
        if (HasFatalFailure())
            return;
        addOthers(2);
        layer().calls().clear();
    }
};

TEST_F(VMPinVideoMgrTwoScreensTest, TheSecondWindowTakesItsOwnPinUntilItReceivesAShare)
{
    pins().pinToAuxWnd(kSecond);
    EXPECT_TRUE(pins().isSecSelectedUser(kSecond));
    // Pinning the same user again must send nothing, so the count stays at 1 and not 2.
    pins().pinToAuxWnd(kSecond);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUserFor2ndScreen), 1u) << "already pinned there";
    otherShares();
    ASSERT_TRUE(VPConfHelper::sharedConfHelper()->isReceivingSharing2AuxWnd()) << "a received share goes to the second window";
    EXPECT_FALSE(pins().canPinVideoOnAuxWindow()) << "a received share there";
    EXPECT_TRUE(pins().canPinVideoByUserId(kThird)) << "the meeting window still shows videos";
}

TEST_F(VMPinVideoMgrTwoScreensTest, PinTypeBySharingAndWindows)
{
    EXPECT_EQ(pins().calcPinType(), 2) << "nothing received";
    otherShares();
    EXPECT_EQ(pins().calcPinType(), 2) << "received in the second window";
    // The received share has to end before mine starts, because type 3 is meant for sending with
    // nothing received in the second window. With a single window and a docked strip, sending
    // gives 0 instead.
    confApp().share().participantStopsSharing(kSecond);
    advance(1.0);
    userShares();
    EXPECT_EQ(pins().calcPinType(), 3) << "sending, nothing received there";
}

} // namespace
} // namespace confui::test
