// The edit panel as its text view's delegate: emoji typed as text become
// emoji and Backspace gives their text back, "@" opens the member list in a
// group chat and the arrows, Escape and Return work it, and the error line
// follows the text's length as the user types.
#include "chatlists/VMChatEditMessageViewController.h"

#include "VCommonUI/VMPTTokenCells.h"
#include "base/Strings.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "ui/AttributedString.h"
#include "ui/TextStorage.h"
#include "ui/View.h"

namespace {

constexpr double kEditFontSize = 13;

bool isWhitespaceOrLineEnd(char16_t unit) { return base::CharacterSet::whitespaceAndNewlineCharacterSet().contains(unit); }

// The member list, while it is shown for an edit panel.
VMChatGroupListWindowController* memberListOfEditView()
{
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    return popup && popup->isVisible() && popup->isInEditView() ? popup : nullptr;
}

} // namespace

void VMChatEditMessageViewController::afterEdit(std::function<void(VMChatInputBaseTextView&)> work)
{
    std::weak_ptr<VMChatInputBaseTextView> weakBox = m_textView;
    m_pending.afterDelay(kAfterEditDelay, [weakBox, work = std::move(work)] {
        if (auto box = weakBox.lock())
            work(*box);
    });
}

// ---- Typing ----

void VMChatEditMessageViewController::textDidChange(ui::TextView& /*textView*/)
{
    auto box = m_textView;
    if (!box || box->string().empty())
        return;
    parseEmojiAfterEdit(*box);
    styleWholeText(*box);
    if (box->textStorage()->length() > VMChatViewController::kMaxTextLength)
        updateUIForError(kTooLong);
    else if (m_errorType == kTooLong)
        updateUIForError(kNoError);
}

void VMChatEditMessageViewController::parseEmojiAfterEdit(VMChatInputBaseTextView& box)
{
    if (box.isPaste()) {
        afterEdit([](VMChatInputBaseTextView& text) { text.parseEmojiUsingEmojiCode(); });
        box.setIsPaste(false);
    } else if (box.shouldParseEmoji()) {
        afterEdit([](VMChatInputBaseTextView& text) { text.parseEmoji(); });
    }
}

void VMChatEditMessageViewController::styleWholeText(VMChatInputBaseTextView& box)
{
    VMChatInputBaseTextView::applyUniformStyle(box, kEditFontSize, 0);
    if (auto pane = delegate())
        pane->changeEmojiStringFontOnEditor(*box.textStorage());
}

bool VMChatEditMessageViewController::shouldChangeTextInRange(ui::TextView& /*textView*/, base::Range range,
                                                              const std::optional<std::string>& replacement)
{
    auto box = m_textView;
    const std::string typed = replacement.value_or("");
    if (m_isGroup && typed == "@") {
        const auto before = range.location == 0 ? std::nullopt : base::characterAtIndex(box->string(), range.location - 1);
        if (range.location == 0 || (before && isWhitespaceOrLineEnd(*before))) {
            box->setAtLocation(static_cast<int64_t>(range.location));
            box->setKeyRange(range);
            if (auto pane = delegate())
                pane->initGroupListWithString(std::string(), box);
            return true;
        }
    }
    if (typed == ":")
        box->setShouldParseEmoji(true);
    return true;
}

void VMChatEditMessageViewController::textViewDidChangeSelection(ui::TextView& /*textView*/, base::Range /*oldSelection*/)
{
    auto pane = delegate();
    if (m_isGroup && pane && m_textView->atLocation() != VMChatInputBaseTextView::kNoMention)
        pane->initGroupListWithString(m_textView->getUserNameWhenSelectionChange(), m_textView);
}

// ---- Keys ----

bool VMChatEditMessageViewController::doCommandBySelector(ui::TextView& /*textView*/, std::string_view selector)
{
    auto box = m_textView;
    VMChatGroupListWindowController* list = memberListOfEditView();
    if (selector == "cancelOperation:" && list) {
        list->removeFromPrarentWindow(view()->window());
        return true;
    }
    if ((selector == "moveDown:" || selector == "moveUp:") && list) {
        selector == "moveDown:" ? list->selectNextUser() : list->selectPreviousUser();
        return true;
    }
    if (selector == "insertNewline:")
        return enterWithMentionList(*box);
    if (selector == "deleteBackward:")
        return deleteBackwardAfterEmoji(*box);
    return false;
}

// Return ends a mention whose list was closed, or puts the selected member
// in; otherwise it breaks the line.
bool VMChatEditMessageViewController::enterWithMentionList(VMChatInputBaseTextView& box)
{
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    if (!popup)
        return false;
    if (!popup->isVisible() && popup->isInEditView()) {
        box.setAtLocation(VMChatInputBaseTextView::kNoMention);
        box.setShouldParseEmoji(false);
        return true;
    }
    // A hidden list's selection is a leftover of an earlier mention.
    auto user = popup->isVisible() ? popup->getSelectedUserInfo() : std::nullopt;
    if (!user)
        return false;
    afterEdit([user = *user](VMChatInputBaseTextView& text) { text.atGroupUser(user); });
    popup->removeFromPrarentWindow(view()->window());
    return true;
}

// Backspace right after an emoji typed as text gives its text code back; an
// emoji picked in the emoji window goes as any character.
bool VMChatEditMessageViewController::deleteBackwardAfterEmoji(VMChatInputBaseTextView& box)
{
    if (box.selectedRanges().empty() || box.selectedRange().length != 0 || box.selectedRange().location == 0)
        return false;
    const uint64_t before = box.selectedRange().location - 1;
    const auto unit = base::characterAtIndex(box.string(), before);
    const auto attachment = box.textStorage()->attributesAtIndex(before).attachment;
    if (!unit || *unit != ui::kAttachmentCharacter || !attachment)
        return false;
    const auto* emoji = dynamic_cast<const VMPTEmojiCell*>(attachment->cell.get());
    if (!emoji || emoji->addByPanel())
        return false;
    const bool parsing = box.shouldParseEmoji();
    box.setShouldParseEmoji(false);
    box.replaceTokenByText(before, emoji->name().value_or(""));
    box.setShouldParseEmoji(parsing);
    return true;
}
