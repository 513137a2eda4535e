#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QueryHelperTestSupport.h"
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

// The window managers the tile lists and window queries ask, with the
// answers a test sets.
struct TileMainUIMgr final : VMMainUIMgr {
    bool fullScreen { false };
    bool wallView { false };
    bool splitView { false };
    ui::WindowRef window;
    std::shared_ptr<VPHCWindowController> participants;
    bool galleryAllowed { false };
    int galleryToggles { 0 };
    std::shared_ptr<VPConfToolbarController> toolbar;
    std::vector<std::string>* events { nullptr };
    std::shared_ptr<VPConfToolbarController> toolbarController() const override { return toolbar; }
    void receiveCGEvent(const ui::Event&) override
    {
        if (events)
            events->push_back("main");
    }
    bool isFullScreen() const override { return fullScreen; }
    bool isAble2EnterWallViewMode() const override { return galleryAllowed; }
    void toggleWallViewMode() override
    {
        ++galleryToggles;
        wallView = !wallView;
    }
    std::shared_ptr<VPHCWindowController> plistMgr() const override { return participants; }
    bool isWallViewMode() const override { return wallView; }
    bool isShowSharingWithSplitView() const override { return splitView; }
    ui::WindowRef confWindow() const override { return window; }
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

struct TileUIMgr final : VPConfUIMgr {
    bool waiting { false };
    uint32_t activeVideo { 0 };
    bool dual { false };
    bool ready { true };
    bool showsVideos { true };
    bool respondsEvents { false };
    std::shared_ptr<TileMainUIMgr> main = std::make_shared<TileMainUIMgr>();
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
    std::shared_ptr<VMAudioMgr> audioMgr() const override { return audio; }
    std::shared_ptr<VPConfChatMgr> chatMgr() const override { return chat; }
    std::shared_ptr<VMQAUIMgr> qaMgr() const override { return qa; }
    std::shared_ptr<VMClosedCaptionMgr> closedCaptionMgr() const override { return captions; }
    std::shared_ptr<VMFitBarMgr> fitbarMgr() const override { return fitBar; }

    bool isInSilentMode() const override { return waiting; }
    uint32_t activeVideoID() const override { return activeVideo; }
    bool isDualMode() const override { return dual; }
    bool isConfReady() const override { return ready; }
    bool isAble2ShowVideosInMeeting() const override { return showsVideos; }
    bool respondsMeetingUIEvents() const override { return respondsEvents; }
    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<VMAuxUIMgr> auxUIMgr() const override { return aux; }
    std::shared_ptr<VMBreakoutSessionMgr> BOMgr() const override { return breakout; }
    std::shared_ptr<VMShareMgr> shareMgr() const override { return share; }
    std::shared_ptr<VPConfVideoMgr> confVideoMgr() const override { return video; }
    std::shared_ptr<VMSilentModeHelper> silentModeHelper() const override { return waitingRoom; }
    // For the indicator strip's live-stream tests.
    std::shared_ptr<VMLiveStreamMgr> live;
    std::shared_ptr<VMLiveStreamMgr> liveStreamMgr() const override { return live; }
    std::shared_ptr<VMRecordMgr> record;
    std::shared_ptr<VMRecordMgr> recordMgr() const override { return record; }
    // For the indicator strip's unpin tests.
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnails;
    std::shared_ptr<VPConfVideoThumbnailViewBarController> thumbnailController() const override { return thumbnails; }
};

// The meeting of the tile tests: the local user 1 and the stand-in managers.
class TileListTest : public QueryHelperTest {
public:
    static constexpr uint32_t kMe = 1;
    // Open to the arrange steps of case tables.
    using QueryHelperTest::confApp;
    using QueryHelperTest::participant;

protected:
    void SetUp() override
    {
        QueryHelperTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        VPConfUIMgr::setSharedInstance(m_uiMgr);
    }
    void TearDown() override
    {
        VPConfUIMgr::setSharedInstance(nullptr);
        QueryHelperTest::TearDown();
    }

public:
    TileUIMgr& uiMgr() { return *m_uiMgr; }
    void sendShare() { confApp().share().setShareStatus(2); }
    void receiveShare() { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, 1); }
    void setViewOnly() { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); }
    void setOrderLevel(uint32_t userId, uint32_t level)
    {
        confApp().user(userId)->answers().set(&IQorUser::GetVideoOrderLevel, level);
    }
    // The users 2 .. n+1, all sending video.
    void addOthers(uint32_t count)
    {
        for (uint32_t id = 2; id < 2 + count; ++id)
            participant(id, { sendingVideo });
    }
    static std::vector<uint32_t> ids(const VPConfHelper::UserIdList& list) { return list.value_or(std::vector<uint32_t> {}); }

private:
    std::shared_ptr<TileUIMgr> m_uiMgr = std::make_shared<TileUIMgr>();
};

} // namespace confui::test
