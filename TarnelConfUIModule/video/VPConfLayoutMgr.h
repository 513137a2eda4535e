#pragma once

#include <memory>

#include "base/Object.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

// The geometry calculator of the meeting window and the second-monitor
// window: first-run and minimum sizes, the frame of every view inside them,
// the floating windows and bars over the screen, and where windows are placed.
// It keeps no state: every answer is read from the present state of the
// meeting's managers, so callers ask again on every relayout. A manager,
// window, screen or view that is absent counts as NO, 0 or the zero rectangle.
//
// Three families of frames: FirstRun (the layout the window opens with,
// derived from its screen's height), Resizing (for the window's present
// content size) and Current (the frame the view has now, asked of the window
// managers). The main view and the views in it are flipped (origin at the top
// left); windows and screens are in screen coordinates. A margin pair is a
// size: width the top (or left) margin, height the bottom (or right) one.
class VPConfLayoutMgr : public base::Object {
public:
    using WindowRef = ui::WindowRef;

    static std::shared_ptr<VPConfLayoutMgr> create();
    ~VPConfLayoutMgr() override { cleanUp(); }
    void cleanUp() { }

    // Meeting window and its main view.
    ui::Rect getMainWindowFirstRunRect(const WindowRef& window) const;
    ui::Rect getMainWindowCurrentRect(const WindowRef& window) const;
    ui::Size getMainWindowMinSize(const WindowRef& window) const;
    ui::Rect getMainViewFirstRunRectOnScreen(const WindowRef& window) const;
    ui::Rect getMainViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getMainViewResizingRect(const WindowRef& window) const;
    ui::Rect getMainViewCurrentRect(const WindowRef& window) const;
    ui::Size getMainViewMinSize(const WindowRef& window) const;

    // Toolbar across the bottom and top bar at the top right.
    ui::Rect getToolbarViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getToolbarViewResizingRect(const WindowRef& window) const;
    ui::Rect getToolbarViewCurrentRect(const WindowRef& window) const;
    float getToolBarViewHeight() const { return 53; }
    ui::Rect getTopbarViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getTopbarViewResizingRect(const WindowRef& window) const;
    ui::Rect getTopbarViewCurrentRect(const WindowRef& window) const;
    double getTopbarViewWidth() const { return 430; }
    double getTopbarViewHeight() const { return 36; }
    double getTopbarViewRightMargin() const { return 2; }
    double getTopbarViewTopMargin() const { return 3; }

    // Indicator buttons container.
    ui::Rect getButtonsContainerViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getButtonsContainerViewResizingRect(const WindowRef& window) const;
    ui::Rect getButtonsContainerViewCurrentRect(const WindowRef& window) const;
    double getButtonsContainerViewHeight() const { return 36; }

    // Thumbnail strip and its tiles.
    ui::Size getThumbViewFirstRunNoSharingSingleVideoSize(const WindowRef& window) const;
    ui::Size getThumbViewResizingSingleVideoSize(const WindowRef& window) const;
    ui::Size getThumbViewCurrentSingleVideoSize(const WindowRef& window) const;
    ui::Rect getThumbViewResizingRect(const WindowRef& window) const;
    ui::Rect getThumbViewCurrentRect(const WindowRef& window) const;
    ui::Size getThumbViewMinSize(const WindowRef& window) const;
    long getThumbViewMaxNumberOfVideo(const WindowRef& window) const;
    double getThumbViewLastVideoRightX() const;
    double getThumbViewSwitchButtonMargin() const { return 82; }
    double getThumbViewTopBottomMargin() const { return 10; }
    double getThumbViewVideoMargin() const { return 0; }
    double getThumbViewVideoPadding() const { return 2; }
    double getThumbViewVideoBorder() const { return 0; }
    double getThumbViewArrowWidth() const { return 44; }
    double getThumbViewArrowHeight() const { return 44; }
    double getThumbViewArrowMargin() const { return 20; }
    double getThumbViewExtraMargin() const { return 68; }

    // Active-speaker view and its video.
    ui::Size getActiveViewFirstRunSize(const WindowRef& window) const;
    ui::Rect getActiveViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getActiveViewResizingRect(const WindowRef& window) const;
    ui::Rect getActiveViewCurrentRect(const WindowRef& window) const;
    // The video in a view rectangle, origin at the view's bottom left.
    ui::Rect getActiveViewVideoRectInActiveView(const ui::Rect& viewRect, const WindowRef& window) const;
    // A video rectangle of the view converted into the flipped main view.
    ui::Rect getActiveViewVideoRectInMainView(const ui::Rect& videoRect, const ui::Rect& activeViewRect) const;
    double getActiveViewBorderWidth() const { return 0; }
    double getActiveViewBorderHeight() const { return 0; }

    // Received-share view and its content.
    ui::Rect getSharingViewResizingRect(const WindowRef& window) const;
    ui::Rect getSharingViewCurrentRect(const WindowRef& window) const;
    ui::Rect getSharingViewVideoRectInSharingView(const ui::Rect& viewRect, const WindowRef& window) const;
    ui::Rect getSharingViewVideoRectInMainView(const ui::Rect& videoRect, const ui::Rect& sharingViewRect) const;
    double getSharingViewBorderWidth() const { return 0; }
    double getSharingViewBorderHeight() const { return 0; }

    // Gallery area.
    ui::Rect getWallViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getWallViewResizingRect(const WindowRef& window) const;
    ui::Rect getWallViewCurrentRect(const WindowRef& window) const;
    ui::Size getWallViewMinSize(const WindowRef& window) const;
    ui::Size getWallViewMinSingleVideoSize(const WindowRef& window) const;
    ui::Size getWallViewResizingTopBottomMargin(const WindowRef& window) const;
    ui::Size getWallViewTopBottomMargin() const;
    ui::Size getWallViewFirstRunTopBottomMargin() const { return { 40, 40 }; }
    ui::Size getWallViewLeftRightMargin() const { return { 0, 0 }; }
    double getWallViewVideoMargin() const { return 6; }
    double getWallViewFrameThickness() const { return 6; }
    int getWallViewMaxRows() const;
    int getWallViewMaxCols() const;

    // Meeting information and quick-start panels.
    ui::Rect getInfoViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getInfoViewResizingRect(const WindowRef& window) const;
    ui::Rect getInfoViewCurrentRect(const WindowRef& window) const;
    ui::Rect getQuickStartViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getQuickStartViewResizingRect(const WindowRef& window) const;
    ui::Rect getQuickStartViewCurrentRect(const WindowRef& window) const;

    // Second-monitor window.
    ui::Rect getAuxWindowFirstRunRect(const WindowRef& window) const;
    ui::Rect getAuxWindowCurrentRect(const WindowRef& window) const;
    ui::Size getAuxWindowMinSize(const WindowRef& window) const;
    ui::Rect getAuxViewFirstRunRectOnScreen(const WindowRef& window) const;
    ui::Rect getAuxViewFirstRunRect(const WindowRef& window) const;
    ui::Rect getAuxViewResizingRect(const WindowRef& window) const;
    ui::Rect getAuxViewCurrentRect(const WindowRef& window) const;
    ui::Size getAuxViewMinSize(const WindowRef& window) const;
    ui::Rect getAuxActiveViewResizingRect(const WindowRef& window) const;
    ui::Rect getAuxActiveViewVideoRectInActiveView(const ui::Rect& viewRect, const WindowRef& window) const;
    ui::Rect getAuxSharingViewResizingRect(const WindowRef& window) const;
    ui::Rect getAuxSharingViewVideoRectInSharingView(const ui::Rect& viewRect, const WindowRef& window) const;

    // Whether the top bar's layout switch buttons have room for their text.
    bool shouldShowTextForSwitchToGalleryButton(const WindowRef& window) const;
    bool shouldShowTextForSwitchToActiveSpeakerButton(const WindowRef& window) const;

    // A video tile's information strip, in the tile's coordinates: only over
    // the part of the tile its superview shows.
    ui::Rect getVideoViewInfoTipViewRect(const ui::View* view, bool showAtTop) const;
    double getVideoViewInfoTipViewHeight() const { return 20; }
    double getVideoViewInfoTipViewXEdge() const { return 0; }
    double getVideoViewInfoTipViewYEdge() const { return 0; }

    // Floating windows over the meeting window's screen (screen coordinates).
    ui::Rect getFloatingViewRect() const;
    ui::Rect getFullscreenFloatingViewRect() const;
    ui::Rect getFloatingUserListRect() const;
    ui::Rect getFloatingUserListRectForSharing() const;
    ui::Rect getFloatingUserListRectForVideo() const;
    ui::Rect getFullscreenUserListRect() const;
    ui::Rect getUserListRect() const;
    ui::Rect getFloatingActiveSpeakerViewRect() const;

    // Bars at the top of a screen rectangle, below the menu bar on its screen.
    ui::Rect getFloatingFITRect(const ui::Rect& screenRect) const;
    ui::Rect getSharingToolbarRect(const ui::Rect& screenRect) const;

    // The screen's size in full screen, else the fixed-size layout. The BOOL
    // of the gallery chooses the meeting window (YES) or the second-monitor
    // window (NO).
    ui::Rect getActiveViewRect() const;
    ui::Rect getSharingViewRect() const;
    ui::Rect getAuxWindowMainViewRect() const;
    ui::Rect getConfToolbarRect() const;
    ui::Rect getConfTopbarRect() const;
    ui::Rect getWallViewRect(bool mainWindow) const;

    // The fixed-size layout, built from the base sizes of the parts.
    ui::Rect getBaseActiveViewRect() const;
    ui::Rect getBaseSharingViewRect() const;
    ui::Rect getBaseLargeVideoViewRect() const;
    ui::Rect getBaseThumbanilViewRect() const;
    ui::Rect getAuxWindowMainViewBaseRect() const;
    ui::Rect getBaseWallViewRect(bool mainWindow) const;
    ui::Rect getBaseConfToolbarRect() const;
    ui::Rect getConfBaseTopbarRect() const;
    ui::Rect getConfInfoViewRect() const;
    ui::Rect getConfButtonsContainerRect() const;

    // The meeting window's screen and the bars of its full screen.
    ui::Rect getMainWindowScreenRect() const;
    ui::Rect getFullscreenToolbarRect() const;
    ui::Rect getFullscreenTopbarRect() const;

    // Placement: `window` centred on the base (a visible base window, else
    // the base screen, else the main screen) and kept inside that screen.
    ui::Point calcWindowPoint(const WindowRef& window, const WindowRef& baseWindow, const std::shared_ptr<ui::Screen>& baseScreen) const;
    ui::Rect calcWindowRect(const WindowRef& window, const WindowRef& baseWindow, const std::shared_ptr<ui::Screen>& baseScreen) const;
    // The audio wizard at the base's bottom left, above the meeting toolbar.
    ui::Point calcAudioWizardWindowPoint(const WindowRef& window, const WindowRef& baseWindow,
                                         const std::shared_ptr<ui::Screen>& baseScreen) const;
    // A view's bounds in screen coordinates; the zero rectangle for a view in no window.
    ui::Rect getRectInScreenForView(const ui::View* view) const;

private:
    VPConfLayoutMgr() = default;

    double thumbViewReserve() const;
    ui::Size thumbTileForWidth(double width) const;
    double thumbStripHeight(const WindowRef& window) const;
    ui::Rect activeVideoInMainView(const WindowRef& window) const;
    ui::Rect buttonsContainerInTopCorner(ui::Rect rect) const;
    ui::Size windowFrameSize(const WindowRef& window, ui::Size contentSize) const;
    ui::Rect floatingScreenRect() const;
    double menuBarAllowance(const ui::Rect& screenRect) const;
};
