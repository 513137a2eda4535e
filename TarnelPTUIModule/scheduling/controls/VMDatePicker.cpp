/*
 * Opens and closes the small calendar for a date field. A click in the date part schedules the
 * opening on the main run loop under kShowCalendarKey, and showCalendarWindow then replaces an
 * earlier calendar with a new one placed under the field. The pending call holds the picker
 * weakly, and cleanUp undoes both the pending call and the open window.
 */
#include "scheduling/controls/VMDatePicker.h"

#include "base/RunLoop.h"
#include "scheduling/controls/VMCalendarWindowController.h"
#include "ui/Event.h"
#include "ui/Window.h"

std::shared_ptr<VMDatePicker> VMDatePicker::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMDatePicker>(new VMDatePicker(frame));
}

VMDatePicker::VMDatePicker(const ui::Rect& frame)
    : ui::DatePicker(frame)
{
}

VMDatePicker::~VMDatePicker()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this);
    // Moving the pointer out empties the member before close runs, so code called during the close
    // finds no calendar here.
    if (auto calendar = std::move(m_calendarWindowController))
        calendar->close();
}

void VMDatePicker::mouseDown(const ui::Event& event)
{
    ui::DatePicker::mouseDown(event);
    auto* loop = base::RunLoop::main();
    if (!loop)
        return;
    // Cancelling first means that a quick second click leaves one pending opening, and that a
    // click outside the date part drops an earlier one.
    loop->cancelPerforms(this, kShowCalendarKey, base::Value());
    const ui::Point point = convertPointFromView(event.locationInWindow(), nullptr);
    const ui::Rect area = bounds();
    // The right edge is excluded: in a field 200 points wide starting at 0, x = 95 opens the
    // calendar and x = 96 does not.
    if (point.x < area.origin.x || point.x >= area.origin.x + area.size.width * kDatePartFraction)
        return;
    std::weak_ptr<VMDatePicker> weak = self<VMDatePicker>();
    loop->performAfterDelay(std::weak_ptr<const void>(weak), kShowCalendarKey, base::Value(), kCalendarDelay, [weak] {
        if (auto picker = weak.lock())
            picker->showCalendarWindow();
    });
}

void VMDatePicker::showCalendarWindow()
{
    cleanUp();
    m_calendarWindowController = VMCalendarWindowController::initWithDatePicker(self<VMDatePicker>());
    ui::WindowRef calendar = m_calendarWindowController->window();
    // frame() is in the superview's coordinates, so the conversion to the window has to start from
    // the superview.
    auto parent = superview();
    ui::WindowRef host = window();
    if (!calendar || !parent || !host)
        return;
    // The calendar's top-left corner sits at the field's bottom-left corner.
    const ui::Point inWindow = parent->convertPointToView(frame().origin, nullptr);
    const ui::Point onScreen = host->convertPointToScreen(inWindow);
    // A window's origin is its bottom-left corner, hence the height is subtracted: a field corner
    // at y = 500 and a calendar 170 high give y = 330.
    calendar->setFrameOrigin(ui::Point(onScreen.x, onScreen.y - calendar->frame().size.height));
    m_calendarWindowController->showWindow();
    calendar->makeKeyAndOrderFront();
}

void VMDatePicker::cleanUp()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(this, kShowCalendarKey, base::Value());
    if (auto calendar = std::move(m_calendarWindowController))
        calendar->close();
}
