#include "scheduling/alternatehost/VMAlternateHostTextView.h"

#include "VCommonUI/VMStringAttributes.h"
#include "VCommonUI/VPBundleHelper.h"
#include "scheduling/alternatehost/VMAlternateHostCell.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMAlternateHostTextView> VMAlternateHostTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMAlternateHostTextView> view(new VMAlternateHostTextView(frame));
    view->didCreate();
    view->awakeFromNib();
    return view;
}

VMAlternateHostTextView::VMAlternateHostTextView(const ui::Rect& frame) : ui::TextView(frame) { }

// "Lucida Grande" may be missing; the system font of the same size stands in.
void VMAlternateHostTextView::awakeFromNib()
{
    ui::TextAttributes attributes;
    attributes.font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 11);
    attributes.foregroundColor = ui::Color::grayColor();
    m_placeHolderString = ui::AttributedString(
        VPBundleHelper::localizedString("LN_Schedule_Input_Alternate_Host_Example_18144"), attributes);
}

std::shared_ptr<VMAlternateHostCell> VMAlternateHostTextView::cellAtIndex(uint64_t index) const
{
    const auto& text = textStorage()->characters();
    if (index >= text.size() || text[index] != ui::kAttachmentCharacter)
        return nullptr;
    const auto attachment = textStorage()->attributesAtIndex(index).attachment;
    return attachment ? std::dynamic_pointer_cast<VMAlternateHostCell>(attachment->cell) : nullptr;
}

std::vector<std::shared_ptr<VMAlternateHostCell>> VMAlternateHostTextView::cells() const
{
    std::vector<std::shared_ptr<VMAlternateHostCell>> found;
    for (uint64_t index = 0; index < textStorage()->length(); ++index)
        if (auto cell = cellAtIndex(index))
            found.push_back(std::move(cell));
    return found;
}

void VMAlternateHostTextView::updateSelectedRanges(const std::vector<base::Range>& ranges, bool isKeyWindow,
                                                   bool isFirstResponder)
{
    const uint64_t chipStyle = isKeyWindow ? (isFirstResponder ? VMAlternateHostCell::kStyleSelected
                                                               : VMAlternateHostCell::kStyleNormal)
                                           : VMAlternateHostCell::kStyleWindowNotKey;
    const ui::ColorRef painted = isKeyWindow && isFirstResponder
        ? ui::Color::colorWithDeviceRed(175 / 255.0, 215 / 255.0, 1, 1)
        : ui::Color::colorWithDeviceWhite(0.85, 1);
    const uint64_t length = textStorage()->length();
    for (const base::Range& range : ranges) {
        for (uint64_t index = range.location; index < range.max() && index < length; ++index) {
            if (auto cell = cellAtIndex(index))
                cell->setStyle(chipStyle);
            else if (textStorage()->characters()[index] != ui::kAttachmentCharacter)
                m_temporaryBackgrounds[index] = painted;
        }
    }
    setNeedsDisplay(true);
}

void VMAlternateHostTextView::removeTemporaryInfoAtState(bool inactive)
{
    m_temporaryBackgrounds.clear();
    for (const auto& cell : cells())
        cell->setStyle(inactive ? VMAlternateHostCell::kStyleWindowNotKey : VMAlternateHostCell::kStyleNormal);
    setNeedsDisplay(true);
}

void VMAlternateHostTextView::setSelectedRanges(std::vector<base::Range> ranges, ui::SelectionAffinity affinity,
                                                bool stillSelecting)
{
    removeTemporaryInfoAtState(false);
    updateSelectedRanges(ranges, true, true);
    ui::TextView::setSelectedRanges(std::move(ranges), affinity, stillSelecting);
}

bool VMAlternateHostTextView::resignFirstResponder()
{
    removeTemporaryInfoAtState(false);
    return ui::TextView::resignFirstResponder();
}

// The platform's own selection colour is off: the view paints its selection.
void VMAlternateHostTextView::viewDidMoveToWindow()
{
    ui::TextView::viewDidMoveToWindow();
    setSelectedTextAttributes({});
    m_subscriptions.cancelAll();
    const ui::Window* shown = window().get();
    if (!shown)
        return;
    m_subscriptions.observe(ui::WindowNotification::DidBecomeKey, shown,
                            [this](const base::Notification&) { windowDidBecomeKey(); });
    m_subscriptions.observe(ui::WindowNotification::DidResignKey, shown,
                            [this](const base::Notification&) { windowDidResignKey(); });
}

void VMAlternateHostTextView::windowDidBecomeKey()
{
    auto shown = window();
    if (isHidden() || !shown)
        return;
    removeTemporaryInfoAtState(false);
    updateSelectedRanges(selectedRanges(), true, shown->firstResponder().get() == this);
}

void VMAlternateHostTextView::windowDidResignKey()
{
    if (isHidden() || !window())
        return;
    removeTemporaryInfoAtState(true);
    updateSelectedRanges(selectedRanges(), false, false);
}

ui::ColorRef VMAlternateHostTextView::temporaryBackgroundAtIndex(uint64_t index) const
{
    const auto found = m_temporaryBackgrounds.find(index);
    return found == m_temporaryBackgrounds.end() ? nullptr : found->second;
}

void VMAlternateHostTextView::drawViewBackgroundInRect(const ui::Rect& rect)
{
    ui::TextView::drawViewBackgroundInRect(rect);
    auto* context = ui::GraphicsContext::current();
    auto layout = layoutManager();
    if (!context || !layout)
        return;
    const uint64_t length = textStorage()->length();
    for (const auto& [index, color] : m_temporaryBackgrounds) {
        if (index >= length)
            continue;
        const ui::Rect glyph = layout->boundingRectForGlyphRange({ index, 1 }, textContainer().get());
        context->setFillColor(color);
        context->fillRect(ui::rectOffset(glyph, textContainerOrigin().x, textContainerOrigin().y));
    }
}

void VMAlternateHostTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::TextView::drawRect(dirtyRect);
    if (!textStorage()->characters().empty() || m_placeHolderString.empty())
        return;
    const ui::Size size = ui::TextMeasurer::shared()->sizeOfString(m_placeHolderString);
    drawStringInRect(m_placeHolderString.string(), ui::Rect(kPlaceholderOrigin, size),
                     &m_placeHolderString.runs().front().attributes);
}
