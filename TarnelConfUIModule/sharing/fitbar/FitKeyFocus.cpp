/*
 * Finds the buttons at a panel's ends by hit-testing a point near its edge, not by keeping a list
 * of them. tabLeavesPanel recognises the Tab that leaves one panel, and selectKeyViewAt puts the
 * focus into a panel at a given x. Both rely on the end buttons covering a point 10 above the
 * bottom and 10 in from the side.
 */
#include "sharing/fitbar/FitKeyFocus.h"

#include "VCommonUI/VMButton.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace fitbar {

namespace {

constexpr uint16_t kTabKeyCode = 48;
constexpr double kEdgeInset = 10;

ui::ViewRef viewAt(const ui::ViewRef& content, double x)
{
    // hitTest expects its point in the superview's coordinates, hence the conversion.
    return content->hitTest(content->convertPointToView(ui::Point(x, kEdgeInset), content->superview().get()));
}

} // namespace

void selectKeyViewAt(ui::Window& window, const ui::ViewRef& content, double x)
{
    // The window becomes key even when no button is found at x.
    window.makeKeyWindow();
    auto button = std::dynamic_pointer_cast<VMButton>(content ? viewAt(content, x) : nullptr);
    if (button && !button->isHiddenOrHasHiddenAncestor())
        window.makeFirstResponder(button);
}

double lastKeyViewX(const ui::ViewRef& content)
{
    return content ? content->bounds().origin.x + content->bounds().size.width - kEdgeInset : kEdgeInset;
}

bool tabLeavesPanel(const ui::Window& window, const ui::ViewRef& content, const ui::Event& event, bool& reverse)
{
    auto first = window.firstResponder();
    if (event.keyCode() != kTabKeyCode || !content || !first)
        return false;
    // Written only for a Tab with a focused view, and then even if the result is false; otherwise
    // the caller's value stays.
    reverse = (event.modifierFlags() & ui::Modifier::Shift) != 0;
    auto edge = viewAt(content, reverse ? kEdgeInset : lastKeyViewX(content));
    return edge && edge == first;
}

} // namespace fitbar
