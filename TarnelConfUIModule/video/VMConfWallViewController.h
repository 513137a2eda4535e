#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/VMRecordBlockInfo.h"
#include "base/Subscriptions.h"
#include "core/VPViewController.h"
#include "ui/Geometry.h"
#include "video/pagination/VPConfVideoPaginationSinkProtocol.h"

namespace base {
class Timer;
}
namespace ui {
class Window;
}
class IQorConfMgrAPI;
class IQorVideoAPI;
class VMConfWallView;
class VMConfWallVideoView;
class VMWallViewLayoutHelper;
class VPConfVideoPaginationWrapper;

// The gallery's controller: which participants belong in the grid and in
// which order, how many fit on a page, which page shows, and when the grid
// is rebuilt (once after a burst of departures) or laid out again (once,
// 0.5 s after the last of a run of requests). Its view is the grid view.
//
// The queries and commands are virtual so that window tests can put a
// stand-in in its place.
class VMConfWallViewController : public VPViewController, public VPConfVideoPaginationSinkProtocol {
public:
    static constexpr uint64_t kRelayoutTimerTag = 14;
    static constexpr uint32_t kFirstPageSize = 25;

    static std::shared_ptr<VMConfWallViewController> create(const ui::ViewRef& parent);
    ~VMConfWallViewController() override;
    // The meeting window's base content size.
    static ui::Size getBaseViewSize();

    std::shared_ptr<VMConfWallView> wallView() const;
    virtual std::shared_ptr<ui::Window> getCurrentWindow() const;
    bool showPureCallIn() const { return m_showPureCallIn; }
    IQorConfMgrAPI* getConfApi() const;
    IQorVideoAPI* getVideoApi() const;

    // ---- The list and the pages ----
    virtual void updateWallViewList();
    virtual void updateWallViewAfterDelay();
    virtual void toggleNoVideoUser() { updateWallViewList(); }
    int32_t getNoVideoUserCount() const;
    uint64_t getTotalUsersCount() const;
    virtual std::vector<uint32_t> getVideoViewIDs() const;
    virtual std::vector<ui::Rect> getVideoViewRects() const;
    std::vector<uint32_t> getUserIDsForReceiving() const;
    std::vector<std::shared_ptr<VMConfWallVideoView>> getVideoArrayForRecording() const;
    // The same views as the recording layout reads them: each one's user and frame.
    virtual std::vector<VMRecordBlockInfo> getVideoBlocksForRecording() const;
    virtual uint32_t getTotalPageCount() const;
    virtual uint32_t getCurrentPageIndex() const;
    virtual bool isFirstPage() const;
    virtual bool isLastPage() const;
    virtual void previousPage();
    virtual void nextPage();
    // YES only when the size was not 0 and changed.
    bool setMaxCountPerPage(uint32_t count);
    void showPageButton();
    void hidePageButton();

    // ---- Gallery mode ----
    virtual bool isWallViewMode() const;
    virtual void startWallViewVideo();
    virtual void stopWallViewVideo();
    virtual bool isShowVideoAsWallView() const;
    virtual void setShowVideoAsWallView(bool wallView);
    bool isWallViewOnControllerWindow() const;
    void resetNoVideoViewActiveSpeakerId(uint32_t userId);
    // A received share shows or goes (meeting window manager).
    virtual void switch2Sharing(bool /*sharing*/) { }

    // ---- Layout ----
    void relayoutUI() override;
    // YES: one relayout 0.5 s after the last request; NO: at once.
    virtual void updateWallViewTopCount(bool delayed);
    virtual void windowWillResize(const std::shared_ptr<ui::Window>& /*window*/, ui::Size /*size*/) { }
    virtual void windowDidResize(ui::Size /*contentSize*/) { relayoutUI(); }

    // ---- Forwarded to the grid ----
    virtual void lockVideo();
    virtual void unlockVideo();
    virtual void forceUpdateAllVideos();
    virtual void destroyAllRenders();
    void userRaiseHandById(uint32_t userId);
    void userLowerHandById(uint32_t userId);
    virtual void lowerAllUsersHand();
    virtual void updateKubiStatusWithUserId(uint32_t userId);
    void updateVideoWithId(uint32_t userId, int32_t type);

    // ---- The pager's events ----
    void onUserUpdated() override;
    void onPageCountIndexChanged() override;
    void onPageSizeChanged() override { }

    void cleanUp() override;

protected:
    VMConfWallViewController() = default;
    // The second step of making the controller: its pager, grid helper and
    // observers, then its grid view, hidden, in `parent`.
    void initWithParentView(const ui::ViewRef& parent);

private:
    void initController();
    void createViewWithParentView(const ui::ViewRef& parent);
    void onVideoUserStatusChanged();
    void onActiveVideoForWallView(const base::Notification& notification);
    void showStripForGallery();
    void resetRecordContent() const;
    uint32_t activeVideoID() const;

    std::shared_ptr<VMWallViewLayoutHelper> m_layoutHelper;
    std::shared_ptr<VPConfVideoPaginationWrapper> m_pagination;
    std::shared_ptr<base::Timer> m_rebuildTimer;
    bool m_showPureCallIn { false };
    base::Subscriptions m_subscriptions;
};
