/*
 * Connects a share source's model with the view that shows it in the grid. bindModel stores the
 * model as the represented object, links the view to its item, grid, picture and name field, and
 * then fills in what is shown. Selection changes pass from the item to the view and on to the
 * window controller, whose share button depends on them. Clicks come in from the view and go out
 * to the grid. In data-source mode the item also answers accessibility requests itself.
 */
#include "sharing/select/VPShareSelectCollectionViewItem.h"

#include <algorithm>
#include <array>

#include "VCommonUI/VMSpeecher.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectView.h"
#include "ui/Event.h"
#include "ui/ImageView.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {

// Systems whose framework is at most this old speak a newly selected item themselves.
constexpr double kSpeakSelectionFrameworkVersion = 1404;
// The picture spans y 36 to 146 and the name y 10 to 30 within the height of 160, both inset by 10
// on the left and right.
const ui::Rect kItemFrame(0, 0, 240, 160);
const ui::Rect kImageFrame(10, 36, 220, 110);
const ui::Rect kNameFrame(10, 10, 220, 20);

// The fixed sources that can be chosen besides screens and windows.
constexpr std::array<int32_t, 6> kValidFixedTypes { ShareTypeAirPlay, ShareTypeCable, ShareTypeWhiteboard,
                                                    ShareTypeCamera,  ShareTypeFrame, ShareTypeSoundOnly };

// The base class is given this function to make the item's view. The tags set here are how
// bindModel finds the two parts again, so they must stay in step with its lookups.
ui::ViewRef makeItemView()
{
    auto view = VPShareSelectView::create(kItemFrame);
    auto image = ui::ImageView::create(kImageFrame);
    image->setTag(VPShareSelectCollectionViewItem::kImageViewTag);
    view->addSubview(image);
    auto name = ui::TextField::labelWithString("");
    name->setFrame(kNameFrame);
    name->setAlignment(ui::TextAlignment::Center);
    name->setTag(VPShareSelectCollectionViewItem::kNameFieldTag);
    view->addSubview(name);
    return view;
}

// A screen or window is known by a nonzero number; other sources must be in the fixed list. The
// blank filler has neither, so its view ignores the pointer.
bool isValidModel(const VPShareSelectWindowModel& model)
{
    return model.displayID() != 0 || model.windowID() != 0
        || std::ranges::find(kValidFixedTypes, model.sharingType()) != kValidFixedTypes.end();
}

// Takes components from 0 to 255 and scales them to the 0 to 1 the colour call expects: 51 becomes
// 0.2.
ui::ColorRef itemTitleColor(double r, double g, double b) { return ui::Color::colorWithDeviceRed(r / 255, g / 255, b / 255, 1); }

// A view not yet bound to a grid, or whose grid is gone, counts as not in data-source mode.
bool inDataSourceMode(const VPShareSelectView& view)
{
    auto grid = view.collectionView();
    return grid && grid->isDataSourceMode();
}

} // namespace

std::shared_ptr<VPShareSelectCollectionViewItem> VPShareSelectCollectionViewItem::create()
{
    return std::shared_ptr<VPShareSelectCollectionViewItem>(new VPShareSelectCollectionViewItem());
}

VPShareSelectCollectionViewItem::VPShareSelectCollectionViewItem()
    : ui::CollectionViewItem(makeItemView)
{
}

std::shared_ptr<VPShareSelectWindowModel> VPShareSelectCollectionViewItem::model() const
{
    return representedObject().objectAs<VPShareSelectWindowModel>();
}

std::shared_ptr<VPShareSelectView> VPShareSelectCollectionViewItem::shareView() const
{
    return std::dynamic_pointer_cast<VPShareSelectView>(view());
}

void VPShareSelectCollectionViewItem::bindModel(const std::shared_ptr<VPShareSelectWindowModel>& model,
                                                const std::shared_ptr<VPShareSelectCollectionView>& grid, bool legacyMode)
{
    // Stored before the null check, so that model() follows the new binding even when it is null.
    setRepresentedObject(base::Value(std::static_pointer_cast<base::Object>(model)));
    auto shareView = this->shareView();
    if (shareView) {
        shareView->setCollectionViewItem(self<VPShareSelectCollectionViewItem>());
        shareView->setCollectionView(grid);
        shareView->setImageView(std::dynamic_pointer_cast<ui::ImageView>(shareView->viewWithTag(kImageViewTag)));
        shareView->setNameField(std::dynamic_pointer_cast<ui::TextField>(shareView->viewWithTag(kNameFieldTag)));
    }
    if (!model)
        return;
    if (shareView) {
        shareView->setNormalTitleColor(model->displayID() != 0 ? itemTitleColor(65, 137, 15) : itemTitleColor(51, 51, 51));
        shareView->setIsValid(isValidModel(*model));
        // The view's own accessibility text uses this type. In data-source mode the item supplies
        // the text from its m_sharingType, which is set below in both modes.
        if (legacyMode)
            shareView->setSharingType(model->sharingType());
        if (auto name = shareView->nameField())
            name->setStringValue(model->name());
    }
    setSharingType(model->sharingType());
    // Must come after the represented object and the image view are set, since it reads both.
    refreshImage();
}

void VPShareSelectCollectionViewItem::refreshImage()
{
    auto shareView = this->shareView();
    auto image = shareView ? shareView->imageView() : nullptr;
    if (auto source = model(); image && source)
        image->setImage(source->image());
}

void VPShareSelectCollectionViewItem::setSelected(bool selected)
{
    // Read before the base call changes the state; afterwards a new selection could not be told
    // from a repeated one, and the item would be spoken again.
    const bool newlySelected = selected && !isSelected();
    ui::CollectionViewItem::setSelected(selected);
    auto shareView = this->shareView();
    if (shareView) {
        shareView->setSelected(selected);
        shareView->setNeedsDisplay(true);
    }
    // The controller is reached through the window, so an item whose view is in no window changes
    // its look without touching the share button.
    auto window = shareView ? shareView->window() : nullptr;
    if (auto controller = window ? std::dynamic_pointer_cast<VPShareSelectWindowController>(window->windowController()) : nullptr)
        controller->updateShareButton();
    auto source = model();
    if (newlySelected && source && ui::SystemInfo::shared()->appKitVersionNumber() <= kSpeakSelectionFrameworkVersion)
        VMSpeecher::speakString(combineAXTitle(source->name()));
}

void VPShareSelectCollectionViewItem::mouseDown(const ui::Event& event)
{
    auto shareView = this->shareView();
    auto grid = shareView ? shareView->collectionView() : nullptr;
    if (!grid)
        return;
    // Only a count of exactly 2 starts the share; a third quick click goes to the grid as an
    // ordinary one.
    if (event.clickCount() == 2)
        grid->doubleClickView();
    else
        grid->mouseDown(event);
}

std::string VPShareSelectCollectionViewItem::combineAXTitle(const std::string& title) const
{
    auto source = model();
    // Uses the item's own sharing type and the model's help text; without a model the help text is
    // empty.
    return VPShareSelectView::combineAXTitle(title, m_sharingType, source ? source->toolTip() : std::string());
}

std::string VPShareSelectCollectionViewItem::accessibilityRole() const
{
    auto shareView = this->shareView();
    // The empty string outside data-source mode means the item offers no role of its own; the view
    // has one as well.
    return shareView && inDataSourceMode(*shareView) ? "AXButton" : std::string();
}

std::string VPShareSelectCollectionViewItem::accessibilityDescription() const
{
    auto shareView = this->shareView();
    if (!shareView || !inDataSourceMode(*shareView))
        return {};
    auto name = shareView->nameField();
    return combineAXTitle(name ? name->stringValue() : std::string());
}

bool VPShareSelectCollectionViewItem::accessibilityPerformPress()
{
    auto shareView = this->shareView();
    if (!shareView || !inDataSourceMode(*shareView))
        return false;
    // A press takes the same path as a double click, so both start the share through the grid's
    // controller.
    auto grid = shareView->collectionView();
    if (grid)
        grid->doubleClickView();
    return grid != nullptr;
}

// Clears the view's links only; the item keeps its represented object.
void VPShareSelectCollectionViewItem::cleanUp()
{
    if (auto shareView = this->shareView())
        shareView->cleanUp();
}
