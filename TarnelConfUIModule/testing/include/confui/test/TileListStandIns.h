#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MainUIMgrStandIn.h"
#include "QueryHelperTestSupport.h"
#include "UIMgrStandIn.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorShareAPI.h"
#include "business/IQorVideoAPI.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {

// What the meeting window manager answers the tile lists and window queries
// (read by the stand-in meeting window manager of TileStandIns).
struct TileMainState {
    bool fullScreen { false };
    bool wallView { false };
    bool splitView { false };
    ui::WindowRef window;
    std::shared_ptr<VPHCWindowController> participants;
    bool galleryAllowed { false };
    int galleryToggles { 0 };
    std::shared_ptr<VPConfToolbarController> toolbar;
    std::vector<std::string>* events { nullptr };
};

struct TileAuxUIMgr final : VMAuxUIMgr {
    bool fullScreen { false };
    bool wallForSharing { false };
    bool isFullScreen() const override { return fullScreen; }
    bool isInWallVideo4SendingSharing() const override { return wallForSharing; }
};

struct TileBOMgr final : VMBreakoutSessionMgr {
    bool session { false };
    bool moderator { false };
    bool isBOSession() const override { return session; }
    bool isBOModerator() const override { return moderator; }
};

struct TileShareMgr final : VMShareMgr {
    bool ownWindows { false };
    std::vector<std::string>* events { nullptr };
    std::shared_ptr<VMRemoteControlMgr> remote;
    void receiveCGEvent(const ui::Event&) override
    {
        if (events)
            events->push_back("share");
    }
    std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const override { return remote; }
    std::shared_ptr<ui::Screen> fitScreen;
    bool isEnableShareVelaWindows() const override { return ownWindows; }
    std::shared_ptr<ui::Screen> getFITScreen() const override { return fitScreen; }
};

struct TileVideoMgr final : VPConfVideoMgr {
    bool projector { false };
    int32_t ptProcess { 0 };
    bool isProjectMode() const override { return projector; }
    int32_t ptProcessID() const override { return ptProcess; }
};

struct TileWaitingRoom final : VMSilentModeHelper {
    std::vector<uint32_t> onHold;
    bool localUserWaits { false };
    bool isInSilentMode() const override { return localUserWaits; }
    int32_t getSilentModeMenuType4User(uint32_t userId) const override
    {
        return std::ranges::find(onHold, userId) != onHold.end() ? 2 : 1;
    }
};

// What the UI manager answers the tile lists: its managers and queries
// (read by the stand-in UI manager of TileStandIns). A manager set to null is
// handed out as null.
struct TileUIMgr {
    bool waiting { false };
    uint32_t activeVideo { 0 };
    bool dual { false };
    bool ready { true };
    bool showsVideos { true };
    bool respondsEvents { false };
    std::shared_ptr<TileMainState> main = std::make_shared<TileMainState>();
    std::shared_ptr<TileAuxUIMgr> aux = std::make_shared<TileAuxUIMgr>();
    std::shared_ptr<TileBOMgr> breakout = std::make_shared<TileBOMgr>();
    std::shared_ptr<TileShareMgr> share = std::make_shared<TileShareMgr>();
    std::shared_ptr<TileVideoMgr> video = std::make_shared<TileVideoMgr>();
    std::shared_ptr<TileWaitingRoom> waitingRoom = std::make_shared<TileWaitingRoom>();
    std::shared_ptr<VPConfChatMgr> chat;
    std::shared_ptr<VMQAUIMgr> qa;
    std::shared_ptr<VMClosedCaptionMgr> captions;
    std::shared_ptr<VMFitBarMgr> fitBar;
    std::shared_ptr<VMAudioMgr> audio;
    // For the indicator strip's live-stream tests.
    std::shared_ptr<VMLiveStreamMgr> live;
    std::shared_ptr<VMRecordMgr> record;
    // For the indicator strip's unpin tests.
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnails;
};

// The meeting of the tile tests, the set-up the tile-list and toolbar fixtures
// share (each holds one besides MeetingTest): the local user 1, the query
// helpers, and a stand-in UI manager (in the shared place) and meeting window
// manager answering what uiMgr() holds.
class TileMeeting : public QueryHelpers {
public:
    static constexpr uint32_t kMe = 1;

    // After the module is up: the local user and the stand-ins.
    void setUpScene(sim::SimConfApp& app) override;
    // Before the module goes down: the shared place is emptied.
    void tearDownScene() override;

    TileUIMgr& uiMgr() { return m_state; }
    UIMgrStandIn& uiStandIn() { return *m_ui; }
    MainUIMgrStandIn& mainStandIn() { return *m_main; }

    void sendShare();
    void receiveShare();
    void setViewOnly();
    void setOrderLevel(uint32_t userId, uint32_t level);
    // The users 2 .. n+1, all sending video.
    void addOthers(uint32_t count);
    static std::vector<uint32_t> ids(const VPConfHelper::UserIdList& list) { return list.value_or(std::vector<uint32_t> {}); }

private:
    void answerManagers();
    void answerQueries();
    void answerWindow();

    sim::SimConfApp* m_app { nullptr };
    TileUIMgr m_state;
    std::shared_ptr<UIMgrStandIn> m_ui;
    std::shared_ptr<MainUIMgrStandIn> m_main;
};

// The fixture of the tile-list tests.
class TileListTest : public MeetingTest, public TileMeeting {
public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;

protected:
};

} // namespace confui::test
