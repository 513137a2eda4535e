/*
 * Supplies the contact search popup's window, its card and the two drawn cells of its rows. The
 * picture cell only works out a square and leaves the clipping to the shared circle drawing. The
 * presence cell keeps one code: setting it asks for a redraw, and drawing then picks a green dot,
 * a bundled picture or nothing.
 */
#include "chatwindows/popups/VMChatSearchListViews.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

constexpr int64_t kSearchPresenceDesktop = 3;

} // namespace

std::shared_ptr<VMChatSearchListWindow> VMChatSearchListWindow::create(const ui::Rect& contentRect)
{
    std::shared_ptr<VMChatSearchListWindow> window(new VMChatSearchListWindow(contentRect));
    window->setUpPopup();
    return window;
}

std::shared_ptr<VMChatSearchListWindowContentView> VMChatSearchListWindowContentView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatSearchListWindowContentView>(new VMChatSearchListWindowContentView(frame));
}

std::shared_ptr<VMChatSearchImageCell> VMChatSearchImageCell::create(const ui::Rect& frame, ui::ImageRef image)
{
    return std::shared_ptr<VMChatSearchImageCell>(new VMChatSearchImageCell(frame, std::move(image)));
}

ui::Rect VMChatSearchImageCell::imageSquare() const
{
    const ui::Rect b = bounds();
    const double whole = std::min(b.size.width, b.size.height);
    const double x = b.origin.x + (b.size.width - whole) / 2;
    const double y = b.origin.y + (b.size.height - whole) / 2;
    // In a 40 by 40 cell this is a 32 point square at (6, 4), with 2 points free on the right and
    // 4 at the top and bottom. A 60 by 40 cell shifts it to x 16, since the 40 point square is
    // centred first.
    return { x + 6, y + 4, whole - 8, whole - 8 };
}

void VMChatSearchImageCell::drawRect(const ui::Rect&)
{
    chatwindows::drawImageInCircle(m_image, imageSquare());
}

std::shared_ptr<VMChatSearchPresenceCell> VMChatSearchPresenceCell::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatSearchPresenceCell>(new VMChatSearchPresenceCell(frame));
}

void VMChatSearchPresenceCell::setPresenceID(int64_t presence)
{
    m_presenceID = presence;
    setNeedsDisplay(true);
}

// Code -1 is what presenceCodeOf gives for an online contact who is not on a desktop, and 2 and 4
// share one picture. Code 3 falls to the empty name because drawRect handles it before asking.
const char* VMChatSearchPresenceCell::imageNameOf(int64_t presence)
{
    switch (presence) {
    case -1:
        return "MobileInList";
    case 0:
        return "list_offline";
    case 1:
        return "presence_away";
    case 2:
    case 4:
        return "list_busy";
    default:
        return "";
    }
}

void VMChatSearchPresenceCell::drawRect(const ui::Rect&)
{
    if (m_presenceID == kSearchPresenceDesktop) {
        drawDot();
        return;
    }
    const std::string name = imageNameOf(m_presenceID);
    auto* context = ui::GraphicsContext::current();
    auto image = name.empty() ? nullptr : VPBundleHelper::getImageByName(name);
    // A picture that is null or only a placeholder leaves the cell blank.
    if (!context || !image || image->isPlaceholder())
        return;
    const ui::Rect b = bounds();
    const ui::Size size = image->size();
    // Rounding up puts the origin on whole points: a 13 point picture in a 30 point wide cell
    // starts at 9 instead of 8.5.
    const ui::Rect place(std::ceil(b.origin.x + (b.size.width - size.width) / 2),
                         std::ceil(b.origin.y + (b.size.height - size.height) / 2), size.width, size.height);
    context->drawImage(image, place, {}, 1.0, ui::CompositingOperation::SourceOver, true);
}

void VMChatSearchPresenceCell::drawDot()
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    const ui::Rect dot(b.origin.x + (b.size.width - kDotSide) / 2, b.origin.y + (b.size.height - kDotSide) / 2, kDotSide,
                       kDotSide);
    context->setFillColor(ui::Color::colorWithCalibratedRed(60 / 255.0, 195 / 255.0, 0, 1));
    // With a radius of half the side the rounded rectangle becomes a full circle; in a 30 point
    // wide cell it spans x 11 to 19.
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(dot, kDotSide / 2, kDotSide / 2));
}
