// Pinning and spotlighting videos: who may be pinned, what a pin does in the
// gallery, and the two-person click-to-switch mode.
#include <memory>
#include <string>
#include <vector>

#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "confui/test/TileListStandIns.h"
#include "audio/VMRecordMgr.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorVideoAPI.h"
#include "confui/test/ModuleFactory.h"
#include "sim/SimConfApp.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {
namespace {

struct PinFloatingVideoMgr final : VMFloatingVideoMgr {
    bool floating { false };
    std::vector<int32_t> shownTypes;
    bool isUserListFloating() const override { return floating; }
    void showWindowType(int32_t type, bool /*resetOrigin*/) override { shownTypes.push_back(type); }
};

struct PinStripVideosMgr final : VPUserListVideosMgr {
    std::shared_ptr<PinFloatingVideoMgr> floatingMgr = std::make_shared<PinFloatingVideoMgr>();
    int refreshes { 0 };
    std::shared_ptr<VMFloatingVideoMgr> floatingVideoMgr() const override { return floatingMgr; }
    void updateFloatVideoUser() override { ++refreshes; }
    void updateVideoUsers() override { ++refreshes; }
};

// The share the windows receive, which the window managers answer.
struct PinConfHelper final : VPConfHelper {
    bool receivingInMain { false };
    bool receivingInAux { false };
    bool isReceivingSharing2MainWnd() const override { return receivingInMain; }
    bool isReceivingSharing2AuxWnd() const override { return receivingInAux; }
};

// The meeting window as pinning sees it: a real meeting window manager whose
// gallery view is the test's flag, toggled (and counted) in place of the
// real switch.
struct PinMainAnswers {
    bool wallView { false };
    int galleryToggles { 0 };
    std::shared_ptr<MainUIMgrStandIn> mgr = MainUIMgrStandIn::create();

    PinMainAnswers()
    {
        mgr->answerWith(&VMMainUIMgr::isWallViewMode, [this] { return wallView; });
        mgr->watch(&VMMainUIMgr::toggleWallViewMode, [this] {
            ++galleryToggles;
            wallView = !wallView;
        });
    }
    PinMainAnswers(const PinMainAnswers&) = delete;
    PinMainAnswers& operator=(const PinMainAnswers&) = delete;
};

// The UI manager pinning reaches: a real one answering the test's dual mode,
// window managers, strip and record manager.
struct PinUIAnswers {
    bool dual { false };
    std::shared_ptr<PinMainAnswers> main = std::make_shared<PinMainAnswers>();
    std::shared_ptr<TileAuxUIMgr> aux = std::make_shared<TileAuxUIMgr>();
    std::shared_ptr<PinStripVideosMgr> strip = std::make_shared<PinStripVideosMgr>();
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnails = VPConfVideoThumbnailViewBarController::create(strip);
    std::shared_ptr<VMRecordMgr> record = VPConfUIMgrFactory::create()->createRecordMgr();
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    PinUIAnswers()
    {
        mgr->answerWith(&VPConfUIMgr::isDualMode, [this] { return dual; });
        mgr->swap(&VPConfUIMgr::mainUIMgr, main->mgr);
        mgr->swap(&VPConfUIMgr::auxUIMgr, aux);
        mgr->swap(&VPConfUIMgr::thumbnailController, thumbnails);
        mgr->swap(&VPConfUIMgr::recordMgr, record);
    }
    PinUIAnswers(const PinUIAnswers&) = delete;
    PinUIAnswers& operator=(const PinUIAnswers&) = delete;
};

class VMPinVideoMgrTest : public MeetingTest, public QueryHelpers {
public:
    static constexpr uint32_t kMe = 16;
    using MeetingTest::confApp;

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        VPConfHelper::setSharedInstance(m_helper);
        m_uiMgr = std::make_shared<PinUIAnswers>();
        VPConfUIMgr::setSharedInstance(m_uiMgr->mgr);
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        participant(kMe, { sendingVideo });
    }
    void TearDown() override
    {
        UIMgrStandIn::uninstall();
        VPConfHelper::setSharedInstance(nullptr);
        m_uiMgr = nullptr;
        MeetingTest::TearDown();
    }

public:
    // The users 2 .. n+1, all sending video.
    void addOthers(uint32_t count)
    {
        for (uint32_t id = 2; id < 2 + count; ++id)
            participant(id, { sendingVideo });
    }
    // Back to a quiet meeting of three with video, nobody pinned.
    void reset()
    {
        for (uint32_t id : { 2u, 3u }) {
            sim::SimUser& user = confApp().user(id) ? *confApp().user(id) : participant(id);
            user.setPureCallInUser(false);
            user.info().videoStatus.isSending = 1;
        }
        confApp().video().LockUser(0, 0);
        confApp().video().setLeadMode(false);
        confApp().confContext().flags().webinar = false;
        confApp().share().setShareStatus(0);
        shares().receivingInMain = shares().receivingInAux = false;
        m_uiMgr->dual = false;
        m_uiMgr->strip->floatingMgr->floating = false;
    }
    PinUIAnswers& ui() { return *m_uiMgr; }
    PinConfHelper& shares() { return *m_helper; }
    VMPinVideoMgr& pins() { return *m_pins; }
    void sendShare() { confApp().share().setShareStatus(2); }
    void floatStrip() { m_uiMgr->strip->floatingMgr->floating = true; }
    std::vector<std::string> pinCalls()
    {
        std::vector<std::string> out;
        for (const auto& line : calls().lines())
            if (line.find(" LockUser(") != std::string::npos || line.find(" SpotlightVideo(") != std::string::npos)
                out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }

private:
    std::shared_ptr<PinConfHelper> m_helper = std::make_shared<PinConfHelper>();
    std::shared_ptr<PinUIAnswers> m_uiMgr;
    std::shared_ptr<VMPinVideoMgr> m_pins = VMPinVideoMgr::create();
};

TEST_F(VMPinVideoMgrTest, WhoMayBePinned)
{
    struct Case {
        const char* what;
        void (*arrange)(VMPinVideoMgrTest&);
        uint32_t target;
        bool allowed;
    };
    const Case cases[] = {
        { "a participant with video", [](VMPinVideoMgrTest&) { }, 2, true },
        { "a telephone-only participant, never", [](VMPinVideoMgrTest& t) { t.confApp().user(3)->setPureCallInUser(true); }, 3,
          false },
        { "video off and not pinned", [](VMPinVideoMgrTest& t) { t.confApp().user(3)->info().videoStatus.isSending = 0; },
          3, false },
        { "video off but pinned: may be unpinned",
          [](VMPinVideoMgrTest& t) {
              t.confApp().user(3)->info().videoStatus.isSending = 0;
              t.confApp().video().LockUser(1, 3);
          },
          3, true },
        { "an unknown participant", [](VMPinVideoMgrTest&) { }, 99, false },
        { "single window receiving a share", [](VMPinVideoMgrTest& t) { t.shares().receivingInMain = true; }, 2, true },
        { "sending a share", [](VMPinVideoMgrTest& t) { t.sendShare(); }, 2, false },
        { "sending a share with the strip floating",
          [](VMPinVideoMgrTest& t) {
              t.sendShare();
              t.floatStrip();
          },
          2, true },
        { "dual monitors, both windows receive", [](VMPinVideoMgrTest& t) {
              t.ui().dual = true;
              t.shares().receivingInMain = t.shares().receivingInAux = true;
          },
          2, false },
        { "dual monitors, only the second window receives", [](VMPinVideoMgrTest& t) {
              t.ui().dual = true;
              t.shares().receivingInAux = true;
          },
          2, true },
        { "lead mode, an attendee", [](VMPinVideoMgrTest& t) { t.confApp().video().setLeadMode(true); }, 2, false },
        { "lead mode, a webinar panelist",
          [](VMPinVideoMgrTest& t) {
              t.confApp().video().setLeadMode(true);
              t.confApp().confContext().flags().webinar = true;
          },
          2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.arrange(*this);
        EXPECT_EQ(pins().canPinVideoByUserId(c.target), c.allowed);
    }
}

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
    ui().main->wallView = true;
    base::test::NotificationRecorder posted({ "Noti_User_ActiveVideo_For_Wall" });
    std::vector<std::string> atPost;
    posted.setOnRecord([&](const base::Notification&) {
        atPost = pinCalls();
        EXPECT_EQ(ui().main->galleryToggles, 0) << "the gallery is left after the post";
    });

    pins().pinToFocusWnd(3);

    EXPECT_EQ(atPost, (std::vector<std::string> { "LockUser(1, 3)" }));
    ASSERT_EQ(posted.count(), 1u);
    const auto note = posted.last();
    const auto& info = note->userInfo();
    ASSERT_TRUE(info && info->find("param"));
    EXPECT_EQ(info->find("param")->longLongValue(), 3);
    EXPECT_EQ(ui().main->galleryToggles, 1);
    EXPECT_FALSE(ui().main->wallView);
}

TEST_F(VMPinVideoMgrTest, RefusedPinChangesNothing)
{
    addOthers(2);
    ui().main->wallView = true;
    sendShare();
    base::test::NotificationRecorder posted({ "Noti_User_ActiveVideo_For_Wall" });

    pins().pinToFocusWnd(2);

    EXPECT_TRUE(pinCalls().empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(ui().main->wallView);
}

TEST_F(VMPinVideoMgrTest, PinWhileSharingGoesToTheFloatingSmallVideo)
{
    addOthers(2);
    sendShare();
    floatStrip();

    pins().pinToFocusWnd(2);

    EXPECT_EQ(ui().strip->floatingMgr->shownTypes, (std::vector<int32_t> { 2 }));
    EXPECT_EQ(pinCalls(), (std::vector<std::string> { "LockUser(1, 2)" }));
}

TEST_F(VMPinVideoMgrTest, SpotlightRemovesThePinFirst)
{
    addOthers(2);
    pins().pinToFocusWnd(2);

    pins().spotlightUser(3);

    EXPECT_EQ(pinCalls(), (std::vector<std::string> { "LockUser(1, 2)", "LockUser(0, 0)", "SpotlightVideo(1, 3)" }));
    EXPECT_TRUE(pins().isUserSpotlighted(3));
    pins().cancelSpotlightUser(3);
    EXPECT_FALSE(pins().isUserSpotlighted(3));
}

TEST_F(VMPinVideoMgrTest, TwoPersonsSwitchVideosByPinning)
{
    addOthers(1);

    pins().pinToFocusWnd(kMe);
    EXPECT_TRUE(pins().isInClick2SwitchMode());
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(kMe), 2u) << "the thumbnail shows the peer";
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(1), 2u) << "id 1 stands for the pinned one";
    EXPECT_EQ(ui().strip->refreshes, 2);
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 1u) << "the recording layout follows";

    pins().pinToFocusWnd(2);
    EXPECT_FALSE(pins().isInClick2SwitchMode());
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(2), kMe);

    pins().calcDoubleClickToSwitchStatus();
    EXPECT_FALSE(pins().isInClick2SwitchMode()) << "the peer is pinned, not me";
}

TEST_F(VMPinVideoMgrTest, SwitchingNeedsExactlyTwoPersons)
{
    addOthers(2);
    pins().clickToSwitch(false);
    EXPECT_FALSE(pins().isInClick2SwitchMode());
    EXPECT_EQ(ui().strip->refreshes, 0);
    EXPECT_EQ(calls().count(&IQorRecordAPI::UpdateRecordLayout), 0u);
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(2), 2u);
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
    pins().pinToAuxWnd(2);
    pins().unpinAuxWnd();
    EXPECT_FALSE(pins().isSecSelectedUser(2));
    EXPECT_TRUE(pinCalls().empty());
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUserFor2ndScreen), 0u);

    ui().dual = true;
    pins().pinToAuxWnd(2);
    EXPECT_TRUE(pins().isSecSelectedUser(2));
    pins().pinToAuxWnd(2);
    EXPECT_EQ(calls().count(&IQorVideoControlAPI::LockUserFor2ndScreen), 1u) << "already pinned there";
    shares().receivingInAux = true;
    EXPECT_FALSE(pins().canPinVideoOnAuxWindow()) << "a received share there";
}

TEST_F(VMPinVideoMgrTest, PinTypeBySharingAndWindows)
{
    struct Case {
        const char* what;
        bool dual, sending, inMain, inAux, floating;
        int32_t type;
    };
    const Case cases[] = {
        { "single window, quiet", false, false, false, false, false, 2 },
        { "single window, sending, strip docked", false, true, false, false, false, 0 },
        { "single window, receiving, strip floating", false, false, true, false, true, 2 },
        { "dual, nothing received", true, false, false, false, false, 2 },
        { "dual, received in the main window only", true, false, true, false, false, 3 },
        { "dual, received in both, strip docked", true, false, true, true, false, 0 },
        { "dual, sending, nothing received there", true, true, false, false, false, 3 },
        { "dual, sending, received in the second window, floating", true, true, false, true, true, 2 },
    };
    addOthers(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().dual = c.dual;
        confApp().share().setShareStatus(c.sending ? 2 : 0);
        shares().receivingInMain = c.inMain;
        shares().receivingInAux = c.inAux;
        ui().strip->floatingMgr->floating = c.floating;
        EXPECT_EQ(pins().calcPinType(), c.type);
    }
}

TEST_F(VMPinVideoMgrTest, WithoutTheConferenceEverythingAnswersNo)
{
    addOthers(1);
    unbind();
    pins().pinToFocusWnd(2);
    pins().spotlightUser(2);
    pins().unpinFoucsWnd();
    EXPECT_TRUE(pinCalls().empty());
    EXPECT_FALSE(pins().hasPinUserOnMainWnd());
    EXPECT_EQ(pins().calcPinType(), 0);
    EXPECT_EQ(pins().getRealThumbnailVideoUserId(5), 5u);
}

} // namespace
} // namespace confui::test
