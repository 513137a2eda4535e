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

struct ThumbnailUIMgr final : VPConfUIMgr {
    std::shared_ptr<StandInMainUIMgr> main = make<StandInMainUIMgr>();
    std::shared_ptr<CountingRecordMgr> record = make<CountingRecordMgr>();
    std::shared_ptr<StandInVideoMgr> video = make<StandInVideoMgr>();
    std::shared_ptr<VMUserMeetingPreferences> preferences = VMUserMeetingPreferences::create();
    uint32_t activeId { 0 };
    bool dualMode { false };
    bool silentMode { false };
    std::vector<bool> listVisibility;

    std::shared_ptr<VMMainUIMgr> mainUIMgr() const override { return main; }
    std::shared_ptr<VMRecordMgr> recordMgr() const override { return record; }
    std::shared_ptr<VPConfVideoMgr> confVideoMgr() const override { return video; }
    std::shared_ptr<VMUserMeetingPreferences> userMeetingPreferences() const override { return preferences; }
    uint32_t activeVideoID() const override { return activeId; }
    bool isDualMode() const override { return dualMode; }
    bool isInSilentMode() const override { return silentMode; }
    void thumbnailVideoListVisibleChanged(bool visible) override { listVisibility.push_back(visible); }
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

// The meeting module up with the stand-ins in place and a layout manager.
class ThumbnailTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        uiMgr = make<ThumbnailUIMgr>();
        uiMgr->createLayoutMgr();
        helper = make<ThumbnailConfHelper>();
        VPConfUIMgr::setSharedInstance(uiMgr);
        VPConfHelper::setSharedInstance(helper);
    }
    void TearDown() override
    {
        VMThumbnailVideoView::cleanUpVideoViewPool();
        VPConfUIMgr::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        MeetingTest::TearDown();
    }

    StandInMainUIMgr& main() { return *uiMgr->main; }

    std::shared_ptr<ThumbnailUIMgr> uiMgr;
    std::shared_ptr<ThumbnailConfHelper> helper;
};

} // namespace confui::test
