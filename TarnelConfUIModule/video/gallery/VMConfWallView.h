#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/VPConfView.h"

class VMConfWallVideoView;
class VMConfWallViewController;

// The gallery: one tile per user of the current page, placed in the frames
// its controller computes. A user who stays on the page keeps his tile
// (only moved); tiles of users who leave wait in the view's pool for the
// next user. It marks the active speaker, shows raised hands and carries
// the page buttons with the "%d/%d" counter.
class VMConfWallView : public VPConfView {
public:
    // Page buttons, found by tag.
    static constexpr long kPreviousSideTag = 241;
    static constexpr long kNextSideTag = 213;
    static constexpr long kPreviousTopTag = 242;
    static constexpr long kNextBottomTag = 243;

    using VideoViewMaker = std::function<std::shared_ptr<VMConfWallVideoView>(const ui::Rect&, uint32_t)>;

    static std::shared_ptr<VMConfWallView> create(const std::shared_ptr<VMConfWallViewController>& controller,
                                                  const ui::Rect& frame);
    ~VMConfWallView() override;

    std::shared_ptr<VMConfWallViewController> wallViewController() const;
    // How new tiles are made (a gallery tile for the user by default).
    void setVideoViewMaker(VideoViewMaker maker) { m_videoViewMaker = std::move(maker); }

    // ---- Life ----
    void relayoutUI() override;
    void startWallViewVideo();
    void stopWallViewVideo();
    void cleanUp() override;
    bool isWallModeStopped() const { return m_isWallModeStopped; }
    void setIsWallModeStopped(bool stopped) { m_isWallModeStopped = stopped; }
    const std::vector<std::shared_ptr<VMConfWallVideoView>>& videoViews() const { return m_videoViews; }
    void setVideoViews(std::vector<std::shared_ptr<VMConfWallVideoView>> views) { m_videoViews = std::move(views); }
    size_t videoViewReusePoolCount() const { return m_videoViewReusePool ? m_videoViewReusePool->size() : 0; }

    // ---- Tiles ----
    void resetVideoViews();
    void updateActiveVideoView(uint32_t userId);
    void forceUpdateAllVideos();
    void updateVideoWithId(uint32_t userId, int32_t type);
    void destroyAllRenders();
    void lockVideo();
    void unlockVideo();
    void removeAllVideoViews();
    std::vector<uint32_t> getUserIDsForReceive() const;
    std::shared_ptr<VMConfWallVideoView> getVideoByUserId(uint32_t userId) const;

    // ---- Hands and camera ----
    void userRaiseHandById(uint32_t userId);
    void userLowerHandById(uint32_t userId);
    void lowerAllUsersHand();
    void updateKubiStatusWithUserId(uint32_t userId);

    // ---- Pages ----
    void updatePageButton();
    void updatePageButtonImage();
    void updatePageButtonTitle();
    void showPageButton();
    void hidePageButton();
    void onPreviousButtonClicked();
    void onNextButtonClicked();

    // ---- Steps ----
    std::shared_ptr<VMConfWallVideoView> getNewVideoView();
    void recyclingVideoView(const std::shared_ptr<VMConfWallVideoView>& view);
    void recyclingAllVideoViews();
    void cleanUpVideoViewPool();
    std::vector<uint32_t> getExistingNewIDs() const;
    std::vector<uint32_t> getcurrentDisplayingUserIDs() const;
    std::optional<size_t> indexOfUserID(uint32_t userId, const std::vector<uint32_t>& ids) const;
    bool existsUserID(uint32_t userId, const std::vector<uint32_t>& ids) const { return indexOfUserID(userId, ids).has_value(); }
    void switchFullscreen();
    std::shared_ptr<ui::Window> getCurrentWindow() const { return window(); }

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

protected:
    VMConfWallView(const std::shared_ptr<VMConfWallViewController>& controller, const ui::Rect& frame);

private:
    void initView();
    void addPageButtons();
    std::shared_ptr<VMConfWallVideoView> createViewWithUserID(uint32_t userId, const ui::Rect& frame);
    // The tile moved; null when the user has none.
    std::shared_ptr<VMConfWallVideoView> moveViewWithUserID(uint32_t userId, const ui::Rect& frame);
    void removeNonExistingVideos();
    void addNonExistingNewVideos();
    void forEachTile(const std::function<void(VMConfWallVideoView&)>& action) const;
    ui::ViewRef pageButton(long tag) const;

    std::optional<std::vector<std::shared_ptr<VMConfWallVideoView>>> m_videoViewReusePool;
    std::vector<std::shared_ptr<VMConfWallVideoView>> m_videoViews;
    bool m_isWallModeStopped { true };
    VideoViewMaker m_videoViewMaker;
};
