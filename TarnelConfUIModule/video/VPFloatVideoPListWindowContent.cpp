/*
 * Holds the floating window's content state and its visibility. The panel, display mode, layout
 * direction and sharing switch are recorded without moving or redrawing anything here, while
 * hideWindow and cleanUp put the window on or off the screen. The layout direction is derived from
 * a frame's proportions and ends up in reLayout.
 */
#include "video/VPFloatVideoPListWindow.h"

// First cut: the window's content operations, still empty.

void VPFloatVideoPListWindow::addPListView(const std::shared_ptr<VPFloatVideoPanel>& plistView) { m_plistView = plistView; }
// Lets go of the stored panel without detaching it from a view hierarchy.
void VPFloatVideoPListWindow::removePlistView() { m_plistView.reset(); }
void VPFloatVideoPListWindow::onUsersChanged() { }
void VPFloatVideoPListWindow::updateControlBarStatus() { }
void VPFloatVideoPListWindow::activeSpeakerChanged() { }
void VPFloatVideoPListWindow::pauseFloatingSingleVideo() { }
void VPFloatVideoPListWindow::restartFloatingSingleVideo() { }
void VPFloatVideoPListWindow::destroyAllRenders() { }
void VPFloatVideoPListWindow::forceUpdateAllVideos() { }
void VPFloatVideoPListWindow::updateWithType(int32_t /*type*/) { }
ui::Rect VPFloatVideoPListWindow::getVideoFrame() const { return {}; }
ui::Size VPFloatVideoPListWindow::getPListViewSize(bool /*vertical*/) const { return {}; }
// VPFloatVideoPanel::onHideVideos calls this before it lays out its own tiles again.
void VPFloatVideoPListWindow::onHideVideos(bool /*hide*/) { }
// Taller than wide means vertical: 244 x 602 gives true, 1020 x 139 gives false, and a square
// counts as horizontal.
void VPFloatVideoPListWindow::updateVideoLayoutStyleByFrame(const ui::Rect& rect) { reLayout(rect.size.height > rect.size.width); }
int32_t VPFloatVideoPListWindow::getVideoUserListCustomizedType() const { return 0; }
void VPFloatVideoPListWindow::markFloatingWindowDragged() { }
void VPFloatVideoPListWindow::resetDisplayingMode(int32_t mode) { m_displayingMode = mode; }
// Showing is skipped for a window that is already visible, so a repeated call does not bring it to
// the front again.
void VPFloatVideoPListWindow::hideWindow(bool hide)
{
    if (hide)
        orderOut();
    else if (!isVisible())
        orderFront();
}
void VPFloatVideoPListWindow::reLayout(bool vertical) { m_isVerticalLayout = vertical; }
void VPFloatVideoPListWindow::setFrame(const ui::Rect& frame, bool display, bool animate) { ui::Window::setFrame(frame, display, animate); }
void VPFloatVideoPListWindow::onmouseEntered() { }
void VPFloatVideoPListWindow::onmouseExited() { }
// Goes through the hover handlers, so showing the bar from code and by pointer share one path.
void VPFloatVideoPListWindow::updateWindowBarShowing(bool show) { show ? onmouseEntered() : onmouseExited(); }
void VPFloatVideoPListWindow::updateShowVideoWhenSharingButton() { }
void VPFloatVideoPListWindow::onSwitchShowVideoWhenSharing(bool show) { m_isShowVideoWhenSharing = show; }
void VPFloatVideoPListWindow::onSwitchIsShowedWithSplitView(bool /*show*/) { }
bool VPFloatVideoPListWindow::isWindowShowingVideo() const { return true; }
void VPFloatVideoPListWindow::cancelOperation() { }
void VPFloatVideoPListWindow::p_windowDidMove() { }
void VPFloatVideoPListWindow::p_windowDidChangeScreen() { }
void VPFloatVideoPListWindow::windowDidResize(ui::Window& /*window*/) { }
void VPFloatVideoPListWindow::stopDragging() { }
bool VPFloatVideoPListWindow::isInDragging() const { return false; }
void VPFloatVideoPListWindow::showDraggingArea(bool /*show*/) { }
void VPFloatVideoPListWindow::dockUserListWindow(const ui::Rect& /*rect*/) { }
// Takes the window off the screen; the stored panel stays until removePlistView.
void VPFloatVideoPListWindow::cleanUp() { orderOut(); }
