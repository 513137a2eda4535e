/*
 * Draws a recipient row from drawRect through drawInteriorWithFrame. A separator takes its own
 * short path; other rows get an optional check mark, then their text. With a role the text is
 * first cut by fittedText, then it is laid out through a text storage, layout manager and
 * container so its height can be centred. The measured widths end up in the row as its tooltip
 * flag, which is therefore only as fresh as the last drawing that reached the text.
 */
#include "chat/recipients/VPChatUserItemCell.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMColor.h"
#include "base/ComposedCharacters.h"
#include "chat/recipients/VMChatListUserInfo.h"
#include "ui/AttributedString.h"
#include "ui/BezierPath.h"
#include "ui/GlyphDrawing.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"

namespace {

constexpr double kRowFontSize = 13;
// Check mark column, its gap and the text's left margin, then the right margin.
constexpr double kRowTextLeft = 8 + 9 + 7;
// Comes to 44, so a row 200 wide leaves 156 for text.
constexpr double kRowTextRoomLess = 8 + 9 + 7 + 20;
constexpr const char* kRowEllipsis = "...";

double rowTextWidth(const std::string& text, const ui::FontRef& font)
{
    return ui::TextMeasurer::shared()->sizeOfString(text, font).width;
}

// The byte length of the name's first character (with its combining marks).
size_t firstCharacterLength(const std::string& text)
{
    size_t length = 0;
    base::enumerateComposedCharacterSequences(text, [&](std::string_view sequence, base::Range) {
        length = sequence.size();
        // Ends the enumeration after one sequence; going on would overwrite the length with later
        // ones. Empty text has no sequence and gives 0.
        return false;
    });
    return length;
}

} // namespace

std::shared_ptr<VPChatUserItemCell> VPChatUserItemCell::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPChatUserItemCell>(new VPChatUserItemCell(frame));
}

void VPChatUserItemCell::setRepresentedObject(std::shared_ptr<VMChatListUserInfo> row)
{
    m_row = std::move(row);
    setNeedsDisplay(true);
}

void VPChatUserItemCell::drawRect(const ui::Rect& /*dirtyRect*/)
{
    // Passes the whole bounds whatever part is dirty, since the centring and the text room are
    // worked out from the full frame.
    drawInteriorWithFrame(bounds(), this);
}

std::string VPChatUserItemCell::fittedText(const std::string& name, const std::string& role, double room)
{
    const ui::FontRef font = ui::Font::systemFontOfSize(kRowFontSize);
    if (rowTextWidth(name + role, font) <= room)
        return name + role;
    // With a room of 100, a role 40 wide and an ellipsis 10 wide, the name gets 50. In a very
    // narrow room this goes negative, and the minimum of one character below takes over.
    const double nameRoom = room - rowTextWidth(role, font) - rowTextWidth(kRowEllipsis, font);
    // At least the first character stays, however narrow the room.
    const size_t first = firstCharacterLength(name);
    const size_t kept = std::max(first, ui::TextMeasurer::shared()->lengthOfPrefixFitting(name, font, nameRoom));
    // The result ends with the role unshortened; drawInteriorWithFrame relies on that to find
    // where the name stops.
    return name.substr(0, kept) + kRowEllipsis + role;
}

void VPChatUserItemCell::drawSeparator(const ui::Rect& f) const
{
    auto* context = ui::GraphicsContext::current();
    context->setFillColor(VMColor::colorWithRGBString("F0F0F0"));
    // For a height of 25 the line starts at ceil(12.5) - 1 = 12 below the frame's top.
    context->fillRect(ui::Rect(f.origin.x, std::ceil(f.size.height / 2) + f.origin.y - 1, f.size.width, 1));
}

void VPChatUserItemCell::drawCheckMark(const ui::Rect& f) const
{
    const double left = f.origin.x + 8;
    // The view is flipped, so larger y is lower. In a row 24 high at the origin, top is 8 and the
    // tick runs from (8, 13) down to (11, 16) and up to (16, 10).
    const double top = f.size.height / 2 + f.origin.y - 4;
    auto path = ui::BezierPath::bezierPath();
    path->setLineWidth(1.5);
    path->setLineCapStyle(ui::BezierPath::LineCapStyle::Round);
    path->moveToPoint({ left, top + 5 });
    path->lineToPoint({ left + 3, top + 8 });
    path->lineToPoint({ left + 8, top + 2 });
    auto* context = ui::GraphicsContext::current();
    context->setStrokeColor(VMColor::colorWithRGBString("444444"));
    context->strokePath(*path);
}

void VPChatUserItemCell::drawInteriorWithFrame(const ui::Rect& f, ui::View* controlView)
{
    if (!m_row || !ui::GraphicsContext::current())
        return;
    if (m_row->userID() == VMChatListUserInfo::kSeparatorID)
        return drawSeparator(f);
    if (m_row->isListItemChecked())
        drawCheckMark(f);

    const double room = static_cast<float>(f.size.width - kRowTextRoomLess);
    const ui::FontRef font = ui::Font::systemFontOfSize(kRowFontSize);
    const auto name = m_row->userName();
    const auto role = m_row->userRole();
    const bool withRole = name && !name->empty() && role && !role->empty();
    // A name without a role is passed on uncut; the paragraph's tail truncation shortens it during
    // layout.
    const std::string text = withRole ? fittedText(*name, *role, room) : name.value_or("");
    if (!font || text.empty())
        return;
    // Counted in bytes from the end: "Jo... (host)" has 12, the role 7, so the first 5 take the
    // name's colour, dots included.
    const size_t nameLength = withRole ? text.size() - role->size() : text.size();

    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Natural);
    paragraph.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    ui::AttributedString styled(text.substr(0, nameLength),
                                { .font = font, .foregroundColor = VMColor::colorWithRGBString("444444"), .paragraphStyle = paragraph });
    if (withRole)
        styled.append(text.substr(nameLength),
                      { .font = font, .foregroundColor = VMColor::colorWithRGBString("AAAAAA"), .paragraphStyle = paragraph });

    auto storage = ui::TextStorage::create(styled);
    auto layout = ui::LayoutManager::create();
    auto container = ui::TextContainer::create({ room, f.size.height });
    // Padding would take width from the room that fittedText has already measured against.
    container->setLineFragmentPadding(0);
    layout->addTextContainer(container);
    storage->addLayoutManager(layout);
    // In the Cocoa text system this query is what performs the layout, and the used rect holds
    // good only afterwards, so keep this order.
    const base::Range glyphs = layout->glyphRangeForTextContainer(container.get());
    const ui::Rect used = layout->usedRectForTextContainer(container.get());
    ui::drawGlyphsForGlyphRange(*layout, glyphs,
                                { f.origin.x + kRowTextLeft, f.origin.y + (f.size.height - used.size.height) / 2 }, controlView);

    const double textWidth = ui::TextMeasurer::shared()->sizeOfString(styled).width;
    // Any row with a role offers the tooltip, cut or not. Without one, in a room of 156, a name
    // 170 wide does (over 166), while one 160 wide does only if the laid-out line came out
    // narrower than 156.
    m_row->setShouldShowTooltip(textWidth > room + 10 || withRole || (textWidth > room && used.size.width < room));
}
