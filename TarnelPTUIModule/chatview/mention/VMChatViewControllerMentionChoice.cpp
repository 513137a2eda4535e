// A member chosen in the mention popup goes into the text view the popup
// serves; a key typed while the input box is not focused brings the focus
// back to the box.
#include <string>

#include "chatview/VMChatMessagesTextView.h"
#include "chatview/VMChatViewController.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

// The popup closes and the text view has the focus again before the mention goes in.
constexpr double kMentionInsertDelay = 0.1;
// Any flag from bit 16 up: caps lock, shift, control, option, command, numeric pad, help, function.
constexpr ui::ModifierFlags kAnyModifier = ~ui::ModifierFlags { 0xffff };

// Plain characters typed without any modifier; line ends and tabs only move the focus.
bool typesIntoInputBox(const ui::Event& event)
{
    const std::string& characters = event.characters();
    return !characters.empty() && characters != "\n" && characters != "\r" && characters != "\t"
        && (event.modifierFlags() & kAnyModifier) == 0;
}

} // namespace

void VMChatViewController::selectUserInGroupList(const base::Dictionary& entry)
{
    afterDelay("atGroupUser", kMentionInsertDelay, [this, entry] { atGroupUser(entry); });
    closeMentionPopup();
}

// The live list hands the member on to its edit panel's box.
void VMChatViewController::atGroupUser(const base::Dictionary& entry)
{
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    if (popup && popup->isInEditView()) {
        if (m_textView)
            m_textView->atGroupUser(entry);
    } else if (m_inputTextView) {
        m_inputTextView->atGroupUser(entry);
    }
}

// Nothing while the conversation column is hidden or the box has the focus.
void VMChatViewController::retainFocuse(const ui::Event& event)
{
    ui::WindowRef window = view() ? view()->window() : nullptr;
    auto box = m_inputTextView;
    if (!window || !box || !m_lefContainerView || m_lefContainerView->isHidden() || window->firstResponder() == box)
        return;
    window->makeFirstResponder(box);
    if (typesIntoInputBox(event) && !box->selectedRanges().empty())
        box->changeTextInRange(box->selectedRange(), event.characters());
}
