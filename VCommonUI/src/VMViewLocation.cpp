/*
 * Gives the current mouse position in a view's coordinates, or on the screen when it has no
 * window.
 */
#include "VCommonUI/VMViewLocation.h"

#include "ui/Event.h"
#include "ui/View.h"

ui::Point VMViewLocation::locationInView(const ui::View& view)
{
    const ui::Point onScreen = ui::Event::mouseLocation();
    return view.window() ? view.convertPointFromScreen(onScreen) : onScreen;
}
