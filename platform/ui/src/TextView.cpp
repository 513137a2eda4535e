/*
 * Holds an editable, selectable text and turns mouse and key events into selections, edits and
 * delegate calls. The view keeps the storage, the storage keeps the layout manager, and the layout
 * manager places the text in a container that follows the view's width. User edits pass through
 * replaceRange, where the delegate can refuse them, while setString writes to the storage
 * directly. Points from events are in view coordinates and lose the inset before they reach the
 * layout manager. A drag lives in m_dragAnchor from mouse-down to mouse-up.
 */
#include "ui/TextView.h"

#include <algorithm>

#include "ui/Event.h"
#include "ui/GlyphDrawing.h"
#include "ui/TextAttachmentCell.h"

#include "KeyCommands.h"

namespace ui {

// Creation takes two steps because didCreate hands out shared and weak pointers to the view, which
// cannot be had until a shared_ptr owns it.
std::shared_ptr<TextView> TextView::create(const Rect& frame)
{
    auto view = std::shared_ptr<TextView>(new TextView(frame));
    view->didCreate();
    return view;
}

void TextView::didCreate()
{
    m_container->setTextView(self<TextView>());
    // The view keeps the layout manager alive through its storage, so a strong pointer in this
    // callback would form a cycle and the view would not be freed.
    std::weak_ptr<TextView> weak = self<TextView>();
    layoutManager()->onInvalidateDisplay = [weak](base::Range) {
        if (auto self = weak.lock())
            self->setNeedsDisplay(true);
    };
    // The flag keeps its value; the call is made for its registration of the dragged types.
    setRichText(m_richText);
}

TextView::TextView(const Rect& frame)
    : View(frame)
    , m_storage(TextStorage::create())
    , m_container(TextContainer::create({ frame.size.width, TextMeasurer::kUnbounded }))
    , m_minSize(frame.size)
    , m_backgroundColor(Color::textBackgroundColor())
{
    m_container->setWidthTracksTextView(true);
    auto manager = LayoutManager::create();
    manager->addTextContainer(m_container);
    m_storage->addLayoutManager(manager); // the storage keeps it
    m_selectedTextAttributes.backgroundColor = Color::selectedTextBackgroundColor();
}

void TextView::setString(std::string_view text)
{
    // The delegate is not asked or told here, and m_editable is not checked, so a program can fill
    // a read-only view.
    m_storage->replaceCharactersInRange({ 0, m_storage->length() }, text);
    if (m_font)
        applyFont({ 0, m_storage->length() });
    setSelectedRange({ m_storage->length(), 0 });
}

void TextView::setFont(FontRef font)
{
    m_font = std::move(font);
    // A null font is remembered, but text already in the storage keeps the font it has.
    if (!m_font)
        return;
    applyFont({ 0, m_storage->length() });
    if (m_typingAttributes)
        m_typingAttributes->font = m_font;
    setNeedsDisplay(true);
}

void TextView::applyFont(base::Range range)
{
    if (range.length == 0)
        return;
    TextAttributes font;
    font.font = m_font;
    m_storage->addAttributes(font, range);
}

void TextView::setRichText(bool flag)
{
    m_richText = flag;
    // Types registered for the previous flag must go first, or they could linger beside the new
    // ones.
    unregisterDraggedTypes();
    registerForDraggedTypes(readablePasteboardTypes());
}

void TextView::setDrawsBackground(bool flag)
{
    m_drawsBackground = flag;
    setNeedsDisplay(true);
}

void TextView::setBackgroundColor(ColorRef color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void TextView::sizeToFit()
{
    if (!m_verticallyResizable)
        return;
    Rect used = layoutManager()->usedRectForTextContainer(m_container.get());
    // The inset counts twice, above and below the text: used height 130 with an inset of 5 gives
    // 140, unless the minimum height is larger.
    double height = std::max(m_minSize.height, used.maxY() + 2 * m_inset.height);
    if (height != frame().height())
        setFrameSize({ frame().width(), height });
}

bool TextView::replaceCharactersInRange(base::Range range, std::string_view text)
{
    return replaceRange(range, nullptr, text);
}

bool TextView::replaceCharactersInRange(base::Range range, const AttributedString& text)
{
    return replaceRange(range, &text, text.string());
}

// The one path of every edit made through the view: the delegate agrees
// first, the insertion point lands after the new text, the delegate hears of it.
bool TextView::replaceRange(base::Range range, const AttributedString* rich, std::string_view plain)
{
    uint64_t length = m_storage->length();
    if (!m_editable || range.location > length)
        return false;
    // Subtracting from the length avoids the overflow that location + length could cause. In a
    // text of 10, the range {8, 5} becomes {8, 2}; a location of 10 is allowed and appends.
    range.length = std::min(range.length, length - range.location);
    if (!shouldChangeTextInRange(range, std::string(plain)))
        return false;
    if (rich)
        m_storage->replaceCharactersInRange(range, *rich);
    else if (range == selectedRange())
        m_storage->replaceCharactersInRange(range, AttributedString(std::string(plain), typingAttributes()));
    else
        m_storage->replaceCharactersInRange(range, plain);
    // Storage positions count UTF-16 units while `plain` is UTF-8: an emoji of four bytes moves
    // the insertion point by 2.
    setSelectedRange({ range.location + base::utf16Length(plain), 0 });
    didChangeText();
    return true;
}

TextAttributes TextView::typingAttributes() const
{
    if (m_typingAttributes)
        return *m_typingAttributes;
    const uint64_t length = m_storage->length();
    if (length == 0) {
        TextAttributes attributes;
        attributes.font = m_font;
        return attributes;
    }
    // A selection's own first character, else the one before the insertion point.
    const base::Range selection = selectedRange();
    const uint64_t location = std::min(selection.location, length);
    // A selection {5, 3} reads character 5, an insertion point at 5 reads character 4, and one at
    // 0 reads character 0.
    const uint64_t index = selection.length > 0 && location < length ? location : (location > 0 ? location - 1 : 0);
    TextAttributes attributes = m_storage->attributesAtIndex(index);
    // Otherwise text typed after an attachment would carry that attachment too.
    attributes.attachment.reset();
    return attributes;
}

bool TextView::shouldChangeTextInRange(base::Range range, const std::optional<std::string>& replacement)
{
    if (!m_editable)
        return false;
    auto d = delegate();
    return !d || d->shouldChangeTextInRange(*this, range, replacement);
}

void TextView::didChangeText()
{
    auto d = delegate();
    // The begin notice goes out at the first change after gaining focus, not on focus itself, and
    // before the change notice.
    if (m_firstResponder && !m_editingBegun) {
        m_editingBegun = true;
        if (d)
            d->textDidBeginEditing(*this);
    }
    if (d)
        d->textDidChange(*this);
}

void TextView::insertText(std::string_view text) { replaceCharactersInRange(selectedRange(), text); }

bool TextView::becomeFirstResponder()
{
    m_firstResponder = true;
    m_editingBegun = false;
    return true;
}

bool TextView::resignFirstResponder()
{
    // The flag is read before it is cleared, since the end notice is owed just when a begin was
    // recorded.
    bool began = m_editingBegun;
    m_firstResponder = false;
    m_editingBegun = false;
    if (auto d = began ? delegate() : nullptr)
        d->textDidEndEditing(*this);
    return true;
}

uint64_t TextView::characterIndexForPoint(Point pointInView)
{
    Point inContainer { pointInView.x - m_inset.width, pointInView.y - m_inset.height };
    Rect used = layoutManager()->usedRectForTextContainer(m_container.get());
    // Above or below the used area there is no character to report; the insertion variant below
    // answers with the nearest end of the text instead.
    if (m_storage->length() == 0 || inContainer.y < 0 || inContainer.y >= used.maxY())
        return base::kNotFound;
    return layoutManager()->characterIndexForPoint(inContainer, m_container.get());
}

uint64_t TextView::characterIndexForInsertionAtPoint(Point pointInView)
{
    Point inContainer { pointInView.x - m_inset.width, pointInView.y - m_inset.height };
    Rect used = layoutManager()->usedRectForTextContainer(m_container.get());
    if (m_storage->length() == 0 || inContainer.y < 0)
        return 0;
    if (inContainer.y >= used.maxY())
        return m_storage->length();
    double fraction = 0;
    uint64_t index = layoutManager()->characterIndexForPoint(inContainer, m_container.get(), &fraction);
    // Past the middle of a character the insertion point goes after it, stepping over a whole
    // composed character. A line break is excepted, because the position after it belongs to the
    // next line.
    if (fraction > 0.5 && index < m_storage->length() && !TextStorage::isLineBreak(m_storage->characters()[index]))
        index = composedBoundary(index, true);
    return index;
}

Rect TextView::frameOfAttachmentAtIndex(uint64_t charIndex)
{
    return rectOffset(attachmentFrameForGlyphAtIndex(*layoutManager(), charIndex), m_inset.width, m_inset.height);
}

void TextView::mouseDown(const Event& event)
{
    if (!isSelectable())
        return;
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    uint64_t index = characterIndexForPoint(point);
    // A press off the text moves the insertion point to the end and sets no anchor.
    if (index == base::kNotFound) {
        setSelectedRange({ m_storage->length(), 0 });
        return;
    }
    auto attributes = m_storage->attributesAtIndex(index);
    // The order matters: an attachment's cell has first claim, then a link the delegate handles,
    // and what is left starts a selection.
    if (attachmentCellTookClick(event, attributes, index))
        return;
    if (auto d = attributes.link ? delegate() : nullptr; d && d->clickedOnLink(*this, *attributes.link, index))
        return;
    // The position is looked up again because selecting needs the nearest gap between characters,
    // while the index above names the character under the pointer.
    m_dragAnchor = characterIndexForInsertionAtPoint(point);
    setSelectedRange({ *m_dragAnchor, 0 }, m_affinity, true);
}

void TextView::mouseDragged(const Event& event)
{
    if (!m_dragAnchor)
        return View::mouseDragged(event);
    uint64_t index = characterIndexForInsertionAtPoint(convertPointFromView(event.locationInWindow(), nullptr));
    // The anchor stays put and the pointer may be on either side of it: anchor 8 and pointer 3
    // select {3, 5}.
    uint64_t start = std::min(index, *m_dragAnchor);
    setSelectedRange({ start, std::max(index, *m_dragAnchor) - start }, m_affinity, true);
}

void TextView::mouseUp(const Event& event)
{
    if (!m_dragAnchor)
        return View::mouseUp(event);
    m_dragAnchor.reset();
    // The same ranges are set once more, now with false as the last argument, where the press and
    // the drag passed true.
    setSelectedRanges(m_selection, m_affinity, false);
}

// A cell that tracks the mouse may take the click; one that does not is
// reported to the delegate, which may act on it, and the click goes no further.
// A press the cell does not want at all is a press on text.
bool TextView::attachmentCellTookClick(const Event& event, const TextAttributes& attributes, uint64_t index)
{
    if (!attributes.attachment)
        return false;
    // A file shown without a cell of its own is shown by the platform's plain
    // cell: a click on it is reported as on any cell.
    auto cell = attributes.attachment->cell;
    if (!cell && attributes.attachment->fileWrapper)
        cell = TextAttachmentCell::create(attributes.attachment->image);
    if (!cell)
        return false;
    Rect frame = frameOfAttachmentAtIndex(index);
    if (!cell->wantsToTrackMouseForEvent(event, frame, this, index))
        return false;
    // If the cell tracks the mouse but trackMouse returns false, the click still goes on to the
    // delegate.
    if (cell->wantsToTrackMouse() && cell->trackMouse(event, frame, this, index))
        return true;
    auto d = delegate();
    // With nobody to report to, the press is treated as a press on text.
    if (!d)
        return false;
    d->clickedOnCell(*this, cell, frame, index);
    return true;
}

void TextView::keyDown(const Event& event)
{
    // Command-key shortcuts that edit text are tried before other Command and Control presses go
    // to View. Those must leave before the last step, or their characters would be typed into the
    // text.
    if (auto command = textCommandForCommandKey(event); !command.empty())
        return doCommandBySelector(command);
    if (event.modifierFlags() & (Modifier::Command | Modifier::Control))
        return View::keyDown(event);
    auto command = textCommandForKey(event);
    if (!command.empty())
        doCommandBySelector(command);
    else if (!event.characters().empty())
        insertText(event.characters());
}

} // namespace ui
