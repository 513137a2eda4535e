#pragma once

// Stand-ins for the managers the thumbnail strip, the video list panel and
// the gallery ask, answering what a test chooses, and a fixture that puts
// them in place over the simulated meeting and its query helper.

#include <memory>
#include <numeric>
#include <vector>

#include "LayoutStandIns.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/ModuleFactory.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "sim/test/TypedCallLog.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/VPConfVideoMgr.h"
#include "video/pagination/VPConfVideoPaginationWrapper.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace confui::test {

// The layout updates a record manager handed the simulated recording, which
// follow the strip, the panel and the gallery.
inline size_t recordLayoutUpdates(sim::test::TypedCallLog calls) { return calls.count(&IQorRecordAPI::UpdateRecordLayout); }

// What the UI manager answers the strip, the panel and the gallery: a real
// UI manager (real factory, its own layout manager) whose managers and
// queries read these fields, with the real record and video managers (the
// projector mode is the simulated conference's); the list visibility
// changes it is told are noted in place of the real reaction.
struct ThumbnailUIAnswers {
    std::shared_ptr<LayoutMainAnswers> main = make<LayoutMainAnswers>();
    std::shared_ptr<VMRecordMgr> record = moduleFactory()->createRecordMgr();
    std::shared_ptr<VPConfVideoMgr> video = VPConfVideoMgr::create();
    std::shared_ptr<VMUserMeetingPreferences> preferences = VMUserMeetingPreferences::create();
    uint32_t activeId { 0 };
    bool dualMode { false };
    bool silentMode { false };
    std::vector<bool> listVisibility;
    std::shared_ptr<UIMgrStandIn> mgr = UIMgrStandIn::create();

    ThumbnailUIAnswers()
    {
        using UI = VPConfUIMgr;
        mgr->answerWith(&UI::mainUIMgr, [this] { return main->mgr; });
        mgr->answerWith(&UI::recordMgr, [this] { return record; });
        mgr->answerWith(&UI::confVideoMgr, [this] { return video; });
        mgr->answerWith(&UI::userMeetingPreferences, [this] { return preferences; });
        mgr->answerWith(&UI::activeVideoID, [this] { return activeId; });
        mgr->answerWith(&UI::isDualMode, [this] { return dualMode; });
        mgr->answerWith(&UI::isInSilentMode, [this] { return silentMode; });
        mgr->watch(&UI::thumbnailVideoListVisibleChanged, [this](bool visible) { listVisibility.push_back(visible); });
    }
    ThumbnailUIAnswers(const ThumbnailUIAnswers&) = delete;
    ThumbnailUIAnswers& operator=(const ThumbnailUIAnswers&) = delete;

    void createLayoutMgr() { mgr->createLayoutMgr(); }
    const std::shared_ptr<VPConfLayoutMgr>& layoutMgr() const { return mgr->layoutMgr(); }
};

// A strip manager on the real pager: the panel's data source, telling the
// panel when the page's users change.
struct PagedStripManager final : VPUserListVideosMgrProtocol, VPConfVideoPaginationSinkProtocol {
    VPConfVideoPaginationWrapper pager;
    std::weak_ptr<VPFloatVideoPanel> panel;
    bool vertical { false };
    uint32_t selected { 0 };
    int pageSizeChanges { 0 };
    uint32_t floatSingleId { 0 };
    std::shared_ptr<VMFloatingVideoMgr> barDelegate;
    int windowDrags { 0 };

    std::vector<uint32_t> getDisplayingUserIDs() const override
    {
        std::vector<uint32_t> ids;
        pager.mgr()->getDisplayingUserIDs(ids);
        return ids;
    }
    bool isFirstPage() const override { return pager.mgr()->isFirstPage(); }
    bool needScrollPageLeft() const override { return pager.mgr()->needScrollPageLeft(); }
    bool needScrollPageRight() const override { return pager.mgr()->needScrollPageRight(); }
    void scrollLeft() override { pager.mgr()->setPageIndex(static_cast<int32_t>(pager.mgr()->pageIndex()) - 1); }
    void scrollRight() override { pager.mgr()->setPageIndex(static_cast<int32_t>(pager.mgr()->pageIndex()) + 1); }
    bool setMaxCountPerPage(int32_t count) override { return pager.mgr()->setPageSize(static_cast<uint32_t>(std::max(count, 0))); }
    uint32_t getSelectedUserID() const override { return selected; }
    void setSelectedByID(uint32_t userId, bool on) override { selected = on ? userId : 0; }
    void cleanSelectedUser() override { selected = 0; }
    bool isVerticalUserList() const override { return vertical; }
    uint32_t getFloatSingleVideoID() const override { return floatSingleId; }
    std::shared_ptr<VMFloatingVideoMgr> getControlBarDelegate() const override { return barDelegate; }
    void markFloatingWindowDragged() override { ++windowDrags; }
    void onUserUpdated() override
    {
        if (auto shown = panel.lock())
            shown->onUserUpdated();
    }
    void onPageCountIndexChanged() override { }
    void onPageSizeChanged() override { ++pageSizeChanges; }
};

inline std::vector<uint32_t> userIdsFrom(uint32_t first, uint32_t count)
{
    std::vector<uint32_t> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// The strip's surroundings, mixed into a fixture that derives from
// MeetingTest (which sets it up after the module is up and tears it down
// before the module goes down): the stand-ins answering in a real UI
// manager put in the shared place, with its layout manager. The meeting's
// own query helper reads the simulated conference and the window manager's
// answers, which a test sets through the steps below.
class ThumbnailScene : public MeetingScene {
protected:
    void setUpScene(sim::SimConfApp& app) override
    {
        conference = &app;
        uiMgr = make<ThumbnailUIAnswers>();
        uiMgr->createLayoutMgr();
        VPConfUIMgr::setSharedInstance(uiMgr->mgr);
    }
    void tearDownScene() override
    {
        VMThumbnailVideoView::cleanUpVideoViewPool();
        UIMgrStandIn::uninstall();
        uiMgr = nullptr;
        conference = nullptr;
    }

    LayoutMainAnswers& main() { return *uiMgr->main; }

    // The conference says the local user's share is being sent, or not.
    void userShares(bool sending) { conference->share().setShareStatus(sending ? 2 : 0); }
    // The meeting window goes to full screen, which floats the videos.
    void floatVideos() { main().fullScreen = true; }
    void leadMode() { conference->video().setLeadMode(true); }
    void viewOnly() { conference->answers().set(&IQorConfMgrAPI::IsViewOnly, true); }
    void noVideoMeeting() { conference->answers().set(&IQorConfMgrAPI::IsNoVideoMeeting, int32_t(1)); }

    std::shared_ptr<ThumbnailUIAnswers> uiMgr;
    sim::SimConfApp* conference { nullptr };
};

} // namespace confui::test
