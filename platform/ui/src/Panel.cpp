#include "ui/Panel.h"

namespace ui {

std::shared_ptr<Panel> Panel::create(const Rect& contentRect, uint32_t styleMask, bool defer)
{
    (void)defer;
    return std::shared_ptr<Panel>(new Panel(contentRect, styleMask));
}

Panel::Panel(const Rect& contentRect, uint32_t styleMask)
    : Window(contentRect, styleMask)
{
    setHidesOnDeactivate(true);
    setReleasedWhenClosed(false);
}

bool Panel::canBecomeKeyWindow() const
{
    // A panel that becomes key only if needed still becomes key when asked
    // directly; the needed-only rule concerns clicks, which the window applies.
    return Window::canBecomeKeyWindow();
}

} // namespace ui
