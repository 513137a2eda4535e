#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Subscriptions.h"
#include "ui/Geometry.h"
#include "ui/View.h"

class VMThumbnailVideoView;
class VPFloatVideoArrow;
class VPFloatVideoArrowButton;
class VPUserListVideosMgrProtocol;

// One page of small participant tiles with paging arrows. In the meeting
// window it is the thumbnail strip (sizes from the layout manager, a centred
// row between two picture arrows); in the floating video window it lays out
// fixed tiles in a row or a column with overlay arrows shown on hover. It
// asks, at every layout, which of the two it is. Its strip manager is the
// data source; tiles come from and go back to the thumbnail tile pool, and a
// user who stays on the page keeps his tile.
class VPFloatVideoPanel : public ui::View {
public:
    struct CoverByArrow {
        bool isPrevious { false };
        float coverWidth { 0 };
        bool isVertical { false };
    };

    static std::shared_ptr<VPFloatVideoPanel> create(const ui::Rect& frame,
                                                     const std::shared_ptr<VPUserListVideosMgrProtocol>& manager);
    ~VPFloatVideoPanel() override;

    static ui::Size getBaseViewSize() { return { 880, 110 }; }
    static ui::Size getBaseViewSizeForVertical(bool vertical) { return vertical ? ui::Size { 244, 602 } : ui::Size { 1020, 139 }; }
    static ui::Size getBaseViewSizeLarge() { return getBaseViewSizeForVertical(true); }

    // ---- What the strip manager and the floating window send ----
    void onUserUpdated();
    void hideVideos(bool hide);
    void onHideVideos(bool hide);
    void onFrameChanged(const ui::Rect& rect);
    void setActivedByID(uint32_t userId, bool actived);
    void setFixedStatus(bool fixed);
    void setItemSelectable(bool selectable);
    void updateAudioStatus(bool /*status*/) { }
    void addToolbar() { }
    void removeToolbar() { }
    void updateControlBarStatus() { }
    void resetFrameForWindowMode();
    void resetFrameForFloating();
    void cleanUp();
    void lockVideo();
    void unlockVideo();
    void stopShowingVideoList() { hideVideos(true); }
    void startShowingVideoList() { hideVideos(false); }
    bool isVideoItemSelectable() const;
    void dockUserListWindow(const ui::Rect& /*rect*/) { }
    void switchUserList2NextPage();
    void switchUserList2PreviousPage();
    ui::Rect calcWindowSizeAccording2Contents(const ui::Rect& rect) const;
    ui::Size getPListViewSize(bool vertical) const;
    void relayoutUI();
    ui::Size getCurrentSingleVideoSize() const;
    ui::Rect getLastVideoRect() const;
    void windowWillMove() { }
    void windowWillResize(const std::shared_ptr<ui::Window>& /*window*/, ui::Size /*size*/) { }
    void windowDidMove() { relayoutUI(); }
    void windowDidResize() { relayoutUI(); }
    // Whether a tile at `videoRect` (screen coordinates) lies under a shown
    // floating arrow, and how much of it that arrow covers.
    std::optional<CoverByArrow> checkIfCoverVideoByPrevBar(const ui::Rect& videoRect) const;
    void setFocused(bool focused);
    void onLeftArrowClicked();
    void onRightArrowClicked();

    // ---- State ----
    bool isFloatingVideoMode() const;
    bool isVerticalUserList() const;
    float cellWidth() const { return m_cellWidth; }
    float cellHeight() const { return m_cellHeight; }
    bool isFixedStatus() const { return m_isFixedStatus; }
    bool isItemSelectable() const { return m_isItemSelectable; }
    uint32_t activedUserID() const { return m_activedUserID; }
    bool isAllVideoStopped() const { return m_isAllVideoStopped; }
    const std::vector<ui::Rect>& cellRects() const { return m_cellRects; }
    ui::Rect leftArrowRect() const { return m_leftArrowRect; }
    ui::Rect rightArrowRect() const { return m_rightArrowRect; }
    const std::shared_ptr<VPFloatVideoArrowButton>& floatingLeftArrow() const { return m_floatingLeftArrow; }
    const std::shared_ptr<VPFloatVideoArrowButton>& floatingRightArrow() const { return m_floatingRightArrow; }
    const std::shared_ptr<VPFloatVideoArrow>& leftArrow() const { return m_leftArrow; }
    const std::shared_ptr<VPFloatVideoArrow>& rightArrow() const { return m_rightArrow; }
    const std::vector<std::shared_ptr<VMThumbnailVideoView>>& videoViews() const { return m_videoViews; }
    int32_t maxNumberOfVideo() const { return m_maxNumberOfVideo; }
    bool focused() const { return m_focused; }

    // ---- Steps ----
    void updateSubViews();
    void updateLocations();
    void redrawSubViews();
    void hideSubViews();
    void pauseAllVideos();
    void restartAllVideos();
    void updateActiveVideoView(uint32_t userId);
    void calMaxNumberOfVideo();
    // The page's ids reordered so that tiles stay where they were.
    std::vector<uint32_t> conformPreviousOrder(const std::vector<uint32_t>& ids) const;
    void setPreviousIDsForTesting(std::optional<std::vector<uint32_t>> ids) { m_previousIDs = std::move(ids); }

    void setFrame(const ui::Rect& frame) override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& /*event*/) override { }
    void mouseUp(const ui::Event& /*event*/) override { }
    void mouseDragged(const ui::Event& /*event*/) override { }

protected:
    explicit VPFloatVideoPanel(const ui::Rect& frame);

private:
    std::shared_ptr<VPUserListVideosMgrProtocol> manager() const { return m_manager.lock(); }
    std::vector<uint32_t> displayingUserIDs() const;
    int32_t holderCount() const;
    void readWindowedMetrics();
    int32_t windowedPageSize() const;
    void updateVideoLocationsWindowedMode();
    void updateVideoLocationsFloatingMode();
    void updateFullscreenSharingLocations();
    void useFloatingCellMetrics();
    void resetVideoViews();
    std::vector<uint32_t> currentUserIDs() const;
    std::vector<uint32_t> keptUserIDs(const std::vector<uint32_t>& upcoming) const;
    void removeStaleVideoViews(const std::vector<uint32_t>& keep);
    void addNonExistingNewVideos();
    std::shared_ptr<VMThumbnailVideoView> placeVideoView(uint32_t userId, const ui::Rect& rect,
                                                         const std::vector<uint32_t>& keep);
    void recycleAllVideoViews();
    void redrawLeftRightArrows();
    void redrawFloatingLeftRightArrows();
    void makeFloatingArrows();
    bool showsFloatingArrow(bool needScroll) const;
    ui::Rect centeredRectFromRect(const ui::Rect& rect) const;
    void askRecordingLayout() const;
    uint32_t activeVideoID() const;

    float m_cellWidth { 0 };
    float m_cellHeight { 0 };
    int32_t m_cellPadding { 0 };
    int32_t m_cellMargin { 0 };
    int32_t m_cellBorder { 0 };
    int32_t m_arrowWidth { 0 };
    int32_t m_arrowHeight { 0 };
    int32_t m_arrowMargin { 0 };
    bool m_isFixedStatus { true };
    bool m_isItemSelectable { false };
    uint32_t m_activedUserID { 0 };
    bool m_isAllVideoStopped { true };
    // Asked to show its videos before the meeting had an active video: it
    // restarts as soon as it hears of one.
    bool m_isWaitingForActiveVideo { false };
    std::vector<ui::Rect> m_cellRects;
    ui::Rect m_leftArrowRect;
    ui::Rect m_rightArrowRect;
    std::shared_ptr<VPFloatVideoArrowButton> m_floatingLeftArrow;
    std::shared_ptr<VPFloatVideoArrowButton> m_floatingRightArrow;
    std::shared_ptr<VPFloatVideoArrow> m_leftArrow;
    std::shared_ptr<VPFloatVideoArrow> m_rightArrow;
    std::weak_ptr<VPUserListVideosMgrProtocol> m_manager;
    std::vector<std::shared_ptr<VMThumbnailVideoView>> m_videoViews;
    std::optional<std::vector<uint32_t>> m_previousIDs;
    int32_t m_maxNumberOfVideo { 6 };
    bool m_focused { false };
    bool m_isInCallTo_addNonExistingNewVideos { false };
    base::Subscriptions m_subscriptions;
};
