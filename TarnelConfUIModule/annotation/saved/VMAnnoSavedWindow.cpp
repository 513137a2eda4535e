/*
 * Sets up the saved notice's panel and its painted background: the window's behaviour is fixed in
 * its constructor, and the view fills its whole bounds on each draw.
 */
#include "annotation/saved/VMAnnoSavedWindow.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

VMAnnoSavedWindow::VMAnnoSavedWindow(const ui::Rect& contentRect)
    : VMInvisibleWindow(contentRect, ui::WindowStyle::Borderless | ui::WindowStyle::NonactivatingPanel)
{
    setBecomesKeyOnlyIfNeeded(true);
    // The shared pointer from create() owns the panel, so closing it must not release it as well.
    setReleasedWhenClosed(false);
    setHidesOnDeactivate(false);
}

std::shared_ptr<VMAnnoSavedWindow> VMAnnoSavedWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMAnnoSavedWindow>(new VMAnnoSavedWindow(contentRect));
}

std::shared_ptr<VMAnnoSavedView> VMAnnoSavedView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAnnoSavedView>(new VMAnnoSavedView(frame));
}

void VMAnnoSavedView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithCalibratedRed(185.0 / 255, 235.0 / 255, 135.0 / 255, 1));
    context->fillRect(bounds());
}
