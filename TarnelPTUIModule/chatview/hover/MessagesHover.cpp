// The message list under the pointer: which hover button shows beside which
// message, the attachment cell that takes the hover, and the sender avatar
// that opens the profile card.
#include "chatview/VMChatMessagesTextView.h"

#include <cmath>

#include "VCommonUI/VMFileActionButton.h"
#include "VCommonUI/VMPTBaseTextAttachmentCell.h"
#include "VCommonUI/VMPTCodeSnippetCells.h"
#include "VCommonUI/VMPTGiphyCells.h"
#include "VCommonUI/VMPTIMHeaderCell.h"
#include "VCommonUI/VMPTIMMediaCells.h"
#include "VCommonUI/VMPTMissCallCell.h"
#include "chatview/VMChatMessagesTextViewDelegate.h"
#include "chatview/hover/VMChatExpandableButton.h"
#include "chatview/hover/VMChatMoreButton.h"
#include "chatview/hover/HoverGeometry.h"
#include "chatview/list/RunKeys.h"
#include "core/PTManagers.h"
#include "core/VMMessageAdapter.h"
#include "core/VMMessageSessionAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/LayoutManager.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"

namespace {

// The more button and the expand triangle of an expanded link preview sit at
// a fixed offset from the text's left edge, by the width of the container.
constexpr double kPreviewButtonOffset = 323;
constexpr double kLargePreviewButtonOffset = 564;
constexpr double kExpandButtonLeftOfMore = 30;
constexpr char16_t kRunEnd = 0x2029;

bool isPointInContainer(ui::Point p, ui::Size container)
{
    return p.x >= 0 && p.y >= 0 && p.x <= container.width && p.y <= container.height;
}

} // namespace

// ---- Mouse events ----

void VMChatMessagesTextView::mouseDown(const ui::Event& event)
{
    setIsMouseDown(true);
    VMChatTextView::mouseDown(event);
    if (shouldDoMouseDown())
        if (auto delegate = listDelegate())
            delegate->textViewMouseDown(*this);
    setShouldDoMouseDown(true);
}

void VMChatMessagesTextView::mouseMoved(const ui::Event& event)
{
    m_isMouseOut = false;
    VMChatTextView::mouseMoved(event);
    mouseMovedInTextView();
}

void VMChatMessagesTextView::mouseEntered(const ui::Event& event)
{
    VMChatTextView::mouseEntered(event);
    m_isMouseOut = false;
}

void VMChatMessagesTextView::mouseExited(const ui::Event& event)
{
    VMChatTextView::mouseExited(event);
    m_isMouseOut = true;
    hideMoreButton();
    hideImageButton();
}

// ---- Hover ----

void VMChatMessagesTextView::mouseMovedInTextView()
{
    if (m_isMouseOut)
        return;
    if (!doSomethingWhenMouseMoved() && m_lastMouseInAttachment) {
        leaveLastAttachment();
        redrawVisibleRect();
    }
    if (!isHistory())
        checkTextViewMouseOnAvatar();
}

void VMChatMessagesTextView::leaveLastAttachment()
{
    auto cell = std::move(m_lastMouseInAttachment);
    m_lastMouseInAttachment.reset();
    cell->mouseExisted();
}

bool VMChatMessagesTextView::doSomethingWhenMouseMoved()
{
    const ui::Point pointer = mouseLocationInTextContiner();
    if (!isPointInContainer(pointer, textContainer()->containerSize()))
        return false;
    const uint64_t index = layoutManager()->characterIndexForPoint(pointer, textContainer().get());
    if (index >= textStorage()->length())
        return false;
    const int32_t type = textStorage()->valueOfAttribute(chat_runs::kUIType, index).intValue();
    if (type == kDate || type == kSystem) {
        hideImageButton();
        hideMoreButton();
        if (m_expandButton)
            m_expandButton->setHidden(true);
        return false;
    }
    addMoreButton();
    if (type != kText) {
        if (m_expandButton)
            m_expandButton->setHidden(true);
        if (type != kGiphy && type != kCall)
            hideMoreButton();
        return hoverOverAttachment(index, pointer);
    }
    placeButtonsOverText(index);
    return false;
}

// A text message: the more button at the top right of the text, and the
// triangle of an expanded link preview.
void VMChatMessagesTextView::placeButtonsOverText(uint64_t index)
{
    hideImageButton();
    if (auto panel = editPanelView(); panel && !panel->isHidden()) {
        const double y = locationInView().y;
        const ui::Rect frame = panel->frame();
        if (frame.origin.y - 2 <= y && y <= frame.origin.y + frame.size.height + 2) {
            hideMoreButton();
            return;
        }
    }
    const ui::Rect used = usedRectOfParagraphAtIndex(index);
    const base::Value expanded = textStorage()->valueOfAttribute(chat_runs::kIsPreviewExpanded, index);
    const ui::Size inset = textContainerInset();
    const bool wide = textContainer()->containerSize().width > kLargeViewWidth;
    double x = used.origin.x + used.size.width + inset.width + 10;
    if (!expanded.isNull())
        x = used.origin.x + (wide ? kLargePreviewButtonOffset : kPreviewButtonOffset);
    showMoreButtonAt({ chat_hover::single(x), inset.height + used.origin.y - 7 });
    if (expanded.isNull()) {
        if (m_expandButton)
            m_expandButton->setHidden(true);
        return;
    }
    placeExpandButton(index, used, expanded.boolValue());
}

void VMChatMessagesTextView::placeExpandButton(uint64_t index, const ui::Rect& used, bool expanded)
{
    addExpandButton();
    m_expandButton->setIsExpanded(expanded);
    // The button names the message as its preview does, by XMPP GUID.
    m_expandButton->setMessageID(xmppGuidOfMessageID(messageIDAtIndex(index).value_or(std::string())));
    const bool wide = textContainer()->containerSize().width > kLargeViewWidth;
    const double x = used.origin.x + (wide ? kLargePreviewButtonOffset : kPreviewButtonOffset) - kExpandButtonLeftOfMore;
    m_expandButton->setFrameOrigin(
        { chat_hover::single(x), textContainerInset().height + used.origin.y + used.size.height - 16 });
    m_expandButton->setHidden(false);
}

bool VMChatMessagesTextView::moreButtonShown() const { return m_moreButton && !m_moreButton->isHidden(); }

void VMChatMessagesTextView::hideMoreButton()
{
    if (moreButtonShown())
        m_moreButton->setHidden(true);
}

// Hiding and showing again makes the list look again for the message under
// the pointer, whose hover time then shows.
void VMChatMessagesTextView::showMoreButtonAt(ui::Point origin)
{
    if (!m_moreButton)
        return;
    if (m_moreButton->frame().origin != origin) {
        m_moreButton->setHidden(true);
        m_moreButton->setHidden(false);
        m_moreButton->setFrameOrigin(origin);
    } else if (m_moreButton->isHidden()) {
        m_moreButton->setHidden(false);
    }
}

// Anything but text: a GIF or a call shows the more button beside it, a
// picture or file the picture buttons over it; the cell under the pointer
// takes the hover.
bool VMChatMessagesTextView::hoverOverAttachment(uint64_t index, ui::Point pointer)
{
    const std::u16string& text = textStorage()->characters();
    if (index > 0 && text[index] == kRunEnd)
        --index;
    if (text[index] != ui::kAttachmentCharacter)
        return false;
    auto layout = layoutManager();
    const base::Range glyphs = layout->glyphRangeForCharacterRange({ index, 1 });
    if (!glyphs.found() || glyphs.location >= layout->numberOfGlyphs())
        return false;
    const ui::Rect cellRect = layout->boundingRectForGlyphRange(glyphs, textContainer().get());
    // A file shown by the platform without a cell of ours still counts: the
    // platform gives every attachment a cell that draws it.
    const auto attachment = textStorage()->attributesAtIndex(index).attachment;
    if (!attachment || (!attachment->cell && !attachment->fileWrapper))
        return false;
    auto cell = std::dynamic_pointer_cast<VMPTBaseTextAttachmentCell>(attachment->cell);
    const ui::Size inset = textContainerInset();
    if (auto gif = std::dynamic_pointer_cast<VMPTGiphyImageCell>(cell); gif && gif->cellSize() != ui::Size()) {
        showMoreButtonAt({ inset.width + cellRect.origin.x + cellRect.size.width + 4, inset.height + cellRect.origin.y + 2 });
        return false;
    }
    if (std::dynamic_pointer_cast<VMPTMissCallCell>(cell)) {
        showMoreButtonAt({ cellRect.origin.x + cellRect.size.width + 6, cellRect.origin.y + 12 });
        return false;
    }
    auto picture = std::dynamic_pointer_cast<VMPTIMImageCell>(cell);
    auto wrapper = std::dynamic_pointer_cast<VMPTFileWrapper>(attachment->fileWrapper);
    if (picture || wrapper) {
        const int type = getButtonTypePSO(picture ? picture->buttonType() : wrapper->buttonType());
        if (type != 0)
            showButtonInImageOrGifInCellRect(cellRect, type);
        return false;
    }
    if (std::dynamic_pointer_cast<VMPTCodeSnippetCell>(cell))
        showButtonsOverCodeSnippet(cell, cellRect);
    else
        hideImageButton();
    if (!cell || !ui::rectContainsPoint(cellRect, pointer))
        return false;
    return takeHoverInCell(cell, cellRect, pointer, index);
}

// A snippet offers its buttons once its message is sent and the connection
// is good; Share only where sharing is allowed and the message is not encrypted.
void VMChatMessagesTextView::showButtonsOverCodeSnippet(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell,
                                                        const ui::Rect& cellRect)
{
    auto messenger = ptmanagers::messengerAdapter();
    auto session = getChatSession();
    if (!messenger || !session || !messenger->isConnectionGood())
        return;
    auto message = session->getMessageByID(cell->messageID());
    if (!message)
        return;
    const int32_t state = message->m_msgState;
    if (state == 1 || state == 4 || state == 6)
        return;
    showButtonInImageOrGifInCellRect(cellRect, isDisableShare() || message->isE2EMessage ? 1 : 3);
}

bool VMChatMessagesTextView::takeHoverInCell(const std::shared_ptr<VMPTBaseTextAttachmentCell>& cell,
                                             const ui::Rect& cellRect, ui::Point pointer, uint64_t index)
{
    bool leftAnother = false;
    if (m_lastMouseInAttachment && m_lastMouseInAttachment != cell) {
        leaveLastAttachment();
        leftAnother = true;
    }
    bool changed = false;
    if (cell->shouldDoSomeAtPoint({ pointer.x - cellRect.origin.x, pointer.y - cellRect.origin.y }, &changed))
        m_lastMouseInAttachment = cell;
    if (leftAnother)
        redrawVisibleRect();
    else if (changed)
        layoutManager()->invalidateDisplayForCharacterRange({ index, 1 });
    return true;
}

// ---- Avatars ----

void VMChatMessagesTextView::checkTextViewMouseOnAvatar()
{
    std::optional<std::string> jid;
    ui::Rect avatar;
    if (!isMouseOnAvatar(jid, avatar)) {
        m_isMouseInAvatarRect = false;
        return;
    }
    if (m_isMouseInAvatarRect)
        return;
    m_isMouseInAvatarRect = true;
    if (auto delegate = listDelegate())
        delegate->schedule2OpenUserProfileWnd();
}

bool VMChatMessagesTextView::isMouseOnAvatar(std::optional<std::string>& jid, ui::Rect& avatarRect)
{
    const ui::Point p = mouseLocationInTextContiner();
    auto layout = layoutManager();
    auto container = textContainer();
    if (!layout || !container || !isPointInContainer(p, container->containerSize()))
        return false;
    const uint64_t index = layout->characterIndexForPoint(p, container.get());
    const auto& storage = textStorage();
    const ui::Size inset = textContainerInset();
    const ui::Point pointer { p.x + inset.width, p.y + inset.height };
    // The header is the character under the pointer, or two before it when
    // the pointer is over the header's line but nearer the next run.
    for (const uint64_t j : { index, index - 2 }) {
        if (index < 2 && j != index)
            break;
        if (j >= storage->length())
            return false;
        if (storage->characters()[j] != ui::kAttachmentCharacter)
            continue;
        const auto attachment = storage->attributesAtIndex(j).attachment;
        auto header = attachment ? std::dynamic_pointer_cast<VMPTNewIMHeaderCell>(attachment->cell) : nullptr;
        if (!header)
            continue;
        const ui::Rect a = header->getAvatarRect();
        const ui::Rect glyph = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange({ j, 1 }), container.get());
        const ui::Rect rect(a.origin.x + glyph.origin.x + inset.width, a.origin.y + glyph.origin.y + inset.height,
                            a.size.width, a.size.height);
        if (ui::rectContainsPoint(rect, pointer)) {
            jid = header->JID();
            avatarRect = rect;
            return true;
        }
    }
    return false;
}
