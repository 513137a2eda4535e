/*
 * Measures a message at its present width, then resizes the window and the text field to match.
 */
#include "dialogs/alerts/AlertContentSizing.h"

#include <algorithm>
#include <limits>

#include "ui/TextField.h"
#include "ui/Window.h"

namespace {
constexpr double kAlertMinWidth = 400;
constexpr double kAlertMinTextHeight = 50;
} // namespace

void fitAlertWindowToMessage(ui::Window& window, ui::TextField& message)
{
    const ui::Rect field = message.frame();
    const double width = message.bounds().size.width;
    const ui::Size needed = message.cellSizeForBounds(ui::Rect(0, 0, width, std::numeric_limits<float>::max()));
    const double height = std::max(kAlertMinTextHeight, needed.height);
    ui::Rect frame = window.frame();
    frame.size.height = static_cast<float>(100 + height);
    frame.size.width = std::max(frame.size.width, kAlertMinWidth);
    window.setFrame(frame, true);
    // The frame is read again because resizing the window can move the field. When the text grows
    // from 50 to 120, y drops by 70 and the top edge stays.
    ui::Rect moved = message.frame();
    moved.origin.y -= height - field.size.height;
    moved.size.height = height;
    message.setFrame(moved);
}
