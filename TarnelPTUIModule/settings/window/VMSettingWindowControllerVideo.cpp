// The video and virtual-background panes of the Settings window: the steps
// the frame calls by name, done by the two tab objects once the window is
// loaded.
#include "settings/VMSettingWindowController.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "settings/window/SettingTabs.h"
#include "ui/Toolbar.h"
#include "ui/Window.h"

// As with virtualBackgroundTab below, window() is called first so that the tab objects can be set
// up before the pointer is read.
SettingsVideoTab* VMSettingWindowController::videoTab()
{
    window();
    return m_videoTab.get();
}

SettingsVirtualBackgroundTab* VMSettingWindowController::virtualBackgroundTab()
{
    window();
    return m_virtualBackgroundTab.get();
}

// The look and texts, then the virtual background's controls and list, then
// the camera menu.
void VMSettingWindowController::initVideoTab()
{
    // Both tab objects are needed because they share one pane; with only one of them, nothing is
    // initialised.
    if (!m_videoTab || !m_virtualBackgroundTab)
        return;
    m_videoTab->initVideoTab();
    m_virtualBackgroundTab->initVideoVBControls();
    m_virtualBackgroundTab->resetVideoBackgroundTabControlsSizeToFit();
    resetVideoDevices();
}

void VMSettingWindowController::updateVideoTab()
{
    if (!m_videoTab || !m_virtualBackgroundTab)
        return;
    SettingsVideoTab& tab = *m_videoTab;
    // The container for the selected tab is chosen first and the layout comes last, because the
    // height depends on the toolbar's selection and on the containers' sizes.
    resetVideoViewContainer();
    tab.updateMirrorCheckBox();
    tab.updateShowUserNameOnVideoCheckBox();
    tab.updateTurnOffVideoWhenJoinMeetingCheckBox();
    tab.updateHideNoVideoCheckBox();
    tab.updateVideoCaptureCheckBox();
    tab.updateRetinaShareCheckBox();
    tab.updateSpotlightMyVideoForP2PCheckBox();
    m_virtualBackgroundTab->updateVideoVBControls();
    tab.updateVideoCaptureOriginalSizeCheckBox();
    tab.updateFaceBeautyCheckBox();
    tab.updateVideoScaleCheckBox();
    tab.update49WallViewCheckBox();
    relayoutVideoTab();
}

// The pane's height follows what shows under the preview; its top stays.
void VMSettingWindowController::relayoutVideoTab()
{
    if (!m_videoTab || !isWindowLoaded())
        return;
    ui::View& pane = *m_videoTab->view();
    ui::Rect frame = pane.frame();
    // The top is saved before the height changes. A pane at y 100 and 400 high has its top at 500;
    // if it needs 460, its new y is 40 and the top is still 500.
    const double top = frame.maxY();
    frame.size.height = getNeededVideoTabHeight();
    frame.origin.y = top - frame.size.height;
    frame.size.width = window()->contentView()->frame().size.width;
    pane.setFrame(frame);
    m_videoTab->placeWallViewHelpButton(true);
    // The image buttons are laid out after the pane has its new frame, so their rows can follow
    // the new width.
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->relayoutVideoVBImageButtons();
}

// The height is the preview plus one container, chosen by the toolbar's selection: a preview of
// 300 and a settings container of 250 give 550. With another tab selected only the preview counts,
// and without both tab objects the result is 0.
double VMSettingWindowController::getNeededVideoTabHeight()
{
    if (!m_videoTab || !m_virtualBackgroundTab)
        return 0;
    const VideoTabOutlets& o = m_videoTab->outlets();
    double height = o.videoPreviewContainer->frame().size.height;
    const std::string selected = toolbar()->selectedItemIdentifier();
    if (selected == setting_tabs::kVideo)
        height += o.videoSettingContainer->frame().size.height;
    else if (selected == setting_tabs::kVirtualBackground)
        height += m_virtualBackgroundTab->outlets().videoVBContainer->frame().size.height;
    return height;
}

void VMSettingWindowController::resetVideoViewContainer()
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->resetVideoViewContainer();
}

void VMSettingWindowController::resetVideoVBSuitColorTipViewVisible()
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->resetVideoVBSuitColorTipViewVisible();
}

// Callers test m_videoVBInited before this call; there is no such test here, so a direct call
// passes straight to the tab.
void VMSettingWindowController::initVideoVBImages()
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->initVideoVBImages();
}

// resetToolbarItemVisible relies on this when the virtual background is not allowed; it does
// nothing if the tab was never created.
void VMSettingWindowController::selectNoImageButton()
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->selectNoImageButton();
}

// False also covers the case that there is no virtual background tab, so nothing was there to
// clear.
bool VMSettingWindowController::clearVideoVB() { return m_virtualBackgroundTab && m_virtualBackgroundTab->clearVideoVB(); }

void VMSettingWindowController::resetVideoDevices()
{
    if (m_videoTab)
        m_videoTab->resetVideoDevices();
}

// With no video tab the result is false for both starting and stopping, so false alone does not
// say that a camera failed.
bool VMSettingWindowController::previewVideo(bool preview) { return m_videoTab && m_videoTab->previewVideo(preview); }

bool VMSettingWindowController::isPreviewing() const { return m_videoTab && m_videoTab->isPreviewing(); }

void VMSettingWindowController::onCameraStatusChanged(uint32_t status)
{
    if (m_videoTab)
        m_videoTab->onCameraStatusChanged(status);
}

// Asks the tab object, whereas the toolbar's visibility is decided from the user profile in
// resetToolbarItemVisible; the two answers come from different places.
bool VMSettingWindowController::isVideoVBEnabled()
{
    return m_virtualBackgroundTab && m_virtualBackgroundTab->isVideoVBEnabled();
}

// The point is handed on unchanged, so it must already be in the coordinates the virtual
// background tab expects.
void VMSettingWindowController::didClickVideoAtPoint(double x, double y)
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->didClickVideoAtPoint(x, y);
}

// A camera start in or out of a meeting: the video step checks the video
// interface, the background reaches the started camera.
void VMSettingWindowController::myVideoDeviceRunStarted(const base::Notification& notification)
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->myVideoDeviceRunStarted(notification);
}

// A download that finishes while there is no virtual background tab is ignored here.
void VMSettingWindowController::videoVirtualBkImageDidDownloaded(const base::Notification& notification)
{
    if (m_virtualBackgroundTab)
        m_virtualBackgroundTab->videoVirtualBkImageDidDownloaded(notification);
}
