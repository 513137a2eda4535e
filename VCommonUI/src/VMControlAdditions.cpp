/*
 * Helpers that fit a control to a minimum width, find the mouse in a view, and tell whether a view
 * is in a window and not hidden.
 */
#include "VCommonUI/VMControlAdditions.h"

#include <algorithm>

#include "ui/Control.h"
#include "ui/Event.h"
#include "ui/Window.h"

void sizeToFitWithMinWidth(ui::Control& control, double minWidth)
{
    control.sizeToFit();
    const ui::Size size = control.frame().size;
    // A fitted width of 60 with a minimum of 80 becomes 80; a wider one stays.
    if (size.width < minWidth)
        control.setFrameSize(ui::Size(minWidth, size.height));
}

ui::Point locationInView(const ui::View& view)
{
    if (auto window = view.window())
        return view.convertPointFromView(window->mouseLocationOutsideOfEventStream(), nullptr);
    // Without a window to ask, the pointer's screen position is converted instead.
    return view.convertPointFromScreen(ui::Event::mouseLocation());
}

bool showing(const ui::View& view) { return !view.isHiddenOrHasHiddenAncestor() && view.window() != nullptr; }
