// The Settings window's tabs: which the user may see, selecting one, swapping
// the panes and sizing the window to them.
#include <algorithm>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPLoader.h"
#include "core/VPLogUICommandAdapter.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "core/VPUserProfileAdapter.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/VMSettingWindowController.h"
#include "settings/notifications/VMNotificationsView.h"
#include "settings/video/SettingsVideoTab.h"
#include "settings/video/SettingsVirtualBackgroundTab.h"
#include "business/IQorVideoAPI.h"
#include "settings/window/SettingTabs.h"
#include "settings/window/SettingWindowOutlets.h"
#include "ui/Panel.h"
#include "ui/Toolbar.h"
#include "ui/View.h"

namespace {

using namespace setting_tabs;

// The usage log's report of a selected tab.
constexpr int kSelectedTabReport = 26;

// A missing helper counts as "not off", so the feedback tab is shown by default; isRecordOff
// follows the same rule for recording.
bool isFeedbackOff()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->isFeedbackOff();
}

bool isRecordOff()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util && util->isRecordOff();
}

// Here a missing object means no: without a profile the virtual background tab is hidden. The
// account and notifications checks below also answer false without the application helper.
bool isVideoVBEnable()
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    return profile && profile->isVideoVBEnable();
}

bool canAccessVelaWebservice()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->canAccessVelaWebservice();
}

bool hasVelaIM()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->hasVelaIM();
}

} // namespace

void VMSettingWindowController::openToolbarItemIndex(int index)
{
    // The account item is taken out before the selection, so the index is turned into an
    // identifier by identifierOfIndex and does not depend on positions in the toolbar.
    openToolbarItemPSO();
    selectToolbarItemWithIdentifier(std::string(identifierOfIndex(index)));
}

void VMSettingWindowController::clickToolbarItem(ui::ToolbarItem& item)
{
    selectToolbarItemWithIdentifier(item.itemIdentifier());
}

// A removed item is reported only when it was there and selected.
bool VMSettingWindowController::removeIfPresent(const std::string& identifier, const std::string& selected)
{
    // The removal stands on the left of && so that it happens even when the item is not selected;
    // with the operands swapped, unselected items would stay in the toolbar.
    return removeToolbarItemWithIdentifier(identifier) && selected == identifier;
}

void VMSettingWindowController::resetToolbarItemVisible()
{
    // Taken before any item is removed, since the toolbar's own selection may no longer name the
    // removed item afterwards.
    const std::string selected = toolbar()->selectedItemIdentifier();
    bool removedSelected = false;
    // Adding is harmless for an item already present. On removal the call stands left of ||, so an
    // earlier true flag does not skip the removal of a later item.
    const auto show = [&](std::string_view identifier, bool visible) {
        if (visible)
            addToolbarItemWithIdentifier(std::string(identifier));
        else
            removedSelected = removeIfPresent(std::string(identifier), selected) || removedSelected;
    };
    // Missing items are appended in the order of these calls, except the virtual background, which
    // is inserted next to video. Changing the order changes the toolbar.
    show(kFeedback, !isFeedbackOff());
    show(kRecord, !isRecordOff());
    const bool virtualBackground = isVideoVBEnable();
    // The background image is deselected before its tab goes away, as the user could not reach the
    // pane to do it afterwards.
    if (!virtualBackground)
        selectNoImageButton();
    show(kVirtualBackground, virtualBackground);
    // An account item added here does not outlast this method: resetToolbarItemVisiblePSO removes
    // it again a few lines below.
    show(kAccount, canAccessVelaWebservice());
    show(kNotifications, hasVelaIM() && !VMProductBuildMgr::isBuildForKWM());
    // Falls back to General when the selected tab was among those removed, so the window does not
    // keep showing a pane without a toolbar item.
    if (resetToolbarItemVisiblePSO(removedSelected))
        selectToolbarItemWithIdentifier(std::string(kGeneral));
    // Comes last because the width is summed from the items left in the toolbar.
    resetSettingWindowFrame();
}

void VMSettingWindowController::openToolbarItemPSO() { removeToolbarItemWithIdentifier(std::string(kAccount)); }

bool VMSettingWindowController::resetToolbarItemVisiblePSO(bool removedSelected)
{
    // The selection is read again because the account item may still be present and selected at
    // this point. If it was removed earlier, removeIfPresent gives false and the caller's flag
    // carries the result.
    const std::string selected = toolbar()->selectedItemIdentifier();
    return removeIfPresent(std::string(kAccount), selected) || removedSelected;
}

// Re-selecting the tab shown does nothing, except for "video", which runs the
// selection again (and, as the pane is the one shown, takes the short way of
// a switch between video and virtual background).
void VMSettingWindowController::selectToolbarItemWithIdentifier(const std::string& identifier)
{
    // Set before the early return and before the panes are swapped, because later steps ask the
    // toolbar whether video or virtual background is meant.
    toolbar()->setSelectedItemIdentifier(identifier);
    // A copy is needed: selectSettingViewWithIdentifier changes the member, and the code below
    // still compares with the pane that was shown before.
    const std::string shown = m_selectedSettingViewIdentifier;
    // The shown identifier names a pane, and virtual background shares the video pane. Going back
    // from it to video therefore looks like a re-selection, which is why kVideo is let through.
    if (!shown.empty() && shown == identifier && identifier != kVideo)
        return;
    if (shown == kGeneral)
        closeBlockedUsersSheet();
    m_videoVBColorButtonClicked = false;
    // No view is registered under kVirtualBackground, so the lookup has to be made with kVideo.
    const std::string pane = identifier == kVirtualBackground ? std::string(kVideo) : identifier;
    selectSettingViewWithIdentifier(&pane);
    // Going from video to virtual background gives shown and pane both kVideo, so only the
    // containers, title and size change. The device reset and the usage report are skipped.
    if (pane == kVideo && !shown.empty() && shown == pane) {
        window()->setTitle(VPBundleHelper::localizedString(
            toolbar()->selectedItemIdentifier() == kVirtualBackground ? "Virtual Background" : "Video"));
        // The images are loaded on the first visit only, and before the layout that places their
        // buttons.
        if (toolbar()->selectedItemIdentifier() == kVirtualBackground && !m_videoVBInited)
            initVideoVBImages();
        resetVideoViewContainer();
        resetVideoVBSuitColorTipViewVisible();
        relayoutVideoTab();
        // Must follow relayoutVideoTab, since the window height is taken from the pane's frame.
        updateTabSize();
        // Under the performance warning the camera stays off.
        previewVideo(!(m_virtualBackgroundTab && m_virtualBackgroundTab->isPerformanceWarningShown()));
        return;
    }
    // The pane's contents are updated before updateTabSize, as an update can change the pane's
    // height; updateVideoTab, for one, ends with a relayout.
    runSelectionUpdate(pane);
    updateTabSize();
    resetVideoVBSuitColorTipViewVisible();
    // Microphone and speaker work runs only while the audio pane shows: entering it resets the
    // devices and starts the selected microphone, and choosing another tab stops both tests.
    if (pane == kAudio) {
        resetAudioDevices();
        startSelectedRecordingMic();
    } else {
        stopTestingMicrophone();
        stopTestingSpeaker();
    }
    if (pane == kVideo) {
        resetVideoDevices();
        previewVideo(true);
    } else {
        // Choosing a tab outside the video pane switches the preview off, so the camera is not
        // kept running for a hidden view.
        previewVideo(false);
    }
    // The pane is logged, not the toolbar item, so coming from General to virtual background is
    // reported as kVideo.
    if (VPLogUICommandAdapter* log = VPPTAppInterfaceAdapter::sharedUICommandInstance())
        log->settingDlg(kSelectedTabReport, pane);
}

// The title and the update of the pane's tab.
void VMSettingWindowController::runSelectionUpdate(const std::string& pane)
{
    const SettingTab* tab = tabWithIdentifier(pane);
    // An identifier without a tab entry leaves the title and contents unchanged.
    if (!tab || pane == kVirtualBackground)
        return;
    // The pane alone cannot tell the two tabs apart, so the toolbar's selection decides the title
    // and whether the images are needed.
    const bool virtualBackground = pane == kVideo && toolbar()->selectedItemIdentifier() == kVirtualBackground;
    window()->setTitle(VPBundleHelper::localizedString(virtualBackground ? "Virtual Background" : tab->title));
    if (pane == kGeneral) {
        updateGeneralTab();
        // Giving the focus to the content view keeps any single control of the General pane from
        // holding it when the tab opens.
        window()->makeFirstResponder(window()->contentView());
    } else if (pane == kAudio) {
        updateAudioTab();
        closeAudioWizardIfNeeded();
    } else if (pane == kVideo) {
        if (virtualBackground && !m_videoVBInited)
            initVideoVBImages();
        updateVideoTab();
    } else if (pane == kFeedback) {
        updateFeedbackTab();
    } else if (pane == kRecord) {
        // The cloud-recording information is requested before the pane is refreshed.
        checkRecordCMRInfo();
        updateRecordTab();
    } else if (pane == kAccount) {
        updateAccountTab();
    } else if (pane == kStatistic) {
        updateStatisticTab();
    } else if (pane == kAccessibility) {
        updateAccessibilityTab();
    } else if (pane == kNotifications && m_notificationsView) {
        m_notificationsView->updateUI();
    }
}

// A null pointer means "show no pane": the current one is taken out and nothing replaces it. It is
// a pointer so that this differs from an unknown name.
void VMSettingWindowController::selectSettingViewWithIdentifier(const std::string* identifier)
{
    const std::string wanted = identifier ? *identifier : std::string();
    const bool nothingWanted = !identifier;
    if (!nothingWanted && wanted == m_selectedSettingViewIdentifier && !m_selectedSettingViewIdentifier.empty())
        return;
    if (nothingWanted && m_selectedSettingViewIdentifier.empty())
        return;
    // The old view is looked up by the stored identifier, so this has to happen before the
    // identifier is cleared.
    if (ui::ViewRef shown = getSettingViewWithIdentifier(m_selectedSettingViewIdentifier))
        shown->removeFromSuperview();
    m_selectedSettingViewIdentifier.clear();
    ui::ViewRef pane = getSettingViewWithIdentifier(wanted);
    // For an unknown identifier the old pane is already gone and the stored identifier stays
    // empty, so a later selection of that old pane works again.
    if (!pane)
        return;
    ui::WindowRef panel = window();
    const ui::Rect windowFrame = panel->frame();
    ui::Rect frame = pane->frame();
    frame.size.width = panel->contentView()->frame().size.width;
    // Puts the pane's top just below the title bar and toolbar. In a window 600 high, a pane of
    // 400 whose window frame would be 478 gets y = 600 - 478 = 122, and its top is at 522, which
    // is 78 below the window's top.
    frame.origin.y = windowFrame.size.height - panel->frameRectForContentRect(frame).size.height;
    panel->contentView()->addSubview(pane);
    pane->setFrame(frame);
    m_selectedSettingViewIdentifier = wanted;
}

std::string VMSettingWindowController::getSelectedSettingViewIdentifier() { return m_selectedSettingViewIdentifier; }

// The result is null before the outlets exist, for a name not in the table and for a pane whose
// outlet is not set; callers check for it.
ui::ViewRef VMSettingWindowController::getSettingViewWithIdentifier(std::string_view identifier) const
{
    if (!m_outlets)
        return nullptr;
    const SettingWindowOutlets& o = *m_outlets;
    const std::pair<std::string_view, ui::ViewRef> panes[] = {
        { kGeneral, o.generalView },     { kAudio, o.audioView },         { kVideo, o.videoView },
        { kFeedback, o.feedbackView },   { kRecord, o.recordView },       { kAccount, o.accountView },
        { kStatistic, o.statisticView }, { kAccessibility, o.accessibilityView },
        { kNotifications, o.notificationsView },
    };
    for (const auto& [name, view] : panes)
        if (name == identifier)
            return view;
    return nullptr;
}

// The window's top edge stays where it is while its height follows the pane.
void VMSettingWindowController::updateTabSize()
{
    ui::WindowRef panel = window();
    const ui::Rect frame = panel->frame();
    if (m_selectedSettingViewIdentifier == kStatistic) {
        const double height = (m_diagnosticMgr ? m_diagnosticMgr->getNeededWindowHeight() : 0) - 11;
        // The origin moves down by what the height grows. A window at y 200 and 450 high that
        // needs 500 has a delta of 50 and lands at y 150, so its top stays at 650.
        const double delta = height - frame.size.height;
        ui::Rect pane = panel->contentView()->frame();
        pane.origin.y -= delta;
        pane.size.height += delta;
        m_outlets->statisticView->setFrame(pane);
        panel->setFrame(ui::Rect(frame.origin.x, frame.origin.y - delta, frame.size.width, height), true, true);
        return;
    }
    ui::ViewRef pane = getSettingViewWithIdentifier(m_selectedSettingViewIdentifier);
    // With no pane selected a default rectangle is used, so the window's height comes from its
    // frame parts alone.
    const ui::Rect content = pane ? pane->frame() : ui::Rect();
    const double height = panel->frameRectForContentRect(content).size.height;
    // With y 100 and height 600, a new height of 500 gives y = 100 + 600 - 500 = 200; the top is
    // at 700 before and after.
    panel->setFrame(ui::Rect(frame.origin.x, frame.origin.y + frame.size.height - height, frame.size.width, height),
                    true, true);
}

// As wide as the toolbar's items or the notifications pane, at most 800.
void VMSettingWindowController::resetSettingWindowFrame()
{
    double itemsWidth = 5;
    for (const auto& item : toolbar()->items())
        itemsWidth += item->viewWidth();
    itemsWidth += 5;
    const double paneWidth = m_outlets->notificationsView ? m_outlets->notificationsView->frame().size.width : 0;
    // Items of 630 make 640 with the margins, so a notifications pane of 670 wins and the width is
    // 670. Items of 830 make 840 and are cut to 800.
    const double width = std::min(800.0, std::max(itemsWidth, paneWidth));
    ui::WindowRef panel = window();
    ui::Rect frame = panel->frame();
    frame.size.width = width;
    panel->setFrame(frame, true, false);
    // These layouts read the window's frame, so they must follow the setFrame above or they would
    // use the old width.
    layoutFeedBackView();
    layoutAccessibilityView();
    resetAudioTabControlsSizeToFit();
    relayoutNotificationTab();
    IQorVideoAPI* video = m_videoTab ? m_videoTab->getVideoApi() : nullptr;
    // The renderer is told of the size change only while the video tab itself is selected and the
    // video interface is available.
    if (toolbar()->selectedItemIdentifier() == kVideo && video)
        video->NotifyRenderSizeChanged(m_videoTab->previewHandle(), 2, 0, 0, 0);
}

void VMSettingWindowController::addToolbarItemWithIdentifier(const std::string& identifier)
{
    // Prevents duplicates, which lets resetToolbarItemVisible add items again on each run.
    if (identifier.empty() || toolbarItemIndexWithIdentifer(identifier) >= 0)
        return;
    const auto count = static_cast<int32_t>(toolbar()->items().size());
    int32_t index = count;
    if (identifier == kVirtualBackground)
        index = std::min(toolbarItemIndexWithIdentifer(kVideo) + 1, count);
    toolbar()->insertItemWithItemIdentifier(identifier, static_cast<size_t>(index));
}

bool VMSettingWindowController::removeToolbarItemWithIdentifier(const std::string& identifier)
{
    const int32_t index = toolbarItemIndexWithIdentifer(identifier);
    if (index < 0)
        return false;
    toolbar()->removeItemAtIndex(static_cast<size_t>(index));
    return true;
}

// Reads the outlets instead of calling toolbar(), so it gives -1 when there is no toolbar yet. Add
// and remove both take a negative index to mean "not there".
int32_t VMSettingWindowController::toolbarItemIndexWithIdentifer(std::string_view identifier) const
{
    if (!m_outlets || !m_outlets->toolbar)
        return -1;
    const auto& items = m_outlets->toolbar->items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->itemIdentifier() == identifier)
            return static_cast<int32_t>(i);
    return -1;
}

void VMSettingWindowController::adjustWindowPosition()
{
    ui::WindowRef panel = window();
    VPLoader* root = VPLoader::sharedInstance();
    if (!root)
        return;
    const ui::Rect initial = root->calcWindowInitialRect(panel);
    // Only the origin of the calculated rectangle is used; the size stays as updateTabSize and
    // resetSettingWindowFrame made it.
    panel->setFrameOrigin(initial.origin);
}

void VMSettingWindowController::updateCurrentTab()
{
    // An unloaded window gives an empty name that matches no tab, so the refresh does not load the
    // window. A selected virtual background, feedback, statistics or accessibility tab is not
    // refreshed here either.
    const std::string selected = isWindowLoaded() ? toolbar()->selectedItemIdentifier() : std::string();
    if (selected == kGeneral)
        updateGeneralTab();
    else if (selected == kAudio)
        updateAudioTab();
    else if (selected == kVideo)
        updateVideoTab();
    else if (selected == kRecord)
        updateRecordTab();
    else if (selected == kAccount)
        updateAccountTab();
    else if (selected == kNotifications)
        updateNotificationTab();
}
