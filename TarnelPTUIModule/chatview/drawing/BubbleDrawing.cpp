// What the conversation list paints behind its text.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatview/list/RunKeys.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"

using namespace chat_runs;

namespace chat_drawing {

constexpr double kBubbleRadius = 12;
// The bubble reaches this far beyond the text on the left, right, top and bottom.
constexpr double kBubbleSideMargin = 9;
// Applied above and below alike, so a bubble is 20 points taller than its text.
constexpr double kBubbleTopMargin = 10;
// Bubbles of messages with an expanded link preview have fixed widths.
constexpr double kExpandedPreviewWidth = 325;
// Used once the text container is at least kLargeViewWidth wide.
constexpr double kLargeExpandedPreviewWidth = 566;
constexpr double kHoverTimeRightMargin = 9;
constexpr double kHoverTimeFontSize = 11;
constexpr double kHoverTimeGrey = 173.0 / 255;
constexpr double kDotSize = 10;
constexpr double kDotGap = 10;
// The edit panel: narrower than the list by this much, and at least this high.
constexpr double kEditPanelWidthInset = 67;
constexpr double kEditPanelMinHeight = 86;
// Applies while the panel's error type is anything but kNoError.
constexpr double kEditPanelMinHeightWithError = 107;
constexpr double kEditPanelRedrawDelay = 0.2;

} // namespace chat_drawing

using namespace chat_drawing;

// The base class paints first, so the bubbles lie over its background. Then each paragraph with
// characters in the dirty rect gets its whole bubble, even when only part of it needs painting.
void VMChatMessagesTextView::drawViewBackgroundInRect(const ui::Rect& rect)
{
    VMChatTextView::drawViewBackgroundInRect(rect);
    const ui::Point origin = textContainerOrigin();
    auto layout = layoutManager();
    // The layout works in container coordinates, so the container's origin is taken off here and
    // added back in bubbleRect.
    const ui::Rect inContainer = ui::rectOffset(rect, -origin.x, -origin.y);
    const base::Range characters = layout->characterRangeForGlyphRange(
        layout->glyphRangeForBoundingRect(inContainer, textContainer().get()));
    // A range that reaches past the text is not drawn, as the attributes are read at character
    // indexes below.
    const auto& storage = textStorage();
    if (characters.length == 0 || characters.max() > storage->length())
        return;
    for (uint64_t at = characters.location; at < characters.max();) {
        const base::Range paragraph = storage->paragraphRangeForRange({ at, 0 });
        drawMessageBackground(paragraph, rect);
        // Stepping at least one character keeps the loop moving even if a paragraph range does not
        // reach past the current index.
        at = std::max(paragraph.max(), at + 1);
    }
}

// The bubble attributes are read once, at the message's first character.
void VMChatMessagesTextView::drawMessageBackground(base::Range paragraph, const ui::Rect& dirtyRect)
{
    const ui::TextAttributes look = textStorage()->attributesAtIndex(paragraph.location);
    const ui::ColorRef backColor = look.customValue(kBackColor).objectAs<ui::Color>();
    // Without a back colour the paragraph gets nothing at all: no bubble, edit panel, hover time
    // or dot.
    if (!backColor)
        return;
    const base::Value expanded = look.customValue(kIsPreviewExpanded);
    // The attribute's mere presence, even as false, gives the bubble its fixed width; only a true
    // value squares the bottom corners further down.
    const ui::Rect bubble = bubbleRect(paragraph, !expanded.isNull());
    // A message being edited gets the edit panel in place of its bubble.
    if (look.customValue(kIsEditing).boolValue() && m_editView) {
        placeEditPanel(bubble);
        return;
    }
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    auto path = ui::BezierPath::bezierPathWithRoundedRect(bubble, kBubbleRadius, kBubbleRadius);
    const base::Value hoverIndex = look.customValue(kHoverIndex);
    // The hover time sits in the else branch, so a message marked as first does not show it.
    if (!look.customValue(kIsFirstMessage).isNull()) {
        // The list is flipped: this squares the top-left corner.
        path->appendBezierPath(*ui::BezierPath::bezierPathWithRect(
            { bubble.origin.x, bubble.origin.y, kBubbleRadius, kBubbleRadius }));
    } else if (!hoverIndex.isNull() && hoverIndex.unsignedLongLongValue() == hoveredIndex()) {
        drawHoverTime(look.customValue(kHiddenDate).stringValue(), bubble, dirtyRect);
    }
    // Squares both bottom corners with a strip as high as the radius: a bubble from y 100 to 160
    // gets one from 148 to 160.
    if (expanded.boolValue()) {
        path->appendBezierPath(*ui::BezierPath::bezierPathWithRect(
            { bubble.origin.x, bubble.origin.y + bubble.size.height - kBubbleRadius, bubble.size.width, kBubbleRadius }));
    }
    // The colour is set only now because drawHoverTime changes the fill colour of the same
    // context; set earlier, the bubble could come out in the grey of the time.
    context->setFillColor(backColor);
    context->fillPath(*path);
    // A message with a positive kE2EValue that is not being decoded gets a red dot, 10 points
    // right of the bubble. For a height of 45 the dot starts ceil(22.5) - 5 = 18 points below the
    // bubble's top.
    if (look.customValue(kE2EValue).intValue() > 0 && !look.customValue(kIsDecoding).boolValue()) {
        const ui::Rect dot { bubble.origin.x + bubble.size.width + kDotGap,
                             bubble.origin.y + std::ceil(bubble.size.height / 2) - kDotSize / 2, kDotSize, kDotSize };
        context->setFillColor(ui::Color::redColor());
        context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(dot, kDotSize / 2, kDotSize / 2));
    }
}

ui::Rect VMChatMessagesTextView::bubbleRect(base::Range paragraph, bool hasExpandedPreview)
{
    const ui::Rect used = usedRectOfParagraph(paragraph);
    const ui::Point origin = textContainerOrigin();
    // With the container's origin at zero, text at (20, 30) sized 100 by 16 gives a bubble at (11,
    // 20) sized 118 by 36.
    ui::Rect bubble { used.origin.x + origin.x - kBubbleSideMargin, used.origin.y + origin.y - kBubbleTopMargin,
                      used.size.width + 2 * kBubbleSideMargin, used.size.height + 2 * kBubbleTopMargin };
    if (hasExpandedPreview) {
        const bool large = textContainer()->containerSize().width >= kLargeViewWidth;
        // Only the width is replaced; the left edge and the height still follow the text.
        bubble.size.width = large ? kLargeExpandedPreviewWidth : kExpandedPreviewWidth;
    }
    return bubble;
}

// The time of the hovered message, right-aligned in the list and centred on its bubble.
void VMChatMessagesTextView::drawHoverTime(const std::string& time, const ui::Rect& bubble, const ui::Rect& dirtyRect)
{
    if (time.empty())
        return;
    ui::TextDrawingAttributes drawing;
    drawing.font = ui::Font::systemFontOfSize(kHoverTimeFontSize);
    drawing.wraps = false;
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(time, drawing.font);
    auto* context = ui::GraphicsContext::current();
    context->setFillColor(ui::Color::colorWithCalibratedWhite(kHoverTimeGrey, 1));
    context->drawText(time,
                      { dirtyRect.size.width - kHoverTimeRightMargin - size.width,
                        bubble.origin.y + (bubble.size.height - size.height) / 2, size.width, size.height },
                      drawing.toDictionary());
}

void VMChatMessagesTextView::placeEditPanel(const ui::Rect& bubble)
{
    const double least = m_editView->errorType() != VMChatEditMessageViewController::kNoError
                             ? kEditPanelMinHeightWithError
                             : kEditPanelMinHeight;
    const double height = std::max(bubble.size.height, least);
    const double bottom = bounds().origin.y + bounds().size.height;
    // A panel that would reach below the list moves up to end at its bottom. With the bottom at
    // 560 and no error, a bubble at y 500 with height 40 gives a panel 86 high, and 586 > 560 puts
    // it at y 474.
    const double y = bubble.origin.y + height > bottom ? bottom - height : bubble.origin.y;
    auto panelView = m_editView->view();
    panelView->setFrame({ bubble.origin.x, y, frame().size.width - kEditPanelWidthInset, height });
    // This runs on each draw of the edited message, so the pending update is replaced: a burst of
    // draws ends in one updateAllViews, 0.2 seconds after the last.
    m_editPanelUpdates.cancelAll();
    // The weak pointer keeps a waiting update from holding a released panel alive.
    std::weak_ptr<VMChatEditMessageViewController> panel = m_editView;
    m_editPanelUpdates.afterDelay(kEditPanelRedrawDelay, [panel] {
        if (auto shown = panel.lock())
            shown->updateAllViews();
    });
    if (panelView->isHidden())
        panelView->setHidden(false);
}
