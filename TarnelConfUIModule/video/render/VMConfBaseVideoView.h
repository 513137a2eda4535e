#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VMTrackingView.h"
#include "ui/Font.h"

class IQorUser;
class VMButton;
class VMConfSmallVideoItem;

// A participant's video tile (the gallery's, the strip's and the floating
// window's tiles derive from it). Its video item renders the video, the
// avatar, the name and the marks; the tile adds four overlay buttons that
// show on hover or as status marks (lower hand, mute or unmute, the
// participant menu, the Kubi camera stand), opens the participant menu on a
// single click and pins or unpins the video on a double click.
//
// The tile's coordinates have their origin at the bottom left.
class VMConfBaseVideoView : public VMTrackingView {
public:
    static constexpr long kHandButtonTag = 350;
    static constexpr long kMuteButtonTag = 351;
    static constexpr long kMoreButtonTag = 352;
    static constexpr long kKubiButtonTag = 353;

    // ---- The video ----
    uint32_t userID() const { return m_userID; }
    // Shows another user and refreshes the buttons.
    void setUserID(uint32_t userId);
    virtual void startShowingVideo(uint32_t userId) { setUserID(userId); }
    virtual void stopShowingVideo();
    virtual void refreshRender() { setUserID(m_userID); }
    virtual void forceRenderUpdate();
    void updateImageOnVideo(uint32_t userId);
    // 4: the user's audio changed; 9: the user's participant menu closed.
    virtual void updateWithType(int32_t type);
    bool isActiveVideo() const { return m_isActiveVideo; }
    virtual void setIsActiveVideo(bool active);
    virtual void lockVideo();
    virtual void unlockVideo();
    virtual void destroyRender();
    // Ready for reuse from a pool: no active mark, no window position, not hovered.
    virtual void resetVideoView();
    const std::shared_ptr<VMConfSmallVideoItem>& videoItem() const { return m_videoItem; }
    // The inset of the video item on every side.
    virtual double getBaseViewFrameOffset() const { return 0; }
    ui::Rect getVideoRectFromViewFrame(const ui::Rect& frame) const;
    void setFrame(const ui::Rect& frame) override;

    // ---- The buttons ----
    void setHovered(bool hovered) override;
    void updateUI();
    virtual void relayoutUI();
    virtual void showRaiseHandButton();
    virtual void hideRaiseHandButton();
    virtual void updateKubiButtonIfRelayout(bool relayout);
    void updateUnmuteButton();
    void updateMoreButton();
    void updateHandButton();
    void resetButtonsFrameToFit();
    bool shouldShowAudioButton() const;
    bool shouldShowHandsButton() const;
    bool shouldShowHandsIndicator() const;
    bool shouldShowKubiButton() const;
    bool shouldShowKubiIndicator() const;
    ui::FontRef getProperFont() const;
    // The more button in screen coordinates; zero when it is missing or hidden.
    ui::Rect moreButtonFrame() const;
    static double getMinHandsButtonWidth() { return 22; }
    std::shared_ptr<VMButton> button(long tag) const;

    // ---- Clicks ----
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void onHandButtonClicked();
    void onUnmuteButtonClicked();
    void onMoreButtonClicked();
    void onKubiButtonClicked();

    void drawRect(const ui::Rect& /*dirtyRect*/) override { }
    bool canBecomeKeyView() override { return false; }
    // Releases the video item and the subviews.
    virtual void cleanup();
    // The tracking view's clean-up.
    virtual void cleanUp() { }

protected:
    VMConfBaseVideoView(const ui::Rect& frame, uint32_t userId);
    // The second step of making a tile: the video item, the buttons, the
    // user's video, and the raised hand a host sees at once.
    void initView(uint32_t userId);

private:
    void initSubviews();
    std::shared_ptr<VMButton> addOverlayButton(long tag, ui::Size size, uint32_t autoresizing);
    void showHandAs(bool asButton);
    void showKubiAs(bool asButton);
    void fitWidth(VMButton& button);
    void placeButtons(double left, double right, double top, double bottom);
    void coverMargins(double& left, double& right, double& top, double& bottom) const;
    void fitMuteButton(double& x, bool handVisible);
    void fitHandButton();
    void postMenuAt(ui::Point screenPoint);
    IQorUser* participant() const;
    bool ownParticipantExists() const;
    bool isPrivileged() const;
    bool isMenuOpen() const;
    bool isToolbarShown() const;
    bool isSendingShare() const;
    bool hasEnoughParticipants() const;
    bool isHovered() const { return hovered(); }

    std::shared_ptr<VMConfSmallVideoItem> m_videoItem;
    uint32_t m_userID { 0 };
    bool m_isActiveVideo { false };
    ui::Point m_windowPos {};
};
