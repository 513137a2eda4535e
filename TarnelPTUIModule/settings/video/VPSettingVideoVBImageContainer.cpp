/*
 * Builds a scroll view with its clip view and an empty document view already in place, so that
 * buttons can be added at once, and paints its own background and border.
 */
#include "settings/video/VPSettingVideoVBImageContainer.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPSettingVideoVBImageContainer> VPSettingVideoVBImageContainer::create(const ui::Rect& frame)
{
    std::shared_ptr<VPSettingVideoVBImageContainer> container(new VPSettingVideoVBImageContainer(frame));
    container->setContentView(ui::ClipView::create());
    container->setHasVerticalScroller(true);
    // The background is left to drawRect, which fills it before stroking the border.
    container->setDrawsBackground(false);
    // Four points lower than the frame: 72 gives 68, the default heights in VideoVBGrid.
    ui::ViewRef document = ui::View::create(ui::Rect(0, 0, frame.size.width, frame.size.height - 4));
    container->setDocumentView(document);
    return container;
}

VPSettingVideoVBImageContainer::VPSettingVideoVBImageContainer(const ui::Rect& frame)
    : ui::ScrollView(frame)
{
}

void VPSettingVideoVBImageContainer::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    const double grey = 221.0 / 255;
    context->setStrokeColor(ui::Color::colorWithDeviceRed(grey, grey, grey, 1));
    // The half-point inset keeps the one-point stroke, centred on its path, inside the bounds.
    context->strokeRect(ui::rectInset(bounds(), 0.5, 0.5), 1);
}
