/*
 * Makes the tool window's background view and paints it through the gradient routine the
 * annotation panels use, covering the full bounds on each draw whatever the dirty rectangle.
 */
#include "annotation/toolwindow/VMAnnoToolWindowContentView.h"

#include "annotation/panels/VMAnnoPanel.h"
#include "ui/Color.h"

std::shared_ptr<VMAnnoToolWindowContentView> VMAnnoToolWindowContentView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAnnoToolWindowContentView>(new VMAnnoToolWindowContentView(frame));
}

void VMAnnoToolWindowContentView::drawRect(const ui::Rect&)
{
    const auto black = ui::Color::colorWithDeviceRed(0, 0, 0, 1);
    VMAnnoPanelBgView::drawRoundedGradient(bounds(), black, ui::Color::colorWithDeviceRed(0.19, 0.19, 0.19, 1), black);
}
