#include "sim/SimVideoFrame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "sim/FrameViews.h"
#include "ui/BezierPath.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"

namespace sim {

namespace {

// The mark crosses the frame in this many seconds, then starts again.
constexpr double kMarkPeriod = 4.0;

// The first character of a word, whole when it takes several UTF-8 bytes.
std::string firstCharacter(std::string_view word)
{
    // The word must not be empty, as front() needs a character; wordsOf leaves empty words out.
    // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three and 0xF0 four.
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(word.front());
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    std::string letter(word.substr(0, std::min(length, word.size())));
    // toupper handles single bytes, so longer characters keep their case. The cast matters because
    // toupper is undefined for negative values.
    if (length == 1)
        letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    return letter;
}

std::vector<std::string_view> wordsOf(std::string_view name)
{
    // The words point into name, so its text must outlive them.
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < name.size()) {
        const auto end = name.find(' ', start);
        const auto word = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Leading, trailing or doubled spaces give empty pieces, which are skipped.
        if (!word.empty())
            words.push_back(word);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return words;
}

} // namespace

std::shared_ptr<SimVideoFrame> SimVideoFrame::showIn(ui::View& host, uint32_t userId, std::string_view name)
{
    // Reusing the frame keeps repeated calls from stacking frames in one view.
    auto frame = findIn(host);
    if (!frame) {
        frame.reset(new SimVideoFrame(host.bounds()));
        frame_views::placeBelow(host, frame);
    }
    frame->showUser(userId, name);
    return frame;
}

void SimVideoFrame::removeFrom(ui::View& host) { frame_views::removeFrom<SimVideoFrame>(host); }

std::shared_ptr<SimVideoFrame> SimVideoFrame::findIn(const ui::View& host) { return frame_views::findIn<SimVideoFrame>(host); }

std::string SimVideoFrame::initialsOf(std::string_view name)
{
    const auto words = wordsOf(name);
    if (words.empty())
        return {};
    // "anna maria lee" gives AL and "anna" gives A, not AA.
    std::string initials = firstCharacter(words.front());
    if (words.size() > 1)
        initials += firstCharacter(words.back());
    return initials;
}

ui::ColorRef SimVideoFrame::colorOfUser(uint32_t userId)
{
    // Hues a golden angle apart for consecutive ids; saturation and value fixed.
    const double hue = std::fmod(static_cast<double>(userId) * 0.6180339887, 1.0) * 6.0;
    // Dark enough that the white initials over them read (3:1 at least).
    const double saturation = 0.55, value = 0.5;
    // Chroma is 0.275 and m is 0.225, so the channels lie between 0.225 and 0.5.
    const double chroma = value * saturation;
    const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    const double m = value - chroma;
    double r = 0, g = 0, b = 0;
    // The hue lies in 0 to just below 6. User 1 has about 3.71, so case 3 makes blue strongest,
    // with green about 0.31.
    switch (static_cast<int>(hue)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
    }
    return ui::Color::colorWithSRGBRed(r + m, g + m, b + m, 1.0);
}

double SimVideoFrame::markPosition(double seconds) { return frame_views::markPosition(seconds, kMarkPeriod); }

void SimVideoFrame::showUser(uint32_t userId, std::string_view name)
{
    m_userId = userId;
    m_initials = initialsOf(name);
    // Drawing happens later, from the two fields set above.
    setNeedsDisplay(true);
}

void SimVideoFrame::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect area = bounds();
    context->setFillColor(colorOfUser(m_userId));
    context->fillRect(area);
    if (!m_initials.empty()) {
        // A frame 200 wide and 100 high gives min(36, 52), so 36; tiny frames stop at 8.
        const double size = std::max(8.0, std::min(area.height() * 0.36, area.width() * 0.26));
        const ui::TextDrawingAttributes text { .font = ui::Font::boldSystemFontOfSize(size),
                                               .alignment = ui::TextAlignment::Center,
                                               .centredVertically = true,
                                               .wraps = false };
        context->setFillColor(ui::Color::colorWithSRGBRed(1, 1, 1, 0.9));
        context->drawText(m_initials, area, text.toDictionary());
    }
    // Along the top edge: the bottom of a large video lies under the toolbar.
    const double radius = std::clamp(std::min(area.width(), area.height()) * 0.012, 2.0, 6.0);
    // Six radii are the mark's own width plus a margin of two on either side. At 200 by 100 the
    // radius is 2 and the track 188; a very narrow frame gets 0 instead of a negative track.
    const double track = std::max(0.0, area.width() - 6 * radius);
    const ui::Rect mark { area.minX() + 2 * radius + track * markPosition(frame_views::secondsNow()), area.maxY() - 4 * radius,
                          2 * radius, 2 * radius };
    context->setFillColor(ui::Color::colorWithSRGBRed(1, 1, 1, 0.75));
    context->fillPath(*ui::BezierPath::bezierPathWithOvalInRect(mark));
}

} // namespace sim
