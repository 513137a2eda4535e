/*
 * Wraps the keywords view in a titled panel and passes updateUI on to it. The style has no close
 * button, so the view's Done and Cancel are what end the sheet.
 */
#include "settings/VMNotiKeywordsWnd.h"

#include "settings/exceptions/VMNotiKeywordsView.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMNotiKeywordsWnd> VMNotiKeywordsWnd::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMNotiKeywordsWnd> panel(new VMNotiKeywordsWnd(contentRect));
    panel->setOpaque(false);
    panel->setHasShadow(true);
    // The shared_ptr owns the panel, so closing must leave it alive.
    panel->setReleasedWhenClosed(false);
    // Tab in the keywords goes on to the next control in place order.
    panel->setAutorecalculatesKeyViewLoop(true);
    panel->setContentView(VMNotiKeywordsView::create(ui::Rect(0, 0, contentRect.size.width, contentRect.size.height)));
    return panel;
}

VMNotiKeywordsWnd::VMNotiKeywordsWnd(const ui::Rect& contentRect)
    : ui::Panel(contentRect, ui::WindowStyle::Titled)
{
}

std::shared_ptr<VMNotiKeywordsView> VMNotiKeywordsWnd::keywordsView() const
{
    // Null when the content view is of another type.
    return std::dynamic_pointer_cast<VMNotiKeywordsView>(contentView());
}

void VMNotiKeywordsWnd::updateUI()
{
    if (auto view = keywordsView())
        view->updateUI();
}
