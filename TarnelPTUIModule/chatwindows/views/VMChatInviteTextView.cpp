/*
 * Edits a text field in which invited contacts are token cells, each held by one attachment
 * character among the typed text. The text after the nearest token is the search key, and a chosen
 * contact replaces such a range with a new token. Losing the focus clears temporary token state
 * and closes the contact search popup.
 */
#include "chatwindows/VMChatInviteTextView.h"

#include "VCommonUI/VMPTTokenCells.h"
#include "chatwindows/VMChatWindowController.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

std::string inviteStringOf(const base::Dictionary& contact, std::string_view key)
{
    // A missing key gives an empty string, so a token can be made from an incomplete contact.
    const base::Value* value = contact.find(key);
    return value ? value->stringValue() : std::string();
}

} // namespace

std::shared_ptr<VMChatInviteTextView> VMChatInviteTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatInviteTextView> view(new VMChatInviteTextView(frame));
    view->didCreate();
    return view;
}

std::shared_ptr<VMChatInviteCell> VMChatInviteTextView::inviteCellAtIndex(uint64_t index) const
{
    const auto& text = textStorage()->characters();
    // The bounds are tested before the character is read. An attachment whose cell is of another
    // type also gives null.
    if (index >= text.size() || text[index] != ui::kAttachmentCharacter)
        return nullptr;
    const auto attachment = textStorage()->attributesAtIndex(index).attachment;
    return attachment ? std::dynamic_pointer_cast<VMChatInviteCell>(attachment->cell) : nullptr;
}

bool VMChatInviteTextView::setTokenStyleAtIndex(uint64_t index, uint64_t style)
{
    auto cell = inviteCellAtIndex(index);
    if (cell)
        cell->setStyle(static_cast<int>(style));
    return cell != nullptr;
}

// The range was taken when the key was typed: one no longer in the text is
// left alone.
bool VMChatInviteTextView::replaceRangeWithInvitee(base::Range range, const base::Dictionary& contact)
{
    // The change is asked for last, after the range has been checked, with a space standing for
    // the token; a refusal leaves the text as it was.
    if (!range.found() || range.max() > textStorage()->length() || !shouldChangeTextInRange(range, std::string(" ")))
        return false;
    auto token = VMChatInviteCell::create();
    token->setName(inviteStringOf(contact, "name"));
    token->setJid(inviteStringOf(contact, "jid"));
    const ui::TextStorageRef& storage = textStorage();
    storage->beginEditing();
    storage->replaceCharactersInRange(range, token->attachmentString());
    storage->endEditing();
    didChangeText();
    return true;
}

std::optional<base::Range> VMChatInviteTextView::rangeTypedAfterLastToken() const
{
    if (selectedRanges().empty())
        return std::nullopt;
    const base::Range selection = selectedRange();
    const auto& text = textStorage()->characters();
    if (selection.length != 0 || selection.location == 0 || text.size() < selection.location)
        return std::nullopt;
    // Walks back from the caret to just after the nearest attachment, or to 0. With a token at 0,
    // "ann" typed and the caret at 4, the result is start 1, length 3. Directly after a token the
    // range is empty but still returned.
    uint64_t start = selection.location;
    while (start > 0 && text[start - 1] != ui::kAttachmentCharacter)
        --start;
    return base::Range { start, selection.location - start };
}

bool VMChatInviteTextView::resignFirstResponder()
{
    removeTemporaryInfoAtState(kStyleNormal);
    auto shown = window();
    if (auto chatWindow = std::dynamic_pointer_cast<VMChatWindowController>(shown ? shown->windowController() : nullptr))
        chatWindow->closeSearchListWindow();
    return VMSelfDrawnSelectionTextView::resignFirstResponder();
}
