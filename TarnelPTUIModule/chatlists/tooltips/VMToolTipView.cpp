/*
 * Lays out a text with a link at its end, draws it in a bubble and opens an article when the link
 * is clicked. The owner first chooses the text by type, then calls updateViewSize, which fits the
 * container and the window. Drawing centres the container in the bubble and stores the offsets,
 * and the click test subtracts the same offsets to find the character under the pointer. Sizing,
 * drawing and clicks all do without a text by returning early.
 */
#include "chatlists/tooltips/VMToolTipView.h"

#include <cmath>

#include "VCommonUI/VPBundleHelper.h"
#include "ui/AttributedString.h"
#include "ui/BezierPath.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/GlyphDrawing.h"
#include "ui/GraphicsContext.h"
#include "ui/LayoutManager.h"
#include "ui/OutsideAddress.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextContainer.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

constexpr double kToolTipBubbleRadius = 3;
constexpr double kToolTipArrowHalfWidth = 3;
// A height for measuring alone, large enough that wrapping isn't cut off before the used height is
// known.
constexpr double kToolTipWrappingHeight = 5000;

// The administrator's explanation and its "learn more" link, in grey on white.
ui::AttributedString adminConfiguredText(base::Range& linkRange)
{
    const std::string explanation = VPBundleHelper::localizedString("LN_Setting_Config_By_Admin_33477");
    const std::string link = VPBundleHelper::localizedString("LN_Msg_Learn_More_33477");
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Left);
    paragraph.setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(VMToolTipView::kFontSize);
    attributes.foregroundColor = ui::Color::colorWithSRGBRed(74.0 / 255, 74.0 / 255, 74.0 / 255, 0.4);
    attributes.paragraphStyle = paragraph;
    ui::AttributedString text(explanation + " " + link, attributes);
    // The range counts UTF-16 units, not the bytes of the std::string, and the 1 is the space
    // between the parts. An explanation of 40 units and a link of 10 give location 41 and length
    // 10.
    linkRange = { base::utf16Length(explanation) + 1, base::utf16Length(link) };
    ui::TextAttributes blue;
    blue.foregroundColor = ui::Color::blueColor();
    text.addAttributes(blue, linkRange);
    return text;
}

} // namespace

std::shared_ptr<VMToolTipView> VMToolTipView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMToolTipView>(new VMToolTipView(frame));
}

bool VMToolTipView::hasText() const { return m_textStorage && m_textStorage->length() > 0; }

void VMToolTipView::updateTextStorageWithType(uint64_t type)
{
    // The type is stored even when it has no text. The old text then stays visible, but
    // mouseDownAt ignores its link.
    m_curType = type;
    if (type != kAdminConfiguredType)
        return;
    base::Range link { base::kNotFound, 0 };
    const ui::AttributedString text = adminConfiguredText(link);
    replaceText(text);
    m_actionRange = link;
}

// The storage, layout manager and container are made together on the first text and kept from then
// on, so code that has checked hasText may use all three. Later texts replace just the characters,
// and the layout chain stays connected.
void VMToolTipView::replaceText(const ui::AttributedString& text)
{
    if (m_textStorage) {
        m_textStorage->setAttributedString(text);
        return;
    }
    m_textStorage = ui::TextStorage::create(text);
    m_layoutManager = ui::LayoutManager::create();
    m_textContainer = ui::TextContainer::create({ ui::TextMeasurer::kUnbounded, ui::TextMeasurer::kUnbounded });
    m_layoutManager->addTextContainer(m_textContainer);
    m_textStorage->addLayoutManager(m_layoutManager);
}

void VMToolTipView::updateViewSize()
{
    if (!hasText())
        return;
    const ui::Size natural = ui::TextMeasurer::shared()->sizeOfString(m_textStorage->attributedString());
    ui::Size content;
    // The padding cancels out: texts wider than 200 wrap. If the wrapped text uses 47.2 of height,
    // the container becomes 200 by 48 and the content 220 by 72.
    if (natural.width + kHorizontalPadding > kMaxTextWidth + kHorizontalPadding) {
        m_textContainer->setContainerSize({ kMaxTextWidth, kToolTipWrappingHeight });
        // Rounded up, not down: a container even a fraction shorter than its
        // text would leave the last line (the link) out of the layout.
        const double used = std::ceil(m_layoutManager->usedRectForTextContainer(m_textContainer.get()).size.height);
        m_textContainer->setContainerSize({ kMaxTextWidth, used });
        content = { kMaxTextWidth + kHorizontalPadding, used + kVerticalPadding };
    } else {
        m_textContainer->setContainerSize({ natural.width + kHorizontalPadding, natural.height });
        content = { natural.width + kHorizontalPadding, natural.height + kVerticalPadding };
    }
    // In a window the window is resized, since the manager reads its frame to place the tip; a
    // view without one resizes itself.
    if (auto bubbleWindow = window())
        bubbleWindow->setContentSize(content);
    else
        setFrameSize(content);
    setNeedsDisplay(true);
}

void VMToolTipView::drawBubble(ui::GraphicsContext& context) const
{
    const double width = bounds().size.width;
    const double height = bounds().size.height;
    context.setFillColor(ui::Color::clearColor());
    context.fillRect(bounds());
    context.setFillColor(ui::Color::whiteColor());
    ui::BezierPath::bezierPathWithRoundedRect({ 0, 0, width, height - kArrowHeight }, kToolTipBubbleRadius,
                                              kToolTipBubbleRadius)
        ->fill();
    // The view is flipped, so y grows downwards and the full height is the bottom edge. At 220 by
    // 72 the arrow runs from 107 and 113 at y 68 to its tip at 110, 72.
    auto arrow = ui::BezierPath::bezierPath();
    arrow->moveToPoint({ width / 2 - kToolTipArrowHalfWidth, height - kArrowHeight });
    arrow->lineToPoint({ width / 2, height });
    arrow->lineToPoint({ width / 2 + kToolTipArrowHalfWidth, height - kArrowHeight });
    arrow->closePath();
    arrow->fill();
}

void VMToolTipView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    drawBubble(*context);
    if (!hasText())
        return;
    const ui::Size container = m_textContainer->containerSize();
    // Kept in members because mouseDownAt needs the offsets of the last drawing. A 220 by 72
    // bubble with a 200 by 48 container gives 10 and 10, the arrow's 4 points being left out of
    // the height.
    m_textHOffset = static_cast<int64_t>(std::trunc((bounds().size.width - container.width) / 2));
    m_textVOffset = static_cast<int64_t>(std::trunc((bounds().size.height - kArrowHeight - container.height) / 2));
    const base::Range glyphs = m_layoutManager->glyphRangeForTextContainer(m_textContainer.get());
    ui::drawGlyphsForGlyphRange(*m_layoutManager, glyphs,
                                { static_cast<double>(m_textHOffset), static_cast<double>(m_textVOffset) }, this);
}

void VMToolTipView::mouseDown(const ui::Event& event)
{
    ui::View::mouseDown(event);
    // The manager's click monitor sees the press first and closes the tip
    // after testing the link; a closed tip does not test it twice.
    if (auto bubbleWindow = window(); bubbleWindow && bubbleWindow->isVisible())
        mouseDownAt(event.locationInWindow());
}

void VMToolTipView::mouseDownAt(ui::Point locationInWindow)
{
    if (m_curType != kAdminConfiguredType || !hasText() || m_actionRange.location == base::kNotFound)
        return;
    // A null view stands for window coordinates, and the conversion also accounts for the flipped
    // y axis.
    const ui::Point inView = convertPointFromView(locationInWindow, nullptr);
    const ui::Point inText { inView.x - static_cast<double>(m_textHOffset), inView.y - static_cast<double>(m_textVOffset) };
    const ui::Size container = m_textContainer->containerSize();
    // Clicks on the padding or the arrow end here, before the lookup can match them to a
    // character.
    if (inText.x < 0 || inText.y < 0 || inText.x > container.width || inText.y > container.height)
        return;
    const uint64_t index = m_layoutManager->characterIndexForPoint(inText, m_textContainer.get());
    // The end is exclusive: for location 41 and length 10, characters 41 to 50 open the article
    // and 51 does not.
    if (index >= m_actionRange.location && index < m_actionRange.max())
        ui::openOutsideAddress(kAdminSettingsArticleURL, ui::OutsideAddressKinds::WebPages, "chat");
}
