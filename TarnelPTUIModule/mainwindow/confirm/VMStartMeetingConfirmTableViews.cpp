/*
 * Provides the row and cell views of a meeting table. Row views turn pointer enter and exit events
 * into table selection, and that selection is what brings out the grey fill. The tracking area
 * delivering those events is dropped and rebuilt as a row changes windows or geometry. Cell views
 * build their labels and button once, at creation, and refill them whenever an object value
 * arrives.
 */
#include "mainwindow/confirm/VMStartMeetingConfirmTableViews.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "core/VPMeetingItemAdapter.h"
#include "mainwindow/list/MeetingListTexts.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/IndexSet.h"
#include "ui/TableView.h"
#include "ui/Window.h"

// ---- Row ----

std::shared_ptr<VMStartMeetingConfirmTableRowView> VMStartMeetingConfirmTableRowView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMStartMeetingConfirmTableRowView>(new VMStartMeetingConfirmTableRowView(frame));
}

VMStartMeetingConfirmTableRowView::~VMStartMeetingConfirmTableRowView() { removeTrackingArea(); }

void VMStartMeetingConfirmTableRowView::drawSelectionInRect(const ui::Rect&)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(NSColorRGB(238, 238, 238));
        // Fills the whole bounds rather than the dirty part passed in, so the grey covers the full
        // row.
        context->fillRect(bounds());
    }
}

void VMStartMeetingConfirmTableRowView::viewWillMoveToWindow(ui::Window* newWindow)
{
    if (newWindow != window().get())
        removeTrackingArea();
}

void VMStartMeetingConfirmTableRowView::viewDidMoveToWindow()
{
    if (window())
        createTrackingArea();
}

void VMStartMeetingConfirmTableRowView::updateTrackingAreas()
{
    // Rebuilding from scratch also rechecks the pointer, so a row that shifts under a resting
    // pointer updates its selection without any mouse movement.
    removeTrackingArea();
    if (window())
        createTrackingArea();
}

void VMStartMeetingConfirmTableRowView::mouseEntered(const ui::Event&) { selectInTable(true); }

void VMStartMeetingConfirmTableRowView::mouseExited(const ui::Event&) { selectInTable(false); }

// A row that appears under the pointer is selected at once, one that appears
// elsewhere deselected, as if the pointer had just entered or left it.
void VMStartMeetingConfirmTableRowView::createTrackingArea()
{
    // The weak pointer yields null during destruction and before a shared pointer owns the row; no
    // area is made then.
    const auto owner = std::dynamic_pointer_cast<ui::Responder>(weak_from_this().lock());
    const ui::WindowRef window = this->window();
    if (!owner || !window)
        return;
    m_trackingArea = ui::TrackingArea::create(visibleRect(),
                                              ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways
                                                  | ui::TrackingOption::InVisibleRect,
                                              owner);
    addTrackingArea(m_trackingArea);
    const ui::Point pointer = window->mouseLocationOutsideOfEventStream();
    // The pointer arrives in window coordinates. Converting from a null view brings it into the
    // row's own space, the one visibleRect() uses.
    const bool inside = ui::rectContainsPoint(visibleRect(), convertPointFromView(pointer, nullptr));
    const auto event = ui::Event::enterExitEvent(inside ? ui::EventType::MouseEntered : ui::EventType::MouseExited, pointer,
                                                 window->windowNumber(), m_trackingArea);
    inside ? mouseEntered(*event) : mouseExited(*event);
}

void VMStartMeetingConfirmTableRowView::removeTrackingArea()
{
    // Moving the member out empties it, so a repeated call does nothing. The qualified call is
    // needed because this class's method of the same name hides the base one.
    if (auto area = std::move(m_trackingArea))
        ui::View::removeTrackingArea(area.get());
}

void VMStartMeetingConfirmTableRowView::selectInTable(bool select)
{
    const auto table = std::dynamic_pointer_cast<ui::TableView>(superview());
    // A row that does not sit directly in a table yields -1, and a negative index ends the call.
    const long row = table ? table->rowForView(this) : -1;
    if (row < 0)
        return;
    // Passing false replaces the selection instead of extending it. Leaving deselects just this
    // row's own index, so an exit that arrives after the next row's enter does not clear the new
    // selection.
    if (select)
        table->selectRowIndexes(ui::IndexSet { row }, false);
    else
        table->deselectRow(row);
}

// ---- Meeting cell ----

std::shared_ptr<VMStartMeetingConfirmTableCellView> VMStartMeetingConfirmTableCellView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMStartMeetingConfirmTableCellView> cell(new VMStartMeetingConfirmTableCellView(frame));
    // The factory runs the setup itself, once the shared pointer owns the cell.
    cell->awakeFromNib();
    return cell;
}

void VMStartMeetingConfirmTableCellView::awakeFromNib()
{
    // Positions follow the width at creation. With a width of 400 both labels run from 16 to 296,
    // which leaves the right part to the button.
    const double width = frame().size.width;
    m_txtTitle = ui::TextField::labelWithString({});
    m_txtTitle->setFrame(ui::Rect(16, 28, width - 120, 18));
    m_txtDetail = ui::TextField::labelWithString({});
    m_txtDetail->setFrame(ui::Rect(16, 8, width - 120, 16));
    m_txtDetail->setTextColor(NSColorRGBA(87, 87, 107, 0.7));
    m_btnStart = VMStartMeetingConfirmButton::create();
    m_btnStart->setTitle(VPBundleHelper::localizedString("LN_START_25955"));
    m_btnStart->setBackgroundColor(NSColorRGB(87, 151, 230));
    m_btnStart->setPressBackgoundColor(NSColorRGB(77, 137, 211));
    m_btnStart->setHoverBackgroundColor(NSColorRGB(102, 167, 247));
    m_btnStart->setCornerRadius(2);
    m_btnStart->setNormalTitleColor(ui::Color::whiteColor());
    m_btnStart->setButtonStyle(VMButton::kStyleRounded);
    // Measured after setTitle(), since the size depends on the title. A title 40 points wide gives
    // a 64 by 25 button at x = width - 80, with a vertical offset of (52 - 25) / 2 = 13.5.
    const ui::Size size = m_btnStart->fittingSize();
    m_btnStart->setFrame(ui::Rect(width - 16 - size.width, (kHeight - size.height) / 2, size.width, size.height));
    for (const ui::ViewRef& view : { ui::ViewRef(m_txtTitle), ui::ViewRef(m_txtDetail), ui::ViewRef(m_btnStart) })
        addSubview(view);
    setTextField(m_txtTitle);
}

void VMStartMeetingConfirmTableCellView::setObjectValue(base::Value value)
{
    ui::TableCellView::setObjectValue(std::move(value));
    // Read back from the base class because the argument has been moved away. A value without a
    // meeting item clears both texts and the tag, so a reused cell keeps nothing of its earlier
    // meeting.
    const auto meeting = objectValue().objectAs<VPMeetingItemAdapter>();
    if (!meeting) {
        m_txtTitle->setStringValue({});
        m_txtDetail->setStringValue({});
        m_btnStart->setTag(0);
        return;
    }
    const base::Date start = meeting->getStartTime().value_or(base::Date());
    // Minutes become seconds: a 45 minute meeting ends 2700 seconds after its start.
    const base::Date end = start.dateByAddingTimeInterval(meeting->getDurationInMinutes() * 60.0);
    m_txtTitle->setStringValue(base::stringWithFormat("%@ - %@", { meetinglist::clockTime(start), meetinglist::clockTime(end) }));
    m_txtDetail->setStringValue(meeting->getMeetingTopic().value_or(""));
    // The tag carries the meeting number to the controller, whose click handler reads it from the
    // sender.
    m_btnStart->setTag(meeting->getMeetingNumber());
}
