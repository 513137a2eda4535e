// The floating video manager of a ready meeting: which window type it shows
// for the one asked, in each meeting the user, the conference and the
// participants bring about (one or two screens, a share sent or received,
// full screen, gallery, the share-only meeting, meetings without video).
#include <cctype>
#include <ostream>
#include <string>

#include "FloatingVideoTestSupport.h"
#include "business/IQorConfMgrAPI.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "sim/SimUser.h"

namespace confui::test {
namespace {

// The meeting around the floating window, reached in this order.
struct LiveFloatingMeeting {
    // Applied in readyMeeting, before the meeting exists, and not in reachMeeting, which steers a
    // meeting that is already running.
    bool twoScreens { false };
    // A client started only to share its screen.
    bool shareOnly { false };
    // Set as the conference's answer before anyone joins, so participants in such a row are
    // normally given as othersWithoutVideo.
    bool noVideo { false };
    bool viewOnly { false };
    bool projector { false };
    bool myVideo { false };
    uint32_t othersWithVideo { 0 };
    uint32_t othersWithoutVideo { 0 };
    // Kept apart from the two counts above because these users never join: the row "full screen,
    // the other one waiting" has one of them and still expects no window, while one admitted
    // participant with video gives type 2.
    uint32_t othersWaiting { 0 };
    // The user's setting that shows a received share beside the videos.
    bool sideBySideOff { false };
    bool fullScreen { false };
    bool gallery { false };
    bool receive { false };
    bool send { false };
    // The conference says the share is sent, but its capture has not started.
    bool sendNotCaptured { false };
    // Only has an effect together with send or sendNotCaptured, as it is handed over as an
    // argument of the share that starts there.
    bool ownWindowsShared { false };
    bool secondFullScreen { false };
    // The user picks the speaker over the gallery in the second window.
    bool secondSpeaker { false };
};

// One row of the table: reach the meeting, ask for the type requested, expect the type shown. The
// two differ whenever the meeting overrules the request, as when 4 is asked for in a share-only
// meeting and 1 comes up.
struct LiveFloatingTypeCase {
    const char* what;
    LiveFloatingMeeting meeting;
    int32_t requested;
    int32_t shown; // 0: no window
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LiveFloatingTypeCase. Without it a failing case would be printed as raw bytes instead of its
// name.
void PrintTo(const LiveFloatingTypeCase& c, std::ostream* os) { *os << c.what; }

class FloatingTypeLiveTest : public LiveFloatingVideoMgrTest, public ::testing::WithParamInterface<LiveFloatingTypeCase> {
protected:
    static constexpr uint32_t kRosterEvent = 2;
    static constexpr uint32_t kJoined = 1;
    static constexpr int32_t kInWaitingRoom = 1;

    const LiveFloatingMeeting& state() const { return GetParam().meeting; }

    // What a client is started for and how many screens it has must be settled while the meeting
    // is made, so these two fields are read here. A two-screen meeting is made by its own helper
    // in place of the usual one.
    void readyMeeting() override
    {
        if (state().shareOnly)
            makeShareOnlyMeeting();
        if (state().twoScreens)
            makeReadyOnTwoScreens();
        else
            LiveStripTest::readyMeeting();
    }

    // Brings the meeting to the row's state in a fixed order: the conference's answers, then
    // people, then the window, then shares, then the second window. A failed assertion in here or
    // in othersJoin only leaves that function, so the caller has to look at HasFatalFailure before
    // going on.
    void reachMeeting()
    {
        const LiveFloatingMeeting& m = state();
        if (m.noVideo)
            confApp().answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1));
        if (m.viewOnly)
            confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
        if (m.projector)
            confApp().options().projectorMode = 1;
        if (m.myVideo) {
            ASSERT_TRUE(sim::SimMeetingRoster::participantVideo(layer(), kMe, true));
        }
        othersJoin(m);
        if (m.sideBySideOff)
            turnOffSideBySide();
        if (m.fullScreen)
            enterFullScreen();
        if (m.gallery)
            enterGallery();
        // The received share starts before the sent one, so a row with both, such as "two screens,
        // sending while receiving", describes a user who begins to share while already watching a
        // share.
        if (m.receive)
            receiveShare();
        // The second argument says whether capture has started. With sendNotCaptured it is false,
        // and it stays false if a row sets send as well, so sendNotCaptured wins.
        if (m.send || m.sendNotCaptured)
            sendScreenShare(m.ownWindowsShared, !m.sendNotCaptured);
        if (m.secondFullScreen)
            managers::auxUIMgr()->toggleFullScreen();
        // The switch is made only if the second window shows its gallery at this point. If it does
        // not, the step is passed over without a failure, so a new row with secondSpeaker should
        // be checked to really reach the speaker view.
        if (m.secondSpeaker && managers::auxUIMgr()->isInWallVideo4SendingSharing())
            managers::auxUIMgr()->switchWallViewMode();
        // Lets a second of test time pass before the caller counts layout requests, so that what
        // the setup sets off in that second is not taken for the effect of the show.
        advance(1.0);
    }
    // Gives out ids upward from kMe + 1: first those with video, then those without, then those
    // waiting. With one of each, kMe + 1 sends video, kMe + 2 does not and kMe + 3 waits.
    void othersJoin(const LiveFloatingMeeting& m)
    {
        uint32_t id = kMe;
        for (uint32_t index = 0; index < m.othersWithVideo + m.othersWithoutVideo; ++index)
            ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), ++id, sim::SimMeetingRoster::participantName(index),
                                                               index < m.othersWithVideo, false));
        for (uint32_t index = 0; index < m.othersWaiting; ++index) {
            // Held in the waiting room, not admitted to the meeting.
            confApp().addUser(++id).info().silentModeState = kInWaitingRoom;
            // Raised after the user and the waiting state are in place, so whoever handles the
            // event can already find the user and see that they are held back.
            ASSERT_TRUE(layer().raiseRosterEvent(kRosterEvent, { { id, kJoined } }));
        }
        advance(1.0);
    }
};

// The window's displaying mode for each type.
int32_t liveFloatingModeOfType(int32_t type)
{
    // Indexed by type, from 0 to 5, with no check of the range: the mode is one less than the
    // type, so type 4 gives mode 3. The -1 only fills the place of type 0, which the test handles
    // before it gets here.
    constexpr int32_t modes[] = { -1, 0, 1, 2, 3, 4 };
    return modes[type];
}

TEST_P(FloatingTypeLiveTest, ShowsTheTypeTheMeetingAllows)
{
    const LiveFloatingTypeCase& c = GetParam();
    reachMeeting();
    if (HasFatalFailure())
        return;
    // Counted after the setup, because showing or hiding the window on the way to the meeting may
    // already have asked for the layout.
    const size_t before = layoutRequests();
    floating().showWindowType(c.requested, false);

    // The displaying type is left unchecked here, since a hidden window keeps the type it last
    // had. Visibility and the unchanged count of requests are what prove that nothing was shown.
    if (c.shown == 0) {
        EXPECT_FALSE(window().isVisible());
        EXPECT_FALSE(floating().isInFloatingModeNow());
        EXPECT_EQ(layoutRequests(), before) << "nothing shown, nothing to record again";
        return;
    }
    EXPECT_EQ(floating().displayingVideoType(), c.shown);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(floating().isInFloatingModeNow());
    EXPECT_EQ(window().displayingMode(), liveFloatingModeOfType(c.shown));
    // Compared with "greater" rather than an exact count, because replacing a window that is
    // already up may hide it first, and hiding can ask for the layout too.
    EXPECT_GT(layoutRequests(), before) << "the recording reads the layout again";
}

// The designated initializers must follow the order of the fields in LiveFloatingMeeting, so
// moving a field there means reordering the rows. Neighbouring rows often differ in one condition:
// in full screen with my video on, one other with video turns a request for 4 into 2, and two
// others leave it at 4.
const LiveFloatingTypeCase kLiveFloatingTypeCases[] = {
    // One screen.
    { "list with one video user", { .myVideo = true, .send = true }, 4, 2 },
    { "list with several video users", { .myVideo = true, .othersWithVideo = 2, .send = true }, 4, 4 },
    { "large single video", { .myVideo = true, .othersWithVideo = 1, .send = true }, 3, 3 },
    { "list in a share only meeting", { .shareOnly = true, .othersWithVideo = 1, .send = true }, 4, 1 },
    { "small video in a share only meeting", { .shareOnly = true, .othersWithVideo = 1, .send = true }, 2, 1 },
    { "large video in a share only meeting", { .shareOnly = true, .othersWithVideo = 1, .send = true }, 3, 1 },
    { "share only meeting before its capture starts", { .shareOnly = true, .othersWithVideo = 1, .sendNotCaptured = true }, 4, 0 },
    { "talking line for a list", { .noVideo = true, .othersWithoutVideo = 1, .send = true }, 4, 5 },
    { "talking line for the minimal type", { .noVideo = true, .othersWithoutVideo = 1, .send = true }, 1, 5 },
    { "no video, sending, in full screen", { .noVideo = true, .othersWithoutVideo = 1, .fullScreen = true, .send = true }, 4, 0 },
    { "no video, sending, alone", { .noVideo = true, .send = true }, 4, 0 },
    { "no video, sending, projector", { .noVideo = true, .projector = true, .othersWithoutVideo = 1, .send = true }, 4, 0 },
    { "sending with the meeting's windows shared", { .myVideo = true, .othersWithVideo = 1, .send = true, .ownWindowsShared = true }, 4, 0 },
    { "projector mode while sending", { .projector = true, .myVideo = true, .othersWithVideo = 1, .send = true }, 4, 0 },
    { "full screen alone", { .myVideo = true, .fullScreen = true }, 4, 0 },
    { "full screen, two present", { .myVideo = true, .othersWithVideo = 1, .fullScreen = true }, 4, 2 },
    { "full screen, three present", { .myVideo = true, .othersWithVideo = 2, .fullScreen = true }, 4, 4 },
    { "full screen, the other one waiting", { .myVideo = true, .othersWaiting = 1, .fullScreen = true }, 4, 0 },
    { "full screen in gallery", { .myVideo = true, .othersWithVideo = 2, .fullScreen = true, .gallery = true }, 4, 0 },
    { "full screen, view only", { .viewOnly = true, .othersWithVideo = 1, .fullScreen = true }, 4, 0 },
    { "receiving, not in full screen", { .othersWithVideo = 2, .receive = true }, 4, 0 },
    { "receiving in full screen, side by side with the videos", { .myVideo = true, .othersWithVideo = 2, .fullScreen = true, .receive = true }, 4, 0 },
    { "receiving in full screen, side by side turned off", { .myVideo = true, .othersWithVideo = 2, .sideBySideOff = true, .fullScreen = true, .receive = true }, 4, 4 },
    // Two screens.
    { "two screens, share received, full screen", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .fullScreen = true, .receive = true }, 4, 2 },
    { "two screens, share received, not in full screen", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .receive = true }, 4, 0 },
    { "two screens, share received, gallery", { .twoScreens = true, .myVideo = true, .othersWithVideo = 2, .fullScreen = true, .gallery = true, .receive = true }, 4, 0 },
    { "two screens, sending alone", { .twoScreens = true, .myVideo = true, .send = true, .secondFullScreen = true }, 4, 0 },
    { "two screens, sending, second window's speaker in full screen", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .send = true, .secondFullScreen = true, .secondSpeaker = true }, 4, 4 },
    { "two screens, sending, second window not in full screen", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .send = true, .secondSpeaker = true }, 4, 0 },
    { "two screens, sending, second window's gallery", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .send = true, .secondFullScreen = true }, 4, 0 },
    { "two screens, sending while receiving", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .receive = true, .send = true }, 4, 4 },
    { "two screens, sending without video while receiving", { .twoScreens = true, .noVideo = true, .othersWithoutVideo = 1, .receive = true, .send = true }, 4, 5 },
    { "two screens, no share, three present, full screen", { .twoScreens = true, .myVideo = true, .othersWithVideo = 2, .fullScreen = true }, 4, 4 },
    { "two screens, no share, two present, full screen", { .twoScreens = true, .myVideo = true, .othersWithVideo = 1, .fullScreen = true }, 4, 0 },
};

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, so two rows must not differ in punctuation alone. "full screen, two present" becomes
// "full_screen__two_present".
INSTANTIATE_TEST_SUITE_P(Meetings, FloatingTypeLiveTest, ::testing::ValuesIn(kLiveFloatingTypeCases),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
} // namespace confui::test
