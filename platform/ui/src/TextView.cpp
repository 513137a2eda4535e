#include "ui/TextView.h"

#include <algorithm>

#include "ui/Event.h"
#include "ui/TextAttachmentCell.h"

#include "KeyCommands.h"

namespace ui {

std::shared_ptr<TextView> TextView::create(const Rect& frame)
{
    auto view = std::shared_ptr<TextView>(new TextView(frame));
    view->m_storage->addLayoutManager(view->m_layoutManager);
    std::weak_ptr<TextView> weak = view;
    view->m_layoutManager->onInvalidateDisplay = [weak](base::Range) {
        if (auto self = weak.lock())
            self->setNeedsDisplay(true);
    };
    return view;
}

TextView::TextView(const Rect& frame)
    : View(frame)
    , m_storage(TextStorage::create())
    , m_layoutManager(LayoutManager::create())
    , m_container(TextContainer::create({ frame.size.width, TextMeasurer::kUnbounded }))
{
    m_container->setWidthTracksTextView(true);
    m_layoutManager->addTextContainer(m_container);
}

void TextView::setString(std::string_view text)
{
    m_storage->replaceCharactersInRange({ 0, m_storage->length() }, text);
    setSelectedRange({ m_storage->length(), 0 });
}

void TextView::setSelectedRange(base::Range range)
{
    uint64_t length = m_storage->length();
    uint64_t location = std::min(range.location, length);
    range = { location, std::min(range.max(), length) - location };
    base::Range old = m_selection;
    if (range == old)
        return;
    m_selection = range;
    if (m_delegate)
        m_delegate->textViewDidChangeSelection(*this, old);
}

bool TextView::replaceSelection(const std::string& text)
{
    if (!m_editable)
        return false;
    base::Range range = m_selection;
    if (m_delegate && !m_delegate->shouldChangeTextInRange(*this, range, text))
        return false;
    m_storage->replaceCharactersInRange(range, std::string_view(text));
    setSelectedRange({ range.location + base::utf16Length(text), 0 });
    if (m_delegate)
        m_delegate->textDidChange(*this);
    return true;
}

void TextView::insertText(std::string_view text) { replaceSelection(std::string(text)); }

void TextView::doCommandBySelector(std::string_view selector)
{
    if (m_delegate && m_delegate->doCommandBySelector(*this, selector))
        return;
    defaultCommand(selector);
}

void TextView::defaultCommand(std::string_view selector)
{
    uint64_t length = m_storage->length();
    if (selector == "insertNewline:")
        replaceSelection("\n");
    else if (selector == "insertTab:")
        replaceSelection("\t");
    else if (selector == "moveToBeginningOfDocument:")
        setSelectedRange({ 0, 0 });
    else if (selector == "moveToEndOfDocument:")
        setSelectedRange({ length, 0 });
    else if (selector == "deleteBackward:") {
        if (m_selection.length == 0 && m_selection.location > 0) {
            uint64_t start = m_selection.location - 1;
            char16_t unit = m_storage->characters()[start];
            if (start > 0 && unit >= 0xDC00 && unit < 0xE000)
                --start; // the whole surrogate pair
            m_selection = { start, m_selection.location - start };
        }
        if (m_selection.length)
            replaceSelection("");
    }
}

uint64_t TextView::characterIndexForPoint(Point pointInView)
{
    Point inContainer { pointInView.x - m_inset.width, pointInView.y - m_inset.height };
    Rect used = m_layoutManager->usedRectForTextContainer(m_container.get());
    if (m_storage->length() == 0 || inContainer.y < 0 || inContainer.y >= used.maxY())
        return base::kNotFound;
    return m_layoutManager->characterIndexForPoint(inContainer, m_container.get());
}

void TextView::mouseDown(const Event& event)
{
    if (!isSelectable())
        return;
    Point point = convertPointFromView(event.locationInWindow(), nullptr);
    uint64_t index = characterIndexForPoint(point);
    if (index == base::kNotFound) {
        setSelectedRange({ m_storage->length(), 0 });
        return;
    }
    auto attributes = m_storage->attributesAtIndex(index);
    if (attachmentCellTookClick(event, attributes, index))
        return;
    if (attributes.link && m_delegate && m_delegate->clickedOnLink(*this, *attributes.link, index))
        return;
    setSelectedRange({ index, 0 });
}

bool TextView::attachmentCellTookClick(const Event& event, const TextAttributes& attributes, uint64_t index)
{
    if (!attributes.attachment || !attributes.attachment->cell || !attributes.attachment->cell->wantsToTrackMouse())
        return false;
    const auto& cell = attributes.attachment->cell;
    Rect line = m_layoutManager->lineFragmentRectForGlyphAtIndex(index);
    Rect frame(m_layoutManager->locationOfGlyphInLine(index) + m_inset.width, line.minY() + m_inset.height,
               cell->cellSize().width, cell->cellSize().height);
    return cell->trackMouse(event, frame, this, index);
}

void TextView::keyDown(const Event& event)
{
    if (event.modifierFlags() & (Modifier::Command | Modifier::Control))
        return View::keyDown(event);
    auto command = textCommandForKey(event);
    if (!command.empty())
        doCommandBySelector(command);
    else if (!event.characters().empty())
        insertText(event.characters());
}

} // namespace ui
