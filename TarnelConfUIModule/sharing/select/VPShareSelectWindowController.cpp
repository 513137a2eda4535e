// The share-select window: showing it, its tabs, buttons and check boxes,
// closing it, and the grid's items.
#include "sharing/VPShareSelectWindowController.h"

#include <algorithm>

#include "VCommonUI/VMSegmentedControl.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/VMAudioMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/ShareSelectList.h"
#include "sharing/select/VMShareSelectWindow.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "ui/Window.h"

namespace {

ui::ControlState boxState(bool on) { return on ? ui::ControlState::On : ui::ControlState::Off; }

} // namespace

// The window is loaded here and not in the constructor because windowDidLoad hands out self<>() as
// delegate, action target and observer, and that needs a shared pointer that already owns the
// controller.
std::shared_ptr<VPShareSelectWindowController> VPShareSelectWindowController::create()
{
    std::shared_ptr<VPShareSelectWindowController> controller(new VPShareSelectWindowController());
    controller->window(); // loads the window, as the layout file would
    return controller;
}

// Queued captures are cancelled so the main queue does not keep work for a controller that is
// gone. They hold only weak references, so one that still ran would do nothing. The subscriptions
// cover the wait for the sound device.
VPShareSelectWindowController::~VPShareSelectWindowController()
{
    cancelCaptures();
    m_subscriptions.cancelAll();
}

std::shared_ptr<VMShareSelectWindow> VPShareSelectWindowController::shareSelectWindow() const
{
    // Testing isWindowLoaded first keeps a mere query from loading the window, which window()
    // would do. Callers must expect null, both before loading and when the window is of another
    // class.
    return isWindowLoaded() ? std::dynamic_pointer_cast<VMShareSelectWindow>(const_cast<VPShareSelectWindowController*>(this)->window())
                            : nullptr;
}

bool VPShareSelectWindowController::isWindowVisible() const
{
    auto window = shareSelectWindow();
    return window && window->isVisible();
}

bool VPShareSelectWindowController::isMultiShare() const
{
    auto hub = managers::shareMgr();
    return hub && hub->getShareSettingType() == shareselect::kShareSettingMulti;
}

// ---- Showing ----

void VPShareSelectWindowController::showSelections(int kind)
{
    if (auto alerts = managers::alertManager())
        alerts->closeSharingErrorAlert();
    // The order matters. This call stores the kind and the list, which the grid, the title and the
    // button text all read. The button text comes before updateShareButton, which builds the
    // accessibility text from it. The closing two calls are made even though a selection observer
    // exists, because an empty list selects nothing and the controls must still be brought up to
    // date.
    updateSelectModels(kind);
    reloadGrid();
    updateUI();
    updateCheckBox();
    updateTitle();
    updateOKButtonTitle();
    showWindow();
    selectCurrentOrFirst();
    updateShareButton();
    updateCheckBoxForSelect();
}

void VPShareSelectWindowController::reloadGrid()
{
    if (!m_collectionView)
        return;
    // With a data source the grid asks the controller for counts and items out of m_models.
    // Otherwise it is given the models as its content.
    if (m_dataSourceMode)
        m_collectionView->reloadData();
    else
        m_collectionView->setContent(std::vector<base::Value>(m_models.begin(), m_models.end()));
    // The grid grows with its rows so that its scroll view scrolls through all of them.
    const long columns = std::max(1L, static_cast<long>(m_collectionView->frame().size.width / kItemWidth));
    // Division rounded up, so a partly filled row counts: 7 models in 3 columns give (7 + 2) / 3 =
    // 3 rows. The lower bound of 1 on columns keeps a very narrow grid from dividing by zero.
    const long rows = (static_cast<long>(m_models.size()) + columns - 1) / columns;
    ui::Rect frame = m_collectionView->frame();
    if (auto scroll = m_collectionView->superview())
        frame.size.height = std::max(scroll->bounds().size.height, static_cast<double>(rows) * kItemHeight);
    m_collectionView->setFrame(frame);
}

void VPShareSelectWindowController::updateUI()
{
    auto window = shareSelectWindow();
    if (!window)
        return;
    if (auto* helper = VPConfHelper::sharedConfHelper())
        window->setFrameOrigin(helper->calcWindowInitialRect(window.get()).origin);
    // When several people may share at once, the explanatory text takes the place of both boxes,
    // and startShareOptions ignores their state in that case.
    const bool multi = isMultiShare();
    m_audioShareCheckBox->setHidden(multi);
    m_videoShareCheckBox->setHidden(multi);
    m_disableVideoShareTextField->setHidden(!multi);
    m_selectTypeButton->setHidden(!canShareAdvancedType());
}

void VPShareSelectWindowController::updateCheckBox()
{
    auto audio = managers::audioMgr();
    auto sending = managers::sharingSendingController();
    // The boxes start from the options in force now, and a manager that is absent reads as off.
    m_audioShareCheckBox->setState(boxState(audio && audio->isAudioShareEnabled()));
    m_videoShareCheckBox->setState(boxState(sending && sending->isVideoShareEnabled()));
    m_checkBoxContainer->setHidden(m_supportCenterShareType == shareselect::kSupportDesktop
                                   || m_supportCenterShareType == shareselect::kSupportApplication);
}

void VPShareSelectWindowController::updateTitle()
{
    const char* key = "Select a window or an application that you want to share";
    if (m_supportCenterShareType == shareselect::kSupportDesktop)
        key = "Select a desktop to share";
    else if (m_supportCenterShareType == shareselect::kSupportApplication)
        key = "Select an application to share";
    const std::string title = VPBundleHelper::localizedString(key);
    if (auto window = shareSelectWindow())
        window->setTitle(title);
    if (m_titleLabel)
        m_titleLabel->setStringValue(title);
}

void VPShareSelectWindowController::updateOKButtonTitle()
{
    const bool support = m_supportCenterShareType == shareselect::kSupportDesktop
        || m_supportCenterShareType == shareselect::kSupportApplication;
    // Sets the plain title that updateShareButton later combines with the selected name, so it has
    // to run first.
    m_screenShareButton->setTitle(VPBundleHelper::localizedString(support ? "Confirm" : "LN_Share_21795"));
}

// The item being shared now, else the first.
void VPShareSelectWindowController::selectCurrentOrFirst()
{
    // A negative index means that nothing in the list is being shared. With an empty list the
    // selection is left as it is.
    const long current = getCurrentShareItemIndex();
    if (current >= 0)
        m_collectionView->setSelectionIndexes(ui::IndexSet { current });
    else if (!m_models.empty())
        m_collectionView->setSelectionIndexes(ui::IndexSet { 0 });
}

// Reached through the observer that addSelectionObservers installs on the grid.
void VPShareSelectWindowController::selectionChanged()
{
    updateShareButton();
    updateCheckBoxForSelect();
}

void VPShareSelectWindowController::hideSelections()
{
    if (!isWindowLoaded())
        return;
    // With the selection cleared, selectedModel returns null until the next showing picks an item
    // again.
    if (m_collectionView)
        m_collectionView->setSelectionIndexes({});
    close();
}

void VPShareSelectWindowController::close()
{
    if (auto castrel = managers::castrelMgr())
        castrel->closeWindow();
    if (auto window = shareSelectWindow())
        window->close();
}

// ---- Tabs, buttons and boxes ----

void VPShareSelectWindowController::selectTypeButtonClick()
{
    const bool advanced = m_selectTypeButton && m_selectTypeButton->selectedSegment() == 1;
    // A click on the tab already chosen stops here, so the list is not rebuilt and the user's
    // selection survives.
    if (advanced == m_shareAdvacedType)
        return;
    m_shareAdvacedType = advanced;
    // While choosing for remote support the tab is only remembered. The next updateSelectModels
    // reads it.
    if (m_supportCenterShareType != shareselect::kSupportNone)
        return;
    updateSelectModels(shareselect::kSupportNone);
    reloadGrid();
    selectCurrentOrFirst();
    updateShareButton();
    updateCheckBoxForSelect();
}

void VPShareSelectWindowController::updateShareButton()
{
    if (!m_screenShareButton)
        return;
    auto model = selectedModel();
    const std::string title = m_screenShareButton->title();
    // A model of type ShareTypeNone can be selected but not shared, so it disables the button just
    // as an empty selection does.
    const bool enabled = model && model->sharingType() != ShareTypeNone;
    m_screenShareButton->setEnabled(enabled);
    // With the title "Confirm" and a model named "Notes" the description becomes "Confirm -
    // Notes". A disabled button is described by its title alone.
    m_screenShareButton->setAccessibilityDescription(enabled ? fillPlaceholders("%@ - %@", { title, model->name() }) : title);
}

void VPShareSelectWindowController::updateCheckBoxForSelect()
{
    auto model = selectedModel();
    // A sound-only source starts without reading the boxes, so they are disabled for it. With no
    // selection they stay enabled.
    const bool enabled = !model || model->sharingType() != ShareTypeSoundOnly;
    m_audioShareCheckBox->setEnabled(enabled);
    m_videoShareCheckBox->setEnabled(enabled);
}

void VPShareSelectWindowController::onVideoShareCheckBoxClicked()
{
    // Choosing the video option also turns computer sound on. Clearing it leaves the sound box as
    // it was.
    if (m_videoShareCheckBox->state() == ui::ControlState::On)
        m_audioShareCheckBox->setState(ui::ControlState::On);
}

void VPShareSelectWindowController::onStandardCloseButtonClicked()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // For a direct-share client that is not sending yet, closing this window means leaving the
    // meeting, and no confirmation is asked. In other cases only the window goes, and the user set
    // to receive control automatically is reset to 0.
    if (helper && helper->isDirectShareClient() && !helper->isSendingSharing()) {
        close();
        if (auto* loader = VPConfUILoader::sharedInstance())
            loader->leaveConfWithoutConfirm();
        return;
    }
    if (auto hub = managers::shareMgr())
        hub->setAutoShareControllerId(0);
    close();
}

// ---- Window delegate ----

void VPShareSelectWindowController::windowWillClose(ui::Window&)
{
    // The kind lasts for one showing only. Code that depends on it, such as startSelected, must
    // therefore run before the window is closed.
    m_supportCenterShareType = shareselect::kSupportNone;
    cancelCaptures();
}

bool VPShareSelectWindowController::windowShouldClose(ui::Window&)
{
    // Tells the UI manager that choosing was given up. The answer is true in either case, so
    // closing is not held back.
    if (auto ui = managers::uiMgr())
        ui->cancelSelectingSharing();
    return true;
}

// ---- Grid data source ----

long VPShareSelectWindowController::collectionViewNumberOfItemsInSection(ui::CollectionView&, long)
{
    return static_cast<long>(m_models.size());
}

ui::CollectionViewItemRef VPShareSelectWindowController::collectionViewItemForRepresentedObjectAtIndexPath(ui::CollectionView& view,
                                                                                                          const ui::IndexPath& path)
{
    auto item = std::dynamic_pointer_cast<VPShareSelectCollectionViewItem>(
        view.makeItemWithIdentifier(VPShareSelectCollectionViewItem::kIdentifier, path));
    // When the grid offers no item of the expected class a new one is made, and it gets the
    // identifier so that it matches the registered kind.
    if (!item) {
        item = VPShareSelectCollectionViewItem::create();
        item->setIdentifier(VPShareSelectCollectionViewItem::kIdentifier);
    }
    const auto index = static_cast<size_t>(path.item);
    // A path beyond the list binds a null model instead of reading past the end. A negative item
    // number becomes a huge size_t and takes the same way.
    item->bindModel(index < m_models.size() ? m_models[index] : nullptr, m_collectionView, false);
    return item;
}

// ---- Clean-up ----

void VPShareSelectWindowController::cleanUp()
{
    // Observers go first, so that emptying the grid below cannot call selectionChanged during the
    // teardown. Captures are cancelled before the models are cleaned, so none of them puts a new
    // image into a model already cleaned up.
    removeSelectionObservers();
    if (auto window = shareSelectWindow())
        window->close();
    cancelCaptures();
    detachControls();
    for (const auto& model : m_models)
        if (model)
            model->cleanUp();
    m_models.clear();
    if (m_collectionView)
        m_collectionView->cleanUp();
    m_subscriptions.cancelAll();
}
