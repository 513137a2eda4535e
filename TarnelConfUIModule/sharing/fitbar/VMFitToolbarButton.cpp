#include "sharing/fitbar/VMFitToolbarButton.h"

#include "core/MeetingManagers.h"
#include "sharing/VMFitMgr.h"

namespace {

constexpr double kImageTop = 3;
constexpr double kTitleBottom = 5;

} // namespace

std::shared_ptr<VMFitToolbarButton> VMFitToolbarButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFitToolbarButton>(new VMFitToolbarButton(frame));
}

void VMFitToolbarButton::drawRect(const ui::Rect&)
{
    drawBackground();
    drawRectWithImageAbove();
}

// Flipped coordinates: y grows downwards from the top of the button.
void VMFitToolbarButton::drawRectWithImageAbove()
{
    const ui::Size size = bounds().size;
    if (auto image = getDisplayImage()) {
        double x = (size.width - image->size().width) / 2;
        if (horizontalAdjust() != 0)
            x += horizontalAdjust();
        drawImageAt(image, ui::Point(x, kImageTop));
    }
    if (hasTitle())
        drawTitleInRect(ui::Rect(0, size.height - kTitleBottom - kTitleHeight, size.width, kTitleHeight));
}

void VMFitToolbarButton::mouseDown(const ui::Event&)
{
    highlight(true);
    if (auto fit = managers::getFitMgr())
        fit->windowWillStartDrag();
    setNeedsDisplay(true);
}

void VMFitToolbarButton::mouseDragged(const ui::Event&)
{
    highlight(true);
    if (auto fit = managers::getFitMgr())
        fit->windowIsDraging();
}

// A button never acts on the press: only a release that the manager counts
// as a click sends the action.
void VMFitToolbarButton::mouseUp(const ui::Event&)
{
    highlight(false);
    auto fit = managers::getFitMgr();
    if (fit)
        fit->windowDidEndDagged();
    setNeedsDisplay(true);
    if (fit && fit->triggerClick() && target() && hasAction())
        sendAction();
}
