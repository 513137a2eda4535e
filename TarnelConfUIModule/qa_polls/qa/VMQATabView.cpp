/*
 * Lays out and draws a strip of tabs and turns clicks and arrow keys into a choice reported to the
 * window controller. The strip keeps no list or selection of its own: its subviews are the tabs,
 * and the one whose state is on is the selected one. Clicks and keys both end in choose, which
 * selects the tab and then tells the controller, while selectTabItemWithTag called directly tells
 * it nothing. Adding, removing or resizing leads to relayout, which uses the same tabWidth as the
 * grey pill drawn behind the tabs.
 */
#include "qa_polls/qa/VMQATabView.h"

#include <algorithm>

#include "VCommonUI/VMBezierPath.h"
#include "qa_polls/VMQAWindowController.h"
#include "qa_polls/qa/QAViewTeardown.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace {

constexpr uint16_t kLeftArrow = 123;
constexpr uint16_t kRightArrow = 124;
// Shared by relayout and the strip's drawRect, so that the tabs lie exactly over the grey pill.
constexpr double kTabY = 15;
constexpr double kTabHeight = 24;

ui::FontRef tabFont() { return ui::Font::boldSystemFontOfSize(11); }

} // namespace

std::shared_ptr<VMQATabItem> VMQATabItem::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMQATabItem>(new VMQATabItem(frame));
}

// The base button's drawing is not called, so the look comes wholly from here and from the
// control's state, title and font.
void VMQATabItem::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const bool selected = state() == ui::ControlState::On;
    if (selected) {
        context->setFillColor(ui::Color::colorWithSRGBRed(0.18, 0.55, 1.0, 1));
        if (auto pill = VMBezierPath::getBezierPath(bounds(), 2, 8, isFlipped()))
            context->fillPath(*pill);
    }
    // A selected tab without a title still shows its pill, which is already filled by now.
    if (title().empty())
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = font() ? font() : tabFont();
    drawing.alignment = ui::TextAlignment::Center;
    drawing.wraps = false;
    // The measured height centres the text vertically: in a tab 24 high, text 14 high starts at
    // (24 - 14) / 2 = 5.
    const double height = ui::TextMeasurer().sizeOfString(title(), drawing.font).height;
    context->setFillColor(selected ? ui::Color::whiteColor() : ui::Color::colorWithSRGBRed(0.14, 0.14, 0.2, 1));
    context->drawText(title(), ui::Rect(0, (bounds().size.height - height) / 2, bounds().size.width, height), drawing.toDictionary());
}

std::shared_ptr<VMQATabView> VMQATabView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMQATabView>(new VMQATabView(frame));
}

std::shared_ptr<VMQATabItem> VMQATabView::itemWithTag(long tag) const
{
    // Subviews of another type are passed over, and the first tab with the tag wins;
    // addTabItemWithTag keeps tags unique.
    for (const auto& view : subviews()) {
        auto item = std::dynamic_pointer_cast<VMQATabItem>(view);
        if (item && item->tag() == tag)
            return item;
    }
    return nullptr;
}

void VMQATabView::addTabItemWithTag(const std::string& title, long tag)
{
    // For a tag already in use the given title is dropped; setTitleForItem is the way to rename a
    // tab.
    if (!itemWithTag(tag)) {
        // The width of 100 is only a start value: relayout sets the real frame once the tab is a
        // subview.
        auto item = VMQATabItem::create(ui::Rect(0, 0, 100, kTabHeight));
        item->setTag(tag);
        item->setTitle(title);
        item->setFont(tabFont());
        item->setBezelStyle(ui::BezelStyle::TexturedSquare);
        ui::bindAction(item, self<VMQATabView>(), &VMQATabView::onTabItemClicked, "onTabItemClicked:");
        addSubview(item);
    }
    relayout();
}

void VMQATabView::removeTabItemWithTag(long tag)
{
    if (auto item = itemWithTag(tag)) {
        // Action and target go before the tab leaves the strip, so a button still held elsewhere
        // can no longer call back into it. Removing the selected tab selects no other:
        // getSelectedTabItemTag then gives kNoSelectionTag, and the controller is not told.
        item->setAction(nullptr);
        item->setTarget(nullptr);
        item->removeFromSuperview();
    }
    relayout();
}

void VMQATabView::selectTabItemWithTag(long tag)
{
    for (const auto& view : subviews()) {
        auto item = std::dynamic_pointer_cast<VMQATabItem>(view);
        if (!item)
            continue;
        // Each tab is set on or off in the same pass, so the old selection is cleared along with
        // setting the new one. An unknown tag therefore turns all tabs off.
        item->setState(item->tag() == tag ? ui::ControlState::On : ui::ControlState::Off);
        item->setNeedsDisplay(true);
    }
    // Focus needs a window. Before the strip is in one, the selection is still made, but no tab
    // takes the keyboard.
    if (auto item = itemWithTag(tag); item && window())
        window()->makeFirstResponder(item);
}

long VMQATabView::getSelectedTabItemTag() const
{
    for (const auto& view : subviews()) {
        auto item = std::dynamic_pointer_cast<VMQATabItem>(view);
        if (item && item->state() == ui::ControlState::On)
            return item->tag();
    }
    return kNoSelectionTag;
}

void VMQATabView::setTitleForItem(const std::string& title, long tag)
{
    auto item = itemWithTag(tag);
    // An empty title leaves the old one in place, so a tab cannot be blanked this way.
    if (title.empty() || !item)
        return;
    item->setTitle(title);
    item->setNeedsDisplay(true);
}

void VMQATabView::setAccessbilityTitleForItem(const std::string& title, long tag)
{
    if (auto item = itemWithTag(tag); item && !title.empty())
        item->setAccessibilityDescription(title);
}

void VMQATabView::choose(long tag)
{
    // The selection comes first, so a controller that asks the strip for its selected tag during
    // the callback gets the new one. Choosing the tab that is already selected still notifies the
    // controller.
    selectTabItemWithTag(tag);
    if (auto controller = windowController())
        controller->tabItemSelectedWithTag(tag);
}

void VMQATabView::onTabItemClicked(VMQATabItem& item)
{
    choose(item.tag());
}

void VMQATabView::keyDown(const ui::Event& event)
{
    const uint16_t key = event.keyCode();
    // The arrows start from the tab that has the focus, not from the one whose state is on; choose
    // brings the two together by selecting and focusing the same tab.
    auto focused = window() ? std::dynamic_pointer_cast<VMQATabItem>(window()->firstResponder()) : nullptr;
    const auto& views = subviews();
    const auto at = focused ? std::find(views.begin(), views.end(), focused) : views.end();
    // Other keys go on to the base class, and so do arrows when the focus is not on a tab of this
    // very strip.
    if ((key != kLeftArrow && key != kRightArrow) || at == views.end()) {
        ui::View::keyDown(event);
        return;
    }
    const size_t count = views.size();
    const size_t index = static_cast<size_t>(at - views.begin());
    // Wraps at both ends: with three tabs, left from index 0 gives 2 and right from index 2 gives
    // 0. The ends are tested first because index is unsigned and 0 - 1 would wrap to a huge
    // number. A single tab leads back to itself.
    const size_t next = key == kLeftArrow ? (index == 0 ? count - 1 : index - 1) : (index + 1 == count ? 0 : index + 1);
    choose(views[next]->tag());
}

void VMQATabView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    // Tab widths and the centring derive from the bounds, so they are recomputed once the base
    // class has taken the new frame.
    relayout();
}

// Every tab is a third of the strip less the margins wide; fewer tabs stay
// centred at that width.
void VMQATabView::relayout()
{
    const auto& views = subviews();
    if (views.empty())
        return;
    const double width = tabWidth();
    // In a strip 332 wide, tabWidth is (332 - 32) / 3 = 100. Three tabs start at (332 - 300) / 2 =
    // 16, and two start at 66 and 166.
    double x = (bounds().size.width - static_cast<double>(views.size()) * width) / 2;
    for (const auto& view : views) {
        auto item = std::dynamic_pointer_cast<VMQATabItem>(view);
        if (!item || item->isHidden())
            continue;
        item->setFrame(ui::Rect(x, kTabY, width, kTabHeight));
        x += width;
    }
}

void VMQATabView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(b);
    context->setStrokeColor(ui::Color::colorWithCalibratedRed(212 / 255.0, 216 / 255.0, 223 / 255.0, 1));
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint(ui::Point(0, 0));
    line->lineToPoint(ui::Point(b.size.width, 0));
    context->strokePath(*line);
    // The same sum as in relayout, so the pill starts and ends with the row of tabs: with three
    // tabs in a strip 332 wide it runs from 16 to 316.
    const double tabsWidth = static_cast<double>(subviews().size()) * tabWidth();
    context->setFillColor(ui::Color::colorWithSRGBRed(0.95, 0.95, 0.97, 1));
    if (auto pill = VMBezierPath::getBezierPath(ui::Rect((b.size.width - tabsWidth) / 2, kTabY, tabsWidth, kTabHeight), 2, 8, isFlipped()))
        context->fillPath(*pill);
}

void VMQATabView::cleanUp()
{
    removeQASubviewsDisarmingControls(*this);
}
