/*
 * Draws one share source in the grid and handles the pointer over it. The view holds its grid,
 * item, picture and name field weakly and reads the model through the item, so a missing item
 * simply means no help text. Hovering is coordinated through the grid, which remembers the one
 * hovered view, and the help popover is shared by all the views. Clicks are passed to the item,
 * which either starts the share or lets the grid select. Selection and hover show only at the next
 * redraw, so a change must be followed by setNeedsDisplay.
 */
#include "sharing/select/VPShareSelectView.h"

#include "VCommonUI/VMPopoverContent.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "sharing/VPShareSelectWindowModel.h"
#include "sharing/select/VPShareSelectCollectionView.h"
#include "sharing/select/VPShareSelectCollectionViewItem.h"
#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/SystemInfo.h"

namespace {

// Systems whose framework is older than this take a double click on the help icon as a double click on the item.
constexpr double kHelpDoubleClickFrameworkVersion = 1343;
constexpr double kHelpMaxTextWidth = 240;
constexpr double kHelpMargin = 10;

// The one help popover of all items, and the flag that keeps a second
// opening out while one is being opened.
struct HelpPopoverState {
    ui::PopoverRef popover;
    bool opening { false };
};

// The static lives inside the function, so the state is set up at the first call and every view
// then gets the same one.
HelpPopoverState* helpState()
{
    static base::Singleton<HelpPopoverState> instance([] { return std::make_shared<HelpPopoverState>(); });
    return instance.get();
}

ui::ColorRef frameColor(double r, double g, double b) { return ui::Color::colorWithDeviceRed(r / 255, g / 255, b / 255, 1); }

// Moves each edge out by the amount, so width and height grow by twice as much: a side of 16 grown
// by 8 becomes 32.
ui::Rect grownRect(const ui::Rect& rect, double by)
{
    return ui::Rect(rect.origin.x - by, rect.origin.y - by, rect.size.width + 2 * by, rect.size.height + 2 * by);
}

} // namespace

std::shared_ptr<VPShareSelectView> VPShareSelectView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPShareSelectView>(new VPShareSelectView(frame));
}

std::string VPShareSelectView::combineAXTitle(const std::string& title, int32_t sharingType, const std::string& toolTip)
{
    // The type decides first: a window or screen gets its fixed phrase even when it has help text.
    // With no detail the title stands alone, without a trailing comma.
    std::string detail;
    if (sharingType == ShareTypeWindow)
        detail = VPBundleHelper::localizedString("share application window");
    else if (sharingType == ShareTypeScreen)
        detail = VPBundleHelper::localizedString("share entire screen");
    else if (!toolTip.empty())
        detail = toolTip;
    return detail.empty() ? title : fillPlaceholders("%@, %@", { title, detail });
}

ui::PopoverRef VPShareSelectView::sharedHelpPopover()
{
    auto* state = helpState();
    // The state may still hold a popover the user has closed, so being present is not enough; it
    // must also be shown.
    return state && state->popover && state->popover->isShown() ? state->popover : nullptr;
}

std::shared_ptr<VPShareSelectWindowModel> VPShareSelectView::model() const
{
    auto item = collectionViewItem();
    return item ? item->model() : nullptr;
}

// The grid of the share-select window, found through the sharing hub.
std::shared_ptr<VPShareSelectCollectionView> VPShareSelectView::gridOfSelectWindow() const
{
    auto hub = managers::shareMgr();
    auto controller = hub ? hub->selectShareMgr() : nullptr;
    return controller ? controller->shareSelectionView() : nullptr;
}

ui::ViewRef VPShareSelectView::hitTest(ui::Point pointInSuperview)
{
    // Whatever part was hit, the view names itself as the target; a point outside still gives
    // null.
    return VMTrackingView::hitTest(pointInSuperview) ? self<VPShareSelectView>() : nullptr;
}

// Only a valid view becomes hovered (the blank filler stays as it is).
void VPShareSelectView::mouseEntered(const ui::Event&)
{
    if (!m_isValid)
        return;
    setHovered(true);
    setNeedsDisplay(true);
}

void VPShareSelectView::setHovered(bool hovered)
{
    // The base state changes even for an invalid view; only the bookkeeping in the grid is kept to
    // valid ones.
    VMTrackingView::setHovered(hovered);
    if (!m_isValid)
        return;
    auto grid = gridOfSelectWindow();
    if (!grid)
        return;
    auto me = self<VPShareSelectView>();
    auto last = grid->lastHoveredView();
    if (hovered) {
        if (last && last != me) {
            // This call enters the same method on the old view, which clears the grid's record of
            // it. The new view must therefore be recorded afterwards, or the record would end up
            // empty.
            last->setHovered(false);
            last->setNeedsDisplay(true);
        }
        grid->setLastHoveredView(me);
    } else if (last == me) {
        grid->setLastHoveredView(nullptr);
    }
}

void VPShareSelectView::mouseDown(const ui::Event& event)
{
    if (!m_isValid)
        return;
    const ui::Point point = convertPointFromView(event.locationInWindow(), nullptr);
    if (ui::rectContainsPoint(grownRect(rectForHelp(), kHelpClickSlack), point)) {
        // The first click on the icon opens the help and then carries on below, so it also reaches
        // the item as a click. Further clicks of the same series stop here and do not start a
        // share.
        if (event.clickCount() > 1)
            return;
        showHelpTip();
    }
    if (ui::SystemInfo::shared()->appKitVersionNumber() < kHelpDoubleClickFrameworkVersion && event.clickCount() == 2) {
        if (auto grid = collectionView())
            grid->doubleClickView();
        return;
    }
    // The item tells a double click from a single one; without an item the base class handles the
    // event.
    if (auto item = collectionViewItem())
        item->mouseDown(event);
    else
        VMTrackingView::mouseDown(event);
}

ui::Rect VPShareSelectView::rectForHelp() const
{
    auto source = model();
    if (!source || source->toolTip().empty())
        return {};
    // An empty rectangle stands for "no help", and drawRect tests its width. In bounds 240 wide
    // starting at 0 the icon lies at x 214, y 8, and is 16 on each side.
    return ui::Rect(bounds().maxX() - kHelpRightInset, kHelpBottom, kHelpSize, kHelpSize);
}

void VPShareSelectView::showHelpTip()
{
    auto* state = helpState();
    if (!state || state->opening)
        return;
    // Set before the old popover is closed and cleared only after the new one is shown, so a call
    // arriving in between returns at once.
    state->opening = true;
    if (state->popover && state->popover->isShown())
        state->popover->close();
    // Dropped even if the source has no help text, so the old popover is not kept as the current
    // one.
    state->popover = nullptr;
    auto source = model();
    if (source && !source->toolTip().empty()) {
        state->popover = VMPopoverContent::initWithContent(source->toolTip(), ui::TextAlignment::Left, kHelpMargin, kHelpMargin,
                                                           kHelpMaxTextWidth);
        state->popover->showRelativeToRect(rectForHelp(), self<VPShareSelectView>(), ui::RectEdge::MinY);
    }
    state->opening = false;
}

ui::ColorRef VPShareSelectView::titleColor() const
{
    if (m_selected)
        return m_selectedTitleColor ? m_selectedTitleColor : ui::Color::whiteColor();
    // The fallback white of 0.2 equals 51 / 255, the same grey the item sets for sources that are
    // not screens.
    return m_normalTitleColor ? m_normalTitleColor : ui::Color::colorWithDeviceWhite(0.2, 1);
}

void VPShareSelectView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Centres the frame in the bounds: in a view of 240 by 160 the box starts at 5, 5 and measures
    // 230 by 150.
    const ui::Rect box(bounds().midX() - kFrameWidth / 2, bounds().minY() + (bounds().size.height - kFrameHeight) / 2, kFrameWidth,
                       kFrameHeight);
    auto path = ui::BezierPath::bezierPathWithRoundedRect(box, 4, 4);
    // Selection wins over hover: a selected item is filled, a hovered one only outlined, and a
    // plain one gets a thin outline if it is valid.
    if (m_selected) {
        context->setFillColor(frameColor(75, 175, 10));
        context->fillPath(*path);
    } else if (hovered()) {
        path->setLineWidth(2);
        context->setStrokeColor(frameColor(75, 175, 10));
        context->strokePath(*path);
    } else {
        context->setFillColor(ui::Color::clearColor());
        context->fillRect(bounds());
        if (m_isValid) {
            path->setLineWidth(1);
            context->setStrokeColor(frameColor(237, 237, 244));
            context->strokePath(*path);
        }
    }
    // The name's colour is set while drawing, so it changes together with the frame and needs no
    // separate update on selection.
    if (auto field = nameField())
        field->setTextColor(titleColor());
    const ui::Rect help = rectForHelp();
    if (help.size.width > 0)
        context->drawImage(ui::Image::imageNamed(m_selected ? "share_help_select" : "share_help_normal"), help);
}

std::string VPShareSelectView::accessibilityRole() const { return "AXButton"; }

std::string VPShareSelectView::accessibilityDescription() const
{
    auto field = nameField();
    auto source = model();
    return combineAXTitle(field ? field->stringValue() : std::string(), m_sharingType, source ? source->toolTip() : std::string());
}

bool VPShareSelectView::accessibilityPerformPress()
{
    auto grid = collectionView();
    if (!grid)
        return false;
    grid->doubleClickView();
    return true;
}

// Afterwards model() and the grid are null, so no help icon is drawn and an accessibility press
// returns false. The selected and valid flags and the sharing type keep their values.
void VPShareSelectView::cleanUp()
{
    m_collectionView.reset();
    m_collectionViewItem.reset();
    m_imageView.reset();
    m_nameField.reset();
    m_normalTitleColor = nullptr;
    m_selectedTitleColor = nullptr;
}
