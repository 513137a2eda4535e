// The meeting touch bar's share button: stop the user's share, refuse by the
// share rules, or share a screen (at once with one, chosen by name with several).
#include "toolbar/VPConfMainTouchBar.h"

#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/PopoverTouchBarItem.h"
#include "VCommonUI/VMCaptureHelper.h"
#include "VCommonUI/VPBundleHelper.h"

namespace {

// Share setting types of the share manager.
constexpr int32_t kTouchBarShareOneAtATime = 0;
// Under this setting an attendee who is not already sending gets the share-locked alert; hosts,
// co-hosts and a user whose share is running pass the lock tests.
constexpr int32_t kTouchBarShareHostOnly = 1;
// While another share is being received, this setting gives an attendee the same stop-other-share
// alert as a host.
constexpr int32_t kTouchBarShareAnyoneTakesOver = 2;
// The one setting that lets a click on the share button go on while another share is being
// received.
constexpr int32_t kTouchBarShareSeveralAtOnce = 3;
// Sharing types of share-select models.
constexpr int32_t kTouchBarSharingTypeWindow = 1;
// getScreensModelList() stamps this type on its models, and startScreenShare() hands it on with
// the window and display IDs.
constexpr int32_t kTouchBarSharingTypeScreen = 2;

bool isHostOrCoHost(const toolbar_state::LocalUser& me) { return me.host || me.coHost; }

// Kinds of share that have no window or display of their own.
bool isSourcelessSharingType(int32_t type) { return type == 3 || type == 4 || type == 5 || type == 7 || type == 8; }

} // namespace

// Runs the tests in a fixed order: the host-only lock, a share being received, then the user's own
// running share. A click that gets past all three reaches offerScreens(). Missing managers,
// disabled screen sharing or no local user end it without an alert.
void VPConfMainTouchBar::onShareButtonClicked(ui::Control& sender)
{
    auto share = managers::shareMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto me = toolbar_state::readLocalUser();
    if (!share || !helper || share->isScreenShareDisabled() || !me.exists)
        return;
    const int32_t type = share->getShareSettingType();
    const bool sending = helper->isSendingSharing();
    // The `!sending` part matters: without it, an attendee whose share is running when the setting
    // becomes host-only could no longer stop it with this button.
    if (!isHostOrCoHost(me) && !sending && type == kTouchBarShareHostOnly) {
        share->closeSelectShareWindow();
        if (auto alerts = managers::alertManager())
            alerts->showShareLockedAlert();
        return;
    }
    if (helper->isReceivingSharing() && type != kTouchBarShareSeveralAtOnce) {
        refuseShareWhileReceiving(type, isHostOrCoHost(me));
        return;
    }
    // The same button works as a toggle: with a share running, the click stops it and offers no
    // screens.
    if (sending) {
        share->stopShare();
        updateShareScreenItem();
        return;
    }
    offerScreens(sender);
}

// Picks the alert by setting and role. With setting 0 (one at a time), a host or co-host is told
// to stop the other share, while an attendee is told that a share is in progress. For an attendee,
// a setting outside 0 to 2 shows nothing.
void VPConfMainTouchBar::refuseShareWhileReceiving(int32_t settingType, bool hostOrCoHost) const
{
    auto alerts = managers::alertManager();
    if (!alerts)
        return;
    if (settingType == kTouchBarShareAnyoneTakesOver || hostOrCoHost)
        alerts->showStopOtherShareAlert();
    else if (settingType == kTouchBarShareHostOnly)
        alerts->showShareLockedAlert();
    else if (settingType == kTouchBarShareOneAtATime)
        alerts->showShareInProgressAlert4Attendee();
}

// One screen is selected and shared at once. With several, the popover is filled with one button
// per screen and the share waits for onScreenShare(). With no screen, or no popover belonging to
// the sender, nothing happens.
void VPConfMainTouchBar::offerScreens(ui::Control& sender)
{
    auto models = getScreensModelList();
    if (models.size() == 1) {
        setSelectedModel(models.front());
        shareSelectedScreen();
        return;
    }
    auto popover = sharePopoverShownFrom(sender);
    if (models.empty() || !popover || !popover->popoverTouchBar())
        return;
    std::vector<std::string> names;
    std::vector<std::shared_ptr<ui::TouchBarItem>> buttons;
    for (size_t index = 0; index < models.size(); ++index) {
        auto button = ui::Button::buttonWithTitle(models[index]->name());
        // The tag carries the screen's position in the list, which is how onScreenShare() finds
        // the model again. Both methods must therefore build the list in the same order.
        button->setTag(static_cast<long>(index));
        ui::bindAction(button, self<VPConfMainTouchBar>(), &VPConfMainTouchBar::onScreenShare, "onScreenShare:");
        // The item's identifier is the screen's name, and the same string goes into `names`, so
        // the bar's identifiers match its template items.
        auto item = ui::CustomTouchBarItem::create(models[index]->name());
        item->setView(button);
        names.push_back(models[index]->name());
        buttons.push_back(item);
    }
    auto bar = popover->popoverTouchBar();
    bar->setDefaultItemIdentifiers(names);
    bar->setTemplateItems(buttons);
    popover->showPopover(std::static_pointer_cast<ui::View>(sender.shared_from_this()));
}

// The share item (of this bar or of the modal bar) whose button was pressed.
std::shared_ptr<ui::PopoverTouchBarItem> VPConfMainTouchBar::sharePopoverShownFrom(const ui::Control& sender)
{
    // The two bars have their own share items, so the sender is compared by address with each
    // item's collapsed button. The popover then opens from the bar that was pressed.
    for (auto* bar : bothBars()) {
        auto item = std::dynamic_pointer_cast<ui::PopoverTouchBarItem>(bar->itemForIdentifier(kTouchBarItemCofShareScreen));
        if (item && item->collapsedRepresentation().get() == &sender)
            return item;
    }
    return nullptr;
}

void VPConfMainTouchBar::onScreenShare(ui::Control& sender)
{
    // Dismisses the popover on both bars, so there is no need to work out which one the press came
    // from.
    for (auto* bar : bothBars())
        if (auto item = std::dynamic_pointer_cast<ui::PopoverTouchBarItem>(bar->itemForIdentifier(kTouchBarItemCofShareScreen)))
            item->dismissPopover(nullptr);
    auto models = getScreensModelList();
    if (models.empty())
        return;
    // The list is built afresh and may differ from the one the buttons were made from. With two
    // screens left, tag 1 takes the second, while tag 2 or a negative tag falls back to the first.
    const long tag = sender.tag();
    setSelectedModel(tag < 0 || tag >= static_cast<long>(models.size()) ? models.front() : models[static_cast<size_t>(tag)]);
    shareSelectedScreen();
}

// Works on m_selectedModel, so the caller must set the selection first.
void VPConfMainTouchBar::shareSelectedScreen()
{
    if (checkCanSendShare())
        prepareScreenShare();
}

// Captures that give no model are skipped, so an index into the result counts models and not
// captures.
std::vector<std::shared_ptr<VPShareSelectWindowModel>> VPConfMainTouchBar::getScreensModelList() const
{
    std::vector<std::shared_ptr<VPShareSelectWindowModel>> models;
    for (const auto& capture : VMCaptureHelper::getScreenShots()) {
        if (auto model = VPShareSelectWindowModel::modelWithCaptureModel(capture)) {
            model->setSharingType(kTouchBarSharingTypeScreen);
            models.push_back(model);
        }
    }
    return models;
}

// Decides whether the selected screen may be shared and shows the matching alert on most refusals.
// A missing local user or helper refuses without one.
bool VPConfMainTouchBar::checkCanSendShare()
{
    const auto me = toolbar_state::readLocalUser();
    auto share = managers::shareMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto alerts = managers::alertManager();
    if (!me.exists || !helper)
        return false;
    // Without a share manager the setting counts as one at a time, so the host-only lock does not
    // apply.
    const int32_t type = share ? share->getShareSettingType() : kTouchBarShareOneAtATime;
    if (!isHostOrCoHost(me) && !helper->isSendingSharing() && type == kTouchBarShareHostOnly) {
        if (alerts)
            alerts->showShareLockedAlert();
        return false;
    }
    // The tests for a share being received apply only when the UI manager starts shares directly;
    // otherwise passing the lock test is enough.
    auto uiMgr = managers::uiMgr();
    if (!uiMgr || !uiMgr->shouldStartShareDirectly())
        return true;
    const bool receiving = helper->isReceivingSharing();
    if (isHostOrCoHost(me) && receiving) {
        if (alerts)
            alerts->showStopOtherShareAlert();
        return false;
    }
    if (isHostOrCoHost(me) || !receiving)
        return true;
    if (alerts)
        alerts->showShareInProgressAlert4Attendee();
    return false;
}

// Repeats the host-only test just before the start, with the user's role and the setting read
// anew. A host passes before the setting is looked at.
bool VPConfMainTouchBar::canStartShare()
{
    const auto me = toolbar_state::readLocalUser();
    if (me.host)
        return true;
    auto share = managers::shareMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    const int32_t type = share ? share->getShareSettingType() : kTouchBarShareOneAtATime;
    if (type != kTouchBarShareHostOnly || me.coHost || (helper && helper->isSendingSharing()))
        return true;
    if (auto alerts = managers::alertManager())
        alerts->showShareLockedAlert();
    return false;
}

void VPConfMainTouchBar::prepareScreenShare()
{
    if (!canStartShare())
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    const auto& model = m_selectedModel;
    // Window and screen shares need a source to capture, so the ID test below is limited to these
    // two types.
    const bool typeWithSource = model && (model->sharingType() == kTouchBarSharingTypeWindow || model->sharingType() == kTouchBarSharingTypeScreen);
    // Either ID is enough. A model with display ID 5 passes whatever its window ID, while display
    // ID 0 with an invalid window ID ends in the alert.
    if (typeWithSource && helper && !helper->isValidWindowID(model->windowID()) && model->displayID() == 0) {
        if (auto alerts = managers::alertManager())
            alerts->showNormalAlertWithString(VPBundleHelper::localizedString("Screen sharing has failed to start. Please try again later."));
        return;
    }
    // When a visible meeting window is in full screen and isEnabledShareVelaWindows() is false,
    // this call toggles full screen and returns without starting the share.
    auto window = confWindow();
    if (window && window->isVisible() && window->isFullScreen() && helper && !helper->isEnabledShareVelaWindows()) {
        if (auto main = managers::mainUIMgr())
            main->toggleFullScreen();
        return;
    }
    startScreenShare();
}

void VPConfMainTouchBar::startScreenShare()
{
    auto sending = managers::sharingSendingController();
    if (!sending)
        return;
    // Runs before the selection is examined, so video sharing is switched off even if no new share
    // follows.
    sending->enableVideoShare(false, false);
    // Choosing what is already being shared changes nothing, so the running share is not
    // restarted.
    if (!m_selectedModel || isSharingObject(m_selectedModel))
        return;
    sending->startShareWithWindowID(m_selectedModel->windowID(), m_selectedModel->displayID(), m_selectedModel->sharingType(), true);
    if (auto fit = managers::getFitMgr())
        fit->updateUI();
}

// Tells whether the running share is the one the model describes. It is false when the user sends
// nothing.
bool VPConfMainTouchBar::isSharingObject(const std::shared_ptr<VPShareSelectWindowModel>& model) const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto sending = managers::sharingSendingController();
    if (!model || !helper || !helper->isSendingSharing() || !sending)
        return false;
    const uint32_t windowId = sending->sharedWindowId();
    const uint32_t displayId = sending->sharedDisplayId();
    const int32_t type = sending->sharingType();
    // Two zero IDs normally mean that no source is set. The sourceless types are exempt because
    // zero IDs are normal for them.
    if (windowId == 0 && displayId == 0 && !isSourcelessSharingType(type))
        return false;
    // The type is compared as well as the IDs, so equal IDs alone do not make two shares the same.
    return windowId == model->windowID() && displayId == model->displayID() && type == model->sharingType();
}
