#include "sim/SimVideoFrame.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace sim {

std::shared_ptr<SimVideoFrame> SimVideoFrame::showIn(ui::View& host)
{
    if (auto frame = findIn(host))
        return frame;
    std::shared_ptr<SimVideoFrame> frame(new SimVideoFrame(host.bounds()));
    frame->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    host.addSubview(frame, ui::WindowOrderingMode::Below, nullptr);
    return frame;
}

void SimVideoFrame::removeFrom(ui::View& host)
{
    if (auto frame = findIn(host))
        frame->removeFromSuperview();
}

std::shared_ptr<SimVideoFrame> SimVideoFrame::findIn(const ui::View& host)
{
    for (const auto& subview : host.subviews()) {
        if (auto frame = std::dynamic_pointer_cast<SimVideoFrame>(subview))
            return frame;
    }
    return nullptr;
}

void SimVideoFrame::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithSRGBRed(0.16, 0.18, 0.22, 1.0));
    context->fillRect(bounds());
}

} // namespace sim
