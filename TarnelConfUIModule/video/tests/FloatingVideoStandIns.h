#pragma once

// A fixture for the floating video manager: stand-in managers and query
// helper answering the meeting state a test chooses (monitors, share state,
// full screen, gallery), participants in the simulated meeting, and a
// floating window that records the modes it is told and shows or hides as
// told.

#include <memory>
#include <string>
#include <vector>

#include "ThumbnailStandIns.h"
#include "sim/SimConfApp.h"
#include "audio/VMAudioMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "ui/Screen.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/floating/VPFloatVideoPListWindow.h"
#include "video/VPUserListVideosMgr.h"

namespace confui::test {

struct FloatingAudioMgr final : VMAudioMgr {
    bool thirdPartyTelephone { false };
    bool isJoin3rdPartyTele() const override { return thirdPartyTelephone; }
};

struct FloatingDisplayStyle final : VMMeetingDisplayStyle {
    bool allDisabled { false };
    bool isFloatingVideosAllDisabled() const override { return allDisabled; }
};

struct FloatingAuxUIMgr final : VMAuxUIMgr {
    bool fullScreen { false };
    bool galleryForSentShare { false };
    bool isFullScreen() const override { return fullScreen; }
    bool isInWallVideo4SendingSharing() const override { return galleryForSentShare; }
};

// What the UI manager answers the floating video manager: a real UI manager
// (real factory, its own layout manager) whose managers and queries read
// these fields.
struct FloatingUIAnswers {
    std::shared_ptr<LayoutMainAnswers> main = make<LayoutMainAnswers>();
    std::shared_ptr<FloatingAuxUIMgr> aux = make<FloatingAuxUIMgr>();
    std::shared_ptr<StandInShareMgr> share = make<StandInShareMgr>();
    std::shared_ptr<VMRecordMgr> record = moduleFactory()->createRecordMgr();
    std::shared_ptr<FloatingAudioMgr> audio = make<FloatingAudioMgr>();
    std::shared_ptr<VPConfVideoMgr> video = VPConfVideoMgr::create();
    std::shared_ptr<FloatingDisplayStyle> style = make<FloatingDisplayStyle>();
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnails;
    std::shared_ptr<VMPinVideoMgr> pins = VMPinVideoMgr::create();
    bool dualMode { false };
    bool respondsEvents { true };
    bool ableToShowVideos { true };
    uint32_t floatSingleVideo { 0 };
    uint32_t activeId { 1 };
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    FloatingUIAnswers()
    {
        using UI = VPConfUIMgr;
        mgr->answerWith(&UI::mainUIMgr, [this] { return main->mgr; });
        mgr->answerWith(&UI::auxUIMgr, [this] { return aux; });
        mgr->answerWith(&UI::shareMgr, [this] { return share; });
        mgr->answerWith(&UI::recordMgr, [this] { return record; });
        mgr->answerWith(&UI::audioMgr, [this] { return audio; });
        mgr->answerWith(&UI::confVideoMgr, [this] { return video; });
        mgr->answerWith(&UI::displayStyle, [this] { return style; });
        mgr->answerWith(&UI::thumbnailController, [this] { return thumbnails; });
        mgr->answerWith(&UI::pinVideoMgr, [this] { return pins; });
        mgr->answerWith(&UI::isDualMode, [this] { return dualMode; });
        mgr->answerWith(&UI::respondsMeetingUIEvents, [this] { return respondsEvents; });
        mgr->answerWith(&UI::isAble2ShowVideosInMeeting, [this] { return ableToShowVideos; });
        mgr->answerWith(&UI::getFloatSingleVideoID, [this] { return floatSingleVideo; });
        mgr->answerWith(&UI::activeVideoID, [this] { return activeId; });
    }
    FloatingUIAnswers(const FloatingUIAnswers&) = delete;
    FloatingUIAnswers& operator=(const FloatingUIAnswers&) = delete;

    void createLayoutMgr() { mgr->createLayoutMgr(); }
    const std::shared_ptr<VPConfLayoutMgr>& layoutMgr() const { return mgr->layoutMgr(); }
};

struct FloatingConfHelper final : VPConfHelper {
    bool noVideoMeeting { false };
    bool sending { false };
    bool receiving { false };
    bool receivingToAux { false };
    bool receivingToMain { false };
    bool viewOnly { false };
    bool floatingVideo { false };

    bool isNoVideoMeeting() const override { return noVideoMeeting; }
    bool isSendingSharing() const override { return sending; }
    bool isReceivingSharing() const override { return receiving; }
    bool isReceivingSharing2AuxWnd() const override { return receivingToAux; }
    bool isReceivingSharing2MainWnd() const override { return receivingToMain; }
    bool isViewOnly() const override { return viewOnly; }
    bool isFloatingVideoMode() const override { return floatingVideo; }
};

// The floating window as its manager drives it: the modes it is told, and
// shown or hidden as told.
struct RecordingFloatWindow final : VPFloatVideoPListWindow {
    explicit RecordingFloatWindow(const ui::Rect& frame) : VPFloatVideoPListWindow(frame, 0) { }
    std::vector<int32_t> modes;
    std::vector<ui::Rect> framesAsked;
    ui::Rect videoFrame;
    int32_t mode() const { return modes.empty() ? -1 : modes.back(); }
    void resetDisplayingMode(int32_t mode) override { modes.push_back(mode); }
    void onFrameChanged(const ui::Rect& rect) override { framesAsked.push_back(rect); }
    void hideWindow(bool hide) override
    {
        if (hide)
            orderOut();
        else
            orderFront();
    }
    ui::Rect getVideoFrame() const override { return videoFrame; }
    // The strip is hosted in the content view, right of the bar.
    void addPListView(const std::shared_ptr<VPFloatVideoPanel>& strip) override
    {
        strip->setFrame({ kBarHeight, 0, frame().size.width - kBarHeight, frame().size.height });
        contentView()->addSubview(strip);
    }
    void removePlistView() override
    {
        for (const auto& view : contentView()->subviews())
            view->removeFromSuperview();
    }
};

// The manager with the recording window in its floating window's place.
struct FloatingMgrWithRecordingWindow final : VMFloatingVideoMgr {
    static std::shared_ptr<FloatingMgrWithRecordingWindow> make(const std::shared_ptr<VPFloatVideoPanel>& userList,
                                                                 const std::shared_ptr<VPUserListVideosMgr>& videoMgr)
    {
        std::shared_ptr<FloatingMgrWithRecordingWindow> manager(new FloatingMgrWithRecordingWindow());
        manager->initMgr(userList, videoMgr);
        return manager;
    }
    std::shared_ptr<RecordingFloatWindow> window() const { return std::static_pointer_cast<RecordingFloatWindow>(floatingVideoWindow()); }

protected:
    std::shared_ptr<VPFloatVideoPListWindow> makeFloatingWindow(const ui::Rect& frame, const std::shared_ptr<VPUserListVideosMgr>&) override
    {
        return std::make_shared<RecordingFloatWindow>(frame);
    }
};

// The floating video manager's surroundings, mixed into a fixture that
// derives from MeetingTest (which sets it up after the module is up and tears
// it down before the module goes down): one 1440 x 900
// screen with the stand-ins in place, the local user (1) in the meeting, and a floating video manager
// with the recording window over the strip, its videos manager and its
// controller.
class FloatingVideoScene : public MeetingScene {
protected:
    void setUpScene(sim::SimConfApp& meeting) override
    {
        app = &meeting;
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
        uiMgr = confui::test::make<FloatingUIAnswers>();
        uiMgr->createLayoutMgr();
        uiMgr->main->screen = ui::Screen::mainScreen();
        helper = confui::test::make<FloatingConfHelper>();
        VPConfUIMgr::setSharedInstance(uiMgr->mgr);
        VPConfHelper::setSharedInstance(helper);
        app->setMyUserId(1);
        app->confStatus().setMyUserId(1);
        strips = VPUserListVideosMgr::create();
        strips->createVideos();
        uiMgr->thumbnails = VPConfVideoThumbnailViewBarController::create(strips);
        floating = FloatingMgrWithRecordingWindow::make(strips->userList(), strips);
        strips->floatingVideoMgr()->cleanup();
        strips->setFloatingVideoMgr(floating);
    }
    void tearDownScene() override
    {
        floating->cleanup();
        strips->cleanUp();
        VMThumbnailVideoView::cleanUpVideoViewPool();
        UIMgrStandIn::uninstall();
        VPConfHelper::setSharedInstance(nullptr);
        floating = nullptr;
        strips = nullptr;
        uiMgr = nullptr;
        helper = nullptr;
        app = nullptr;
    }

    // Users 1 (me) to `count`; the first `waiting` of the others wait in the
    // waiting room; `withVideo` of them (me first) send video.
    void participants(uint32_t count, uint32_t withVideo = 0, uint32_t waiting = 0)
    {
        for (uint32_t id = 1; id <= count; ++id) {
            auto& user = app->user(id) ? *app->user(id) : app->addUser(id);
            user.info().videoStatus.isSending = id <= withVideo ? 1 : 0;
            user.info().silentModeState = id > 1 && id <= waiting + 1 ? 1 : 0;
        }
    }
    RecordingFloatWindow& window() { return *floating->window(); }
    bool windowShown() { return floating->window()->isVisible(); }

    std::shared_ptr<FloatingUIAnswers> uiMgr;
    std::shared_ptr<FloatingConfHelper> helper;
    std::shared_ptr<VPUserListVideosMgr> strips;
    std::shared_ptr<FloatingMgrWithRecordingWindow> floating;
    sim::SimConfApp* app { nullptr };
};

} // namespace confui::test
