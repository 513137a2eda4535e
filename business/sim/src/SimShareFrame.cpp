/*
 * Draws a mock screen share inside a host view: a black backdrop, a light screen, one window with
 * a captioned title bar and lines of text, and a pointer crossing it all. Callers go through
 * showIn, which finds the host's frame or makes one and then stores the user, caption and content
 * size on it. Nothing is drawn at that point; the setters only ask for a redraw, and drawRect
 * works out the whole layout again from the stored state and the current bounds. Vertical
 * positions grow upwards throughout, so the top edge of a rectangle is its maxY.
 */
#include "sim/SimShareFrame.h"

#include <algorithm>

#include "sim/FrameViews.h"
#include "sim/SimVideoFrame.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace sim {

namespace {

// The pointer crosses the shared screen in this many seconds, then starts again.
constexpr double kPointerPeriod = 6.0;
// The shared window's share of the screen, its title bar's share of the
// window, and the text lines in it.
constexpr double kWindowInset = 0.1;
constexpr double kTitleBarShare = 0.12;
constexpr int kTextLines = 5;

ui::ColorRef grey(double level) { return ui::Color::colorWithSRGBRed(level, level, level, 1.0); }

} // namespace

// Reusing the frame already in the host means that repeated calls update one picture instead of
// stacking several.
std::shared_ptr<SimShareFrame> SimShareFrame::showIn(ui::View& host, uint32_t userId, std::string_view name,
                                                     ui::Size contentSize)
{
    auto frame = findIn(host);
    if (!frame) {
        frame.reset(new SimShareFrame(host.bounds()));
        frame_views::placeBelow(host, frame);
    }
    frame->showShare(userId, name, contentSize);
    return frame;
}

void SimShareFrame::removeFrom(ui::View& host) { frame_views::removeFrom<SimShareFrame>(host); }

std::shared_ptr<SimShareFrame> SimShareFrame::findIn(const ui::View& host) { return frame_views::findIn<SimShareFrame>(host); }

// "Ann" gives "Ann's screen"; an empty name gives the neutral caption without a possessive.
std::string SimShareFrame::captionOf(std::string_view name)
{
    return name.empty() ? std::string("Shared screen") : std::string(name) + "'s screen";
}

// Fitting takes the smaller of the two ratios so that neither side overflows. Content of 1600 by
// 900 in an 800 by 600 area has ratios 0.5 and 0.67, so it becomes 800 by 450, centred with 75
// free above and below.
ui::Rect SimShareFrame::screenRect(const ui::Rect& area, ui::Size contentSize, bool fitted)
{
    // Written as a negated test so that a NaN size is turned away along with zero and negative
    // ones, before anything is divided by it.
    if (!(contentSize.width > 0 && contentSize.height > 0) || area.isEmpty())
        return area;
    // Unfitted content keeps its size and is pinned to the area's top left corner, so whatever is
    // too large runs off to the right and the bottom.
    if (!fitted)
        return { area.minX(), area.maxY() - contentSize.height, contentSize.width, contentSize.height };
    const double scale = std::min(area.width() / contentSize.width, area.height() / contentSize.height);
    const double width = contentSize.width * scale, height = contentSize.height * scale;
    return { area.midX() - width / 2, area.midY() - height / 2, width, height };
}

void SimShareFrame::showShare(uint32_t userId, std::string_view name, ui::Size contentSize)
{
    m_userId = userId;
    m_caption = captionOf(name);
    m_contentSize = contentSize;
    setNeedsDisplay(true);
}

void SimShareFrame::setFitted(bool fitted)
{
    // SimShare::repaint calls this after every showIn, so an unchanged mode must cost nothing.
    if (fitted == m_fitted)
        return;
    m_fitted = fitted;
    setNeedsDisplay(true);
}

void SimShareFrame::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // A share at its own size may reach past the view.
    if (!m_fitted)
        context->clipToRect(bounds());
    // Painting the whole view first gives the black margins wherever the screen doesn't cover it.
    context->setFillColor(ui::Color::blackColor());
    context->fillRect(bounds());
    const ui::Rect screen = screenRect(bounds(), m_contentSize, m_fitted);
    context->setFillColor(grey(0.82));
    context->fillRect(screen);
    drawSharedWindow(screen);
    // The sharer's pointer, from the lower left to the upper right.
    const double position = frame_views::markPosition(frame_views::secondsNow(), kPointerPeriod);
    // The dot is 1.5 percent of the screen's shorter side, held between 2 and 8: a side of 400
    // gives 6, and a side of 900 would give 13.5 but stays at 8.
    const double radius = std::clamp(std::min(screen.width(), screen.height()) * 0.015, 2.0, 8.0);
    // One fraction drives both axes, which keeps the pointer on the diagonal whatever the screen's
    // proportions.
    const ui::Point at { screen.minX() + screen.width() * position, screen.minY() + screen.height() * position };
    context->setFillColor(ui::Color::colorWithSRGBRed(0.95, 0.3, 0.2, 1.0));
    context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect({ at.x - radius, at.y - radius, 2 * radius, 2 * radius }));
}

// A window of the sharer's: a title bar in their colour with the caption,
// and grey lines of text on white.
void SimShareFrame::drawSharedWindow(const ui::Rect& screen)
{
    auto* context = ui::GraphicsContext::current();
    const ui::Rect window = ui::rectInset(screen, screen.width() * kWindowInset, screen.height() * kWindowInset);
    if (window.isEmpty())
        return;
    // A window 300 high gets a bar 36 high and, from that, a caption font of 19.8; the font size
    // never drops below 6.
    const double barHeight = window.height() * kTitleBarShare;
    const ui::Rect bar { window.minX(), window.maxY() - barHeight, window.width(), barHeight };
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(window);
    context->setFillColor(SimVideoFrame::colorOfUser(m_userId));
    context->fillRect(bar);
    const ui::TextDrawingAttributes text { .font = ui::Font::boldSystemFontOfSize(std::max(6.0, barHeight * 0.55)),
                                           .alignment = ui::TextAlignment::Center,
                                           .centredVertically = true,
                                           .wraps = false };
    context->setFillColor(ui::Color::whiteColor());
    context->drawText(m_caption, bar, text.toDictionary());
    context->setFillColor(grey(0.7));
    // Dividing by one more than the number of lines leaves room under the last one. With a 300
    // high window, 264 remain below the bar, so the lines sit 44 apart and the fifth ends 44 above
    // the bottom edge.
    const double lineGap = (window.height() - barHeight) / (kTextLines + 1);
    for (int line = 1; line <= kTextLines; ++line) {
        // Odd lines are wider than even ones, which makes the block look like ragged text.
        const double width = window.width() * (line % 2 ? 0.8 : 0.6);
        context->fillRect({ window.minX() + window.width() * 0.1, bar.minY() - line * lineGap, width, lineGap * 0.3 });
    }
}

} // namespace sim
