#pragma once

// Stand-ins for the managers the thumbnail strip, the video list panel and
// the gallery ask, answering what a test chooses, and a fixture that puts
// them in place over the simulated meeting.

#include <memory>
#include <numeric>
#include <vector>

#include "LayoutStandIns.h"
#include "audio/VMRecordMgr.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sim/SimConfApp.h"
#include "video/thumbnails/VMThumbnailVideoView.h"
#include "video/VPConfVideoMgr.h"
#include "video/pagination/VPConfVideoPaginationWrapper.h"
#include "video/VPFloatVideoPanel.h"
#include "video/thumbnails/VPUserListVideosMgrProtocol.h"

namespace confui::test {

struct CountingRecordMgr final : VMRecordMgr {
    int recordContentResets { 0 };
    void setRecordContent(int32_t content) override { recordContentResets += content == 0 ? 1 : 0; }
};

struct StandInVideoMgr final : VPConfVideoMgr {
    bool projector { false };
    bool isProjectMode() const override { return projector; }
};

// What the UI manager answers the strip, the panel and the gallery: a real
// UI manager (real factory, its own layout manager) whose managers and
// queries read these fields; the list visibility changes it is told are
// noted in place of the real reaction.
struct ThumbnailUIAnswers {
    std::shared_ptr<LayoutMainAnswers> main = make<LayoutMainAnswers>();
    std::shared_ptr<CountingRecordMgr> record = make<CountingRecordMgr>();
    std::shared_ptr<StandInVideoMgr> video = make<StandInVideoMgr>();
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

struct ThumbnailConfHelper final : VPConfHelper {
    bool floatingVideo { false };
    bool sending { false };
    bool leadMode { false };
    bool neverAutoHide { false };
    bool viewOnly { false };
    bool noVideoMeeting { false };
    bool receivingInMain { false };
    bool noOneSendsVideo { false };

    bool isFloatingVideoMode() const override { return floatingVideo; }
    bool isSendingSharing() const override { return sending; }
    bool isLeadMode() const override { return leadMode; }
    bool isAccessibilityNotAllowAutoHidden() const override { return neverAutoHide; }
    bool isViewOnly() const override { return viewOnly; }
    bool isNoVideoMeeting() const override { return noVideoMeeting; }
    bool isReceivingSharing2MainWnd() const override { return receivingInMain; }
    bool isNoOneSendingVideo() const override { return noOneSendsVideo; }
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
// before the module goes down): the stand-ins answering in
// a real UI manager put in the shared place, with its layout manager, and a
// stand-in query helper.
class ThumbnailScene : public MeetingScene {
protected:
    void setUpScene(sim::SimConfApp&) override
    {
        uiMgr = make<ThumbnailUIAnswers>();
        uiMgr->createLayoutMgr();
        helper = make<ThumbnailConfHelper>();
        VPConfUIMgr::setSharedInstance(uiMgr->mgr);
        VPConfHelper::setSharedInstance(helper);
    }
    void tearDownScene() override
    {
        VMThumbnailVideoView::cleanUpVideoViewPool();
        UIMgrStandIn::uninstall();
        VPConfHelper::setSharedInstance(nullptr);
        uiMgr = nullptr;
        helper = nullptr;
    }

    LayoutMainAnswers& main() { return *uiMgr->main; }

    std::shared_ptr<ThumbnailUIAnswers> uiMgr;
    std::shared_ptr<ThumbnailConfHelper> helper;
};

} // namespace confui::test
