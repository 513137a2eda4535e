/*
 * Draws an avatar: a picture clipped to an outline or, without one, initials on a coloured shape.
 * Name and address are reduced to initials and a palette index when they are set, and drawing only
 * reads the results. The static generators run the same drawing on a temporary view and return it
 * as an image.
 */
#include "VCommonUI/VMPTRoundImageView.h"

#include <algorithm>

#include <array>

#include "VCommonUI/VMStringAttributes.h"
#include "base/ComposedCharacters.h"
#include "base/TextCompare.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/WindowRenderer.h"

namespace {

struct RoundImageRGB {
    double red, green, blue;
};

// Length and order decide which colour an address gets, so adding or moving an entry recolours
// existing avatars.
constexpr std::array<RoundImageRGB, 6> kRoundImagePalette { {
    { 0.17, 0.55, 1.00 },
    { 0.98, 0.55, 0.18 },
    { 0.30, 0.74, 0.42 },
    { 0.62, 0.40, 0.88 },
    { 0.92, 0.34, 0.42 },
    { 0.20, 0.67, 0.72 },
} };

// The first user-perceived character of a word.
std::string firstCharacter(std::string_view word)
{
    std::string first;
    base::enumerateComposedCharacterSequences(word, [&](std::string_view sequence, base::Range) {
        first = sequence;
        // Stops the walk after the first sequence; an empty word leaves the result empty.
        return false;
    });
    return first;
}

} // namespace

std::shared_ptr<VMPTRoundImageView> VMPTRoundImageView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTRoundImageView>(new VMPTRoundImageView(frame));
}

// Uses the first and last words only: "ann bea cole" gives "AC", and a single word gives one
// character. Only spaces separate words, and a run of them adds no empty word.
std::string VMPTRoundImageView::initialsOfName(std::string_view name)
{
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start < name.size()) {
        // For the last word find returns npos, which the minimum turns into the end of the name;
        // start then passes the end and the loop stops.
        const size_t end = std::min(name.find(' ', start), name.size());
        if (end > start)
            words.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    if (words.empty())
        return {};
    std::string initials = firstCharacter(words.front());
    if (words.size() > 1)
        initials += firstCharacter(words.back());
    return base::uppercaseString(initials);
}

// Sums the bytes as unsigned, so the result does not depend on the signedness of char. "ab" gives
// 97 + 98 = 195, and 195 % 6 = 3.
size_t VMPTRoundImageView::colorIndexForJID(std::string_view jid)
{
    size_t sum = 0;
    for (unsigned char c : jid)
        sum += c;
    return sum % kRoundImagePalette.size();
}

void VMPTRoundImageView::generateImageWithName(std::string_view name, std::string_view jid)
{
    // A picture set earlier stays and is still drawn in place of these initials.
    m_initials = initialsOfName(name);
    m_colorIndex = colorIndexForJID(jid);
    setNeedsDisplay(true);
}

void VMPTRoundImageView::setImage(ui::ImageRef image)
{
    m_icon = std::move(image);
    setNeedsDisplay(true);
}

ui::ImageRef VMPTRoundImageView::generateFixedSizeImageWithName(std::string_view name, std::string_view jid)
{
    auto view = create(ui::Rect(0, 0, kFixedSize, kFixedSize));
    view->generateImageWithName(name, jid);
    return ui::Image::imageWithBitmap(ui::WindowRenderer::renderView(*view));
}

ui::ImageRef VMPTRoundImageView::generateImageWithIcon(const ui::ImageRef& icon, std::string_view string, ui::Size imageSize)
{
    if (imageSize.width <= 0 || imageSize.height <= 0 || (!icon && string.empty()))
        return nullptr;
    auto view = create(ui::Rect(0, 0, imageSize.width, imageSize.height));
    // The string serves as both name and colour key, so the colour can differ from the one picked
    // by address.
    view->generateImageWithName(string, string);
    view->m_icon = icon;
    return ui::Image::imageWithBitmap(ui::WindowRenderer::renderView(*view));
}

void VMPTRoundImageView::setIsRound(bool round)
{
    m_isRound = round;
    setNeedsDisplay(true);
}

void VMPTRoundImageView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    // outline asks for the oval first, so the radius would have no effect while this flag was on.
    m_isRound = false;
    setNeedsDisplay(true);
}

void VMPTRoundImageView::setNotCompressSize(bool flag)
{
    m_notCompressSize = flag;
    setNeedsDisplay(true);
}

void VMPTRoundImageView::pictureRects(ui::Rect& destination, ui::Rect& source) const
{
    destination = bounds();
    source = {};
    const ui::Size picture = m_icon ? m_icon->size() : ui::Size();
    if (!m_notCompressSize || picture.width <= 0 || picture.height <= 0 || bounds().size.width <= 0
        || bounds().size.height <= 0)
        return;
    // The part of the picture with the view's proportions, centred.
    const double scale = std::max(bounds().size.width / picture.width, bounds().size.height / picture.height);
    // Taking the larger ratio makes the part fill the view both ways: a 200 by 100 picture in a 50
    // by 50 view has scale 0.5, so the part is 100 by 100 and starts at x 50.
    const ui::Size part { bounds().size.width / scale, bounds().size.height / scale };
    source = ui::Rect((picture.width - part.width) / 2, (picture.height - part.height) / 2, part.width, part.height);
}

void VMPTRoundImageView::mouseDown(const ui::Event& event)
{
    // A handler replaces the base view's handling of the click instead of adding to it.
    if (m_clickHandler)
        return m_clickHandler();
    ui::View::mouseDown(event);
}

void VMPTRoundImageView::cleanup()
{
    // Dropping the handler also releases whatever it captured; later clicks go to the base view.
    m_icon = nullptr;
    m_clickHandler = nullptr;
    m_actionID.reset();
}

ui::BezierPathRef VMPTRoundImageView::outline() const
{
    if (m_isRound)
        return ui::BezierPath::bezierPathWithOvalInRect(bounds());
    if (m_cornerRadius > 0)
        return ui::BezierPath::bezierPathWithRoundedRect(bounds(), m_cornerRadius, m_cornerRadius);
    return ui::BezierPath::bezierPathWithRect(bounds());
}

void VMPTRoundImageView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    if (m_icon) {
        // Shows through the transparent parts of a picture, once a back colour has been generated.
        if (m_hasBackColor)
            fillDisc(*context);
        // The clip must end before the number is drawn, or the outline would cut the badge off at
        // the corner.
        ui::GraphicsContext::saveGraphicsState();
        context->clipToPath(*outline());
        ui::Rect destination;
        ui::Rect source;
        pictureRects(destination, source);
        context->drawImage(m_icon, destination, source);
        ui::GraphicsContext::restoreGraphicsState();
        drawMessageNumber(*context);
        return;
    }
    fillDisc(*context);
    const double fontSize = bounds().size.height * 0.4;
    const auto attributes = stringAttributesWithColor(ui::Color::whiteColor(), ui::Font::boldSystemFontOfSize(fontSize),
                                                      ui::TextAlignment::Center);
    // A line box of 1.2 times the font size, centred: a height of 50 gives font size 20 and a box
    // 24 high at y 13.
    const ui::Rect textRect(0, (bounds().size.height - fontSize * 1.2) / 2, bounds().size.width, fontSize * 1.2);
    drawStringInRect(m_initials, textRect, &attributes);
    drawMessageNumber(*context);
}

void VMPTRoundImageView::fillDisc(ui::GraphicsContext& context) const
{
    // An index from colorIndexForJID is already within the palette, so it is not checked here.
    const RoundImageRGB& rgb = kRoundImagePalette[m_colorIndex];
    context.setFillColor(ui::Color::colorWithSRGBRed(rgb.red, rgb.green, rgb.blue, 1));
    context.fillPath(*outline());
}
