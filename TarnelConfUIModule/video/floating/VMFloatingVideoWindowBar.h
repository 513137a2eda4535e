/*
 * Keeps a set of buttons, their normal and selected images and one orientation flag, and offers
 * calls that change the look without touching the window's mode. Instances come from create(),
 * which fills the images and buttons that the other methods use without null checks. The click
 * handlers are public members but are meant to be reached through the actions bound to the
 * buttons.
 */
#pragma once

#include <memory>

#include "ui/Gradient.h"
#include "ui/Image.h"
#include "ui/View.h"

class VMFloatingControlButton;
class VPUserListVideosMgrProtocol;

// The control bar of the floating video window: buttons that switch the
// floating display between minimal, small speaker, thumbnail list and large
// speaker, and one that swaps a viewed share with video. It lies across the
// top of a vertical list or down the left side of a horizontal one, and
// dragging it moves the window.
class VMFloatingVideoWindowBar : public ui::View {
public:
    // The tags name the button for selectButton() and must stay distinct, or two buttons would be
    // marked together.
    static constexpr long kMinimalTag = 101;
    static constexpr long kSmallTag = 103;
    static constexpr long kLargeTag = 104;
    static constexpr long kListTag = 105;
    // Side of the square buttons; the layout also uses it as the step when the bar stands upright.
    static constexpr double kButtonSize = 24;

    static std::shared_ptr<VMFloatingVideoWindowBar> create(const ui::Rect& frame);
    ~VMFloatingVideoWindowBar() override;

    // With y growing downwards, an upright bar starts with the minimal button at the top.
    bool isFlipped() const override { return true; }
    bool isVerticalLayout() const { return m_isVerticalLayout; }
    void setIsVerticalLayout(bool vertical);
    void relayout();
    void selectButton(long tag);
    void setListbuttonHidden(bool hidden);
    // Reads the sharing state at the moment of the call; the bar does not watch it, so call this
    // again when a share, the split view or dual mode changes.
    void updateButtons();

    const std::shared_ptr<VMFloatingControlButton>& minimalButton() const { return m_minimalButton; }
    const std::shared_ptr<VMFloatingControlButton>& smallButton() const { return m_smallButton; }
    const std::shared_ptr<VMFloatingControlButton>& largeButton() const { return m_largeButton; }
    const std::shared_ptr<VMFloatingControlButton>& listButton() const { return m_listButton; }
    const std::shared_ptr<VMFloatingControlButton>& showVideoWhenSharingButton() const { return m_showVideoWhenSharingButton; }
    void setVideosMgr(const std::shared_ptr<VPUserListVideosMgrProtocol>& mgr) { m_videosMgr = mgr; }

    void onMinimizeButtonClicked();
    void onSingleSmallButtonClicked();
    void onUserListButtonClicked();
    void onSingleLargeButtonClicked();
    void onShowVideoWhenSharingButtonClicked();

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void mouseDragged(const ui::Event& event) override;
    // Lets the first click on an inactive window press a button instead of only activating the
    // window.
    bool acceptsFirstMouse(const ui::Event* /*event*/) override { return true; }
    // Keeps the system from moving the window by itself, so drags arrive in mouseDragged() and the
    // window handles them.
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    explicit VMFloatingVideoWindowBar(const ui::Rect& frame);

private:
    void initImages();
    void initButtons();
    std::shared_ptr<VMFloatingControlButton> makeButton(double x, const char* tooltip,
                                                        void (VMFloatingVideoWindowBar::*action)(), const char* name);
    void markButton(const std::shared_ptr<VMFloatingControlButton>& button, const ui::ImageRef& image);
    bool shouldShowVideoWhenSharingButton() const;
    void updateTooltips(bool showVideoButtonVisible);

    // True when the list is vertical, which means the bar itself lies horizontally.
    bool m_isVerticalLayout { false };
    ui::GradientRef m_gradient;
    // Loaded once and kept, because each selectButton() call assigns an image to all four mode
    // buttons.
    ui::ImageRef m_minimalNormalImage;
    ui::ImageRef m_minimalSelectedImage;
    ui::ImageRef m_smallNormalImage;
    ui::ImageRef m_smallSelectedImage;
    ui::ImageRef m_largeNormalImage;
    ui::ImageRef m_largeSelectedImage;
    ui::ImageRef m_listNormalImage;
    ui::ImageRef m_listSelectedImage;
    std::shared_ptr<VMFloatingControlButton> m_minimalButton;
    std::shared_ptr<VMFloatingControlButton> m_smallButton;
    std::shared_ptr<VMFloatingControlButton> m_largeButton;
    std::shared_ptr<VMFloatingControlButton> m_listButton;
    std::shared_ptr<VMFloatingControlButton> m_showVideoWhenSharingButton;
    // Held weakly, so the bar does not keep the manager alive.
    std::weak_ptr<VPUserListVideosMgrProtocol> m_videosMgr;
};
