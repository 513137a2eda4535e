// Where a token field's tokens sit, how they are drawn, and what a click on
// one does.
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "ui/Menu.h"
#include "ui/TextMeasurer.h"
#include "ui/TokenField.h"

namespace ui {

namespace {

// Room on each side of a token's text, between two pieces, and for the menu
// mark at the end of a token with a menu.
constexpr double kTokenPadding = 4;
constexpr double kPieceGap = 2;
constexpr double kMenuAreaWidth = 12;

} // namespace

// The tokens and the editing text, left to right on one line of the text rect.
std::vector<TokenField::Piece> TokenField::layoutPieces() const
{
    Rect area = textRect();
    auto* measurer = TextMeasurer::shared();
    std::vector<Piece> pieces;
    double x = area.minX();
    auto place = [&](long token, double width) {
        pieces.push_back({ token, Rect(x, area.minY(), width, area.height()) });
        x += width + kPieceGap;
    };
    auto placeEditing = [&] {
        if (!m_editing.empty())
            place(-1, measurer->sizeOfString(m_editing, font()).width);
    };
    for (long i = 0; i < static_cast<long>(m_tokens.size()); ++i) {
        if (i == m_insertionIndex)
            placeEditing();
        double width = measurer->sizeOfString(displayStringForToken(i), font()).width + 2 * kTokenPadding;
        place(i, width + (tokenHasMenu(i) ? kMenuAreaWidth : 0));
    }
    if (m_insertionIndex >= static_cast<long>(m_tokens.size()))
        placeEditing();
    return pieces;
}

Rect TokenField::rectForToken(long index) const
{
    for (const auto& piece : layoutPieces())
        if (piece.token == index && index >= 0)
            return piece.rect;
    return kZeroRect;
}

Rect TokenField::menuRectForToken(long index) const
{
    if (!tokenHasMenu(index))
        return kZeroRect;
    Rect token = rectForToken(index);
    return Rect(token.maxX() - kMenuAreaWidth, token.minY(), kMenuAreaWidth, token.height());
}

long TokenField::tokenIndexAtPoint(Point point) const
{
    for (const auto& piece : layoutPieces())
        if (piece.token >= 0 && rectContainsPoint(piece.rect, point))
            return piece.token;
    return -1;
}

void TokenField::mouseDown(const Event& event)
{
    auto keepAlive = self<TokenField>();
    TextField::mouseDown(event);
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    long index = tokenIndexAtPoint(point);
    if (index < 0) { // the caret goes where the selection ended
        setInsertionIndex(m_insertionIndex);
        return;
    }
    // Selecting finishes the editing text, which may move the tokens: look again.
    tokenizeEditingString();
    index = tokenIndexAtPoint(point);
    if (index < 0)
        return;
    selectTokenAtIndex(index);
    if (!rectContainsPoint(menuRectForToken(index), point))
        return;
    auto watcher = tokenDelegate();
    MenuRef menu = watcher ? watcher->menuForRepresentedObject(*this, m_tokens[static_cast<size_t>(index)]) : nullptr;
    if (menu) {
        Rect token = rectForToken(index);
        menu->popUpMenuPositioningItem(nullptr, Point { token.minX(), token.minY() }, this);
    }
}

void TokenField::drawContent(GraphicsContext& context, const Rect& textRect)
{
    if (m_tokens.empty() && m_editing.empty())
        return TextField::drawContent(context, textRect);
    base::Range selected = effectiveSelection();
    for (const auto& piece : layoutPieces()) {
        if (piece.token < 0) {
            context.setFillColor(textColor());
            context.drawText(m_editing, piece.rect);
            continue;
        }
        bool isSelected = selected.containsLocation(static_cast<uint64_t>(piece.token));
        context.setFillColor(isSelected ? Color::selectedTextBackgroundColor() : Color::controlColor());
        context.setStrokeColor(Color::gridColor());
        switch (styleForToken(piece.token)) {
        case TokenStyle::Rounded: {
            auto path = BezierPath::bezierPathWithRoundedRect(piece.rect, piece.rect.height() / 2, piece.rect.height() / 2);
            context.fillPath(*path);
            context.strokePath(*path);
            break;
        }
        case TokenStyle::Squared:
            context.fillRect(piece.rect);
            context.strokeRect(piece.rect);
            break;
        case TokenStyle::PlainSquared:
            context.fillRect(piece.rect);
            break;
        default: // None: plain text
            break;
        }
        context.setFillColor(textColor());
        context.drawText(displayStringForToken(piece.token), rectInset(piece.rect, kTokenPadding, 0));
    }
}

} // namespace ui
