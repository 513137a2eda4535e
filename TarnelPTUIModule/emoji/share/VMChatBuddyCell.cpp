/*
 * Draws one row of the share list, either a grey localized header or a contact's name with a
 * presence mark before it. The setters store a value and ask for a redraw; drawRect passes the
 * bounds to drawInteriorWithFrame, which picks the kind of row from the text alone through
 * headerTitle. For a contact, drawPresence runs first because its result decides where the name
 * starts. expansionFrameWithFrame repeats that horizontal arithmetic without drawing, so a change
 * to one spacing has to be made in both.
 */
#include "emoji/share/VMChatBuddyCell.h"

#include <cmath>
#include <cstring>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"

namespace {

constexpr double kIconInset = 4;
constexpr double kHeaderShift = 4;
constexpr double kDotSize = 8;
constexpr double kBaselineFromBottom = 6;

// Presence 3 has no entry because drawPresence paints it as a dot before asking here. Null means
// no icon, and the name then starts further left.
const char* presenceImageName(int64_t presence)
{
    switch (presence) {
    case -1:
        return "MobileInList";
    case 2:
    case 4:
        return "list_busy";
    case 0:
        return "list_offline";
    case 1:
        return "presence_away";
    default:
        return nullptr;
    }
}

// The presences whose room the expansion frame counts (away is left out).
bool expansionCountsIcon(int64_t presence) { return presence == -1 || presence == 0 || presence == 2 || presence == 3; }

} // namespace

std::shared_ptr<VMChatBuddyCell> VMChatBuddyCell::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMChatBuddyCell>(new VMChatBuddyCell(frame));
}

VMChatBuddyCell::VMChatBuddyCell(const ui::Rect& frame)
    : ui::View(frame)
    , m_font(ui::Font::systemFontOfSize(ui::Font::kSystemFontSize))
{
}

void VMChatBuddyCell::setStringValue(const std::string& value)
{
    m_stringValue = value;
    setNeedsDisplay(true);
}

void VMChatBuddyCell::setPresenceID(int64_t presence)
{
    m_presenceID = presence;
    setNeedsDisplay(true);
}

std::optional<std::string> VMChatBuddyCell::headerTitle(const std::string& value)
{
    const size_t marker = std::strlen(kMarker);
    // The length test comes first: it keeps the two markers from overlapping and the subtraction
    // from going below zero. The marker has 6 characters, so "#vela#Contacts#vela#" with its 20
    // gives substr(6, 8), "Contacts", while a bare pair of markers, 12 long, is treated as a
    // contact's name.
    if (value.size() <= 2 * marker || value.compare(0, marker, kMarker) != 0
        || value.compare(value.size() - marker, marker, kMarker) != 0)
        return std::nullopt;
    return value.substr(marker, value.size() - 2 * marker);
}

void VMChatBuddyCell::drawRect(const ui::Rect& /*dirtyRect*/) { drawInteriorWithFrame(bounds()); }

void VMChatBuddyCell::drawInteriorWithFrame(const ui::Rect& frame)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double h = frame.size.height;
    ui::TextDrawingAttributes attributes;
    attributes.font = m_font;
    attributes.wraps = false;
    if (const auto header = headerTitle(m_stringValue)) {
        const std::string word = VPBundleHelper::localizedString(*header);
        const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(word, m_font);
        context->setFillColor(ui::Color::lightGrayColor());
        context->drawText(word, ui::Rect(frame.origin.x + h / 2 - kHeaderShift, frame.origin.y + std::ceil((h - size.height) / 2), size.width, size.height),
                          attributes.toDictionary());
        return;
    }
    const bool drewIcon = drawPresence(frame);
    // The name starts half a row height in, plus a whole row height when an icon or dot was drawn:
    // with h 24 that is 36 with a mark and 12 without.
    const double start = frame.origin.x + h / 2 + (drewIcon ? h : 0);
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_stringValue, m_font);
    const double baseline = frame.origin.y + h - kBaselineFromBottom;
    context->setFillColor(ui::Color::textColor());
    context->drawText(m_stringValue, ui::Rect(start, baseline - size.height, frame.size.width - (start - frame.origin.x), size.height),
                      attributes.toDictionary());
}

bool VMChatBuddyCell::drawPresence(const ui::Rect& frame)
{
    auto* context = ui::GraphicsContext::current();
    const double h = frame.size.height;
    if (m_presenceID == 3) {
        context->setFillColor(ui::Color::colorWithCalibratedRed(60 / 255.0, 195 / 255.0, 0, 1.0));
        // With h 24 the dot covers 12 to 20 across and 8 to 16 down; a corner radius of half its
        // size makes it a circle.
        const ui::Rect dot(frame.origin.x + h / 2, frame.origin.y + h / 2 - kDotSize / 2, kDotSize, kDotSize);
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(dot, kDotSize / 2, kDotSize / 2));
        return true;
    }
    const char* name = presenceImageName(m_presenceID);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    ui::ImageRef icon = name && util ? util->resBundleImageForResource(name, "png") : nullptr;
    if (!icon)
        return false;
    const ui::Size size = icon->size();
    const ui::Rect square(frame.origin.x + kIconInset + std::ceil((h - size.width) / 2), frame.origin.y + std::ceil((h - size.height) / 2),
                          size.width, size.height);
    context->drawImage(icon, square, {}, 1.0, ui::CompositingOperation::SourceOver, true);
    return true;
}

ui::Rect VMChatBuddyCell::expansionFrameWithFrame(const ui::Rect& frame) const
{
    if (headerTitle(m_stringValue))
        return {};
    const double h = frame.size.height;
    // With h 24, a counted icon and a name 170 wide, the row needs 170 + 12 + 24 = 206, so a frame
    // 200 wide expands to 207.
    double needed = ui::TextMeasurer::shared()->sizeOfString(m_stringValue, m_font).width + h / 2;
    if (expansionCountsIcon(m_presenceID))
        needed += h;
    if (frame.size.width >= needed)
        return {};
    return ui::Rect(frame.origin.x, frame.origin.y, needed + 1, h);
}
