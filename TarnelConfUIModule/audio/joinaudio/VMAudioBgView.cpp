/*
 * Paints its whole bounds white and then strokes the grey line, in that order so that the fill
 * does not cover it.
 */
#include "audio/joinaudio/VMAudioBgView.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMAudioBgView> VMAudioBgView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAudioBgView>(new VMAudioBgView(frame));
}

void VMAudioBgView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    context->setStrokeColor(ui::Color::grayColor());
    // The stroke is centred on y = 0, so half its thickness falls outside the bounds.
    auto line = ui::BezierPath::bezierPath();
    line->moveToPoint({ 0, 0 });
    line->lineToPoint({ bounds().size.width, 0 });
    context->strokePath(*line);
}
