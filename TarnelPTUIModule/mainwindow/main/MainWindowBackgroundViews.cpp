/*
 * Paints flat colours behind the main window's pages and its update bar. Each drawRect() ignores
 * the dirty rectangle and fills areas taken from the view's own size through one helper, which
 * does nothing without a current graphics context.
 */
#include "mainwindow/main/MainWindowBackgroundViews.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

void fillWith(const ui::ColorRef& color, const ui::Rect& rect)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(color);
        context->fillRect(rect);
    }
}

} // namespace

std::shared_ptr<VMOldContactsBackgroundView> VMOldContactsBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMOldContactsBackgroundView>(new VMOldContactsBackgroundView(frame));
}

void VMOldContactsBackgroundView::drawRect(const ui::Rect&)
{
    fillWith(ui::Color::colorWithDeviceWhite(232 / 255.0, 1), bounds());
}

std::shared_ptr<VPMainMeetingListBackgroundView> VPMainMeetingListBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPMainMeetingListBackgroundView>(new VPMainMeetingListBackgroundView(frame));
}

void VPMainMeetingListBackgroundView::drawRect(const ui::Rect&)
{
    const double height = frame().size.height;
    // Measured from the top edge, while the white area is measured from the bottom. At a height of
    // 576 they meet exactly: grey from 522 to 576, white from 0 to 522. At 560 the grey starts at
    // 506, and the white, drawn later, covers its lowest 16 points.
    fillWith(ui::Color::colorWithDeviceWhite(236 / 255.0, 1), ui::Rect(0, height - 54, bounds().size.width, 54));
    fillWith(ui::Color::whiteColor(), ui::Rect(0, 0, bounds().size.width, 522));
}

std::shared_ptr<VPUpdateBackgroundView> VPUpdateBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPUpdateBackgroundView>(new VPUpdateBackgroundView(frame));
}

void VPUpdateBackgroundView::drawRect(const ui::Rect&)
{
    fillWith(ui::Color::colorWithDeviceRed(0.8, 0.29, 0.46, 1), bounds());
}

std::shared_ptr<VMPTMainBackgroundView> VMPTMainBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTMainBackgroundView>(new VMPTMainBackgroundView(frame));
}

void VMPTMainBackgroundView::drawRect(const ui::Rect&) { fillWith(ui::Color::whiteColor(), bounds()); }
