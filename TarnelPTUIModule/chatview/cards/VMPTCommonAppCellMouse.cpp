// The mouse inside an app card: what is under the pointer, clicks and hover.
#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "chatview/cards/CardLook.h"
#include "chatview/cards/VMPTCommonAppActionCell.h"
#include "chatview/cards/VMPTCommonAppCell.h"
#include "chatview/cards/VMPTCommonAppFileCell.h"
#include "chatview/cards/VMPTCommonAppImageCell.h"
#include "chatview/clicks/LinkOpening.h"
#include "chatwindows/VMChatAddonResponder.h"
#include "ui/Event.h"
#include "ui/LayoutManager.h"
#include "ui/TextStorage.h"
#include "ui/TextView.h"
#include "ui/Window.h"
#include "ui/WindowController.h"

int64_t VMPTCommonAppCell::getPointIndex(ui::Point point)
{
    auto layout = layoutManager();
    if (!layout)
        return -1;
    // Layout coordinates start at the text, not at the card: the card's point (30, 20) is (20, 12)
    // here.
    const ui::Point inText { point.x - kTextInset.x, point.y - kTextInset.y };
    const uint64_t index = layout->characterIndexForPoint(inText, m_textContainer.get());
    const base::Range glyphs = layout->glyphRangeForCharacterRange({ index, 1 });
    if (glyphs.location >= layout->numberOfGlyphs())
        return -1;
    const ui::Rect bounds = layout->boundingRectForGlyphRange(glyphs, m_textContainer.get());
    // The layout's answer need not lie under the point, so the character's own rectangle decides;
    // blank space beside or below the text gives -1.
    return ui::rectContainsPoint(bounds, inText) ? int64_t(index) : -1;
}

std::shared_ptr<ui::TextAttachmentCell> VMPTCommonAppCell::getCellAtIndex(int64_t index) const
{
    // The bounds are checked before the character is read. That also covers -1 and a remembered
    // hover index that now lies past the end of a shortened text.
    if (!m_textStorage || index < 0 || uint64_t(index) >= m_textStorage->length()
        || m_textStorage->characters()[uint64_t(index)] != ui::kAttachmentCharacter)
        return nullptr;
    const auto attachment = m_textStorage->attributesAtIndex(uint64_t(index)).attachment;
    return attachment ? attachment->cell : nullptr;
}

// Two indexes are in play: charIndex is the card's place in the list's text, while index below is
// a place in the card's own text.
bool VMPTCommonAppCell::trackMouse(const ui::Event& event, const ui::Rect& cellFrame, ui::View* controlView,
                                   uint64_t charIndex)
{
    auto* view = dynamic_cast<ui::TextView*>(controlView);
    if (!view)
        return true;
    view->setSelectedRange({ charIndex, 1 });
    // The event's location is in the window's base coordinates, which the
    // content view shares.
    const ui::Point inView = view->convertPointFromView(event.locationInWindow(), nullptr);
    const int64_t index = getPointIndex({ inView.x - cellFrame.origin.x, inView.y - cellFrame.origin.y });
    if (index < 0)
        return true;
    // An attachment is looked for first, so a link attribute on its character is not consulted.
    if (auto cell = getCellAtIndex(index)) {
        clickedCell(cell, *view, charIndex);
        return true;
    }
    // Plain text: its link, if it has one. Only web and mail addresses open.
    const base::Value link = m_textStorage->valueOfAttribute(chat_cards::kLinkAttribute, uint64_t(index));
    if (link.isString() && !link.stringValue().empty())
        chat_clicks::openWebOrMailLink(link.stringValue());
    return true;
}

// The cell's type picks the action. A cell of another type, such as a plain picture, does nothing,
// though trackMouse still claims the press.
void VMPTCommonAppCell::clickedCell(const std::shared_ptr<ui::TextAttachmentCell>& cell, ui::View& view, uint64_t charIndex)
{
    if (auto triangle = std::dynamic_pointer_cast<VMPTCommonAppExpandCell>(cell)) {
        // The card's flag is the one that is flipped; the triangle copies it, and both are set
        // before the attachments are updated.
        m_isExpanded = !m_isExpanded;
        triangle->setIsExpanded(m_isExpanded);
        updateAttachments();
        // The list measures the card again.
        if (auto* list = dynamic_cast<ui::TextView*>(&view))
            list->layoutManager()->invalidateLayoutForCharacterRange({ charIndex, 1 });
    } else if (auto row = std::dynamic_pointer_cast<VMPTCommonAppFileCell>(cell)) {
        if (row->resourceURL() && !row->resourceURL()->empty())
            chat_clicks::openWebOrMailLink(*row->resourceURL());
    } else if (auto button = std::dynamic_pointer_cast<VMPTCommonAppActionCell>(cell)) {
        // The card sends nothing itself: the controller of the list's window does, and without a
        // window or a suitable controller the click is dropped.
        auto window = view.window();
        auto responder = std::dynamic_pointer_cast<VMChatAddonResponder>(window ? window->windowController() : nullptr);
        if (!responder)
            return;
        // More is tested first, so an event set on that button is not sent as a command.
        if (button->isMoreButton()) {
            responder->showAddonMenuInCell(self<VMPTCommonAppCell>());
        } else if (button->event() && !button->event()->empty()) {
            // The action carries two strings: the button's event and the card's JID, which is
            // empty when none was set.
            base::Dictionary info;
            info.set("string", base::Value(*button->event()));
            info.set("jid", base::Value(m_jid.value_or("")));
            responder->sendAddonActionWithInfo(info);
        }
    }
}

// Does nothing for -1 or for a character that holds no action button, so callers may pass whatever
// index they have.
void VMPTCommonAppCell::setHoverAt(int64_t index, bool hover, bool* hasUIChange)
{
    if (index < 0)
        return;
    auto button = std::dynamic_pointer_cast<VMPTCommonAppActionCell>(getCellAtIndex(index));
    if (!button)
        return;
    button->setIsHover(hover);
    // The flag is raised here and not cleared, so a change made by the first of two calls survives
    // the second.
    if (hasUIChange)
        *hasUIChange = true;
}

bool VMPTCommonAppCell::shouldDoSomeAtPoint(ui::Point point, bool* hasUIChange)
{
    const int64_t index = getPointIndex(point);
    // A button is a single character, so moving about inside it ends here without a redraw.
    if (index == m_lastHoverIndex)
        return true;
    // The old button is cleared before its index is overwritten. Going from a button at 40 to one
    // at 43 turns 40 off, stores 43 and turns 43 on; going to blank space stores -1.
    setHoverAt(m_lastHoverIndex, false, hasUIChange);
    m_lastHoverIndex = index;
    setHoverAt(index, true, hasUIChange);
    return true;
}

// The pointer left the card: the button under it is no longer hovered; the
// index stays, so that coming back over the same button does not hover it again
// until the pointer moves to another character.
void VMPTCommonAppCell::mouseExisted() { setHoverAt(m_lastHoverIndex, false, nullptr); }
