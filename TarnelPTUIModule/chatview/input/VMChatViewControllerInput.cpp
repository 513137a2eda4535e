// The pane as text delegate of its input box and of the create view's
// recipient box: keys (Enter sends, Shift-Enter breaks the line, the popups'
// navigation, Delete on a token), the "@", ":" and "/" triggers, command
// completion, the uniform text attributes and the typing status.
#include <algorithm>
#include <functional>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/RunLoop.h"
#include "base/TextCompare.h"
#include "chatview/VMChatViewController.h"
#include "chatview/input/InputText.h"
#include "chatwindows/VMChatGroupListWindowController.h"
#include "chatwindows/VMChatInputTextView.h"
#include "chatwindows/VMChatInviteTextView.h"
#include "chatwindows/VMChatSearchListWindowController.h"
#include "chatwindows/VMChatWindowController.h"
#include "core/PTManagers.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "messaging/VMMessengerAdapter.h"
#include "ui/Application.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextStorage.h"
#include "ui/Window.h"

namespace {

// The mention popup and the recipient list run after the text system has
// finished the current edit.
constexpr double kPopupChoiceDelay = 0.1;
// Emoji are parsed after the edit has finished, since replacing text from within textDidChange
// would start another edit inside it.
constexpr double kEmojiParseDelay = 0.1;
// Each edit starts this wait again, so the typing status ends two seconds after the last one.
constexpr double kTypingStoppedDelay = 2.0;
// The wait and the minimum length spare a search for each key: "an" starts none, and "ann" starts
// one after half a second without further change.
constexpr double kRecipientSearchDelay = 0.5;
constexpr size_t kRecipientSearchMinLength = 3;
constexpr double kRecipientLineSpacing = 2;

bool isShown(ui::WindowController* controller)
{
    return controller && controller->window() && controller->window()->isVisible();
}

// The look every character of an input box gets after each change.
void applyUniformAttributes(ui::TextView& box, double lineSpacing)
{
    VMChatInputBaseTextView::applyUniformStyle(box, VMChatViewController::kInputFontSize, lineSpacing);
}

// Looking at one byte is enough, because "/" is a single byte in UTF-8 and never part of a longer
// character.
bool beginsWithSlash(const std::string& text) { return !text.empty() && text.front() == '/'; }

} // namespace

// ---- Commands ----

bool VMChatViewController::doCommandBySelector(ui::TextView& textView, std::string_view selector)
{
    // True tells the text system that the command is done, false leaves it to the box. Tab is
    // taken first and for any text view, so it moves the focus and never enters a tab character.
    if (selector == "insertTab:") {
        if (auto window = view() ? view()->window() : nullptr)
            window->selectNextKeyView();
        return true;
    }
    if (m_inviteTextView && &textView == m_inviteTextView.get())
        return doRecipientBoxCommand(selector);
    if (m_inputTextView && &textView == m_inputTextView.get())
        return doInputBoxCommand(selector);
    return false;
}

bool VMChatViewController::doRecipientBoxCommand(std::string_view selector)
{
    auto host = chatWindowHost();
    VMChatSearchListWindowController* list = VMChatSearchListWindowController::sharedWindowController();
    if (!host || !list)
        return false;
    const bool visible = isShown(list);
    // With the list hidden, the arrows are left to the box and move the caret as usual.
    if (selector == "moveDown:" || selector == "moveUp:") {
        if (!visible)
            return false;
        selector == "moveDown:" ? list->selectNextUser() : list->selectPreviousUser();
        return true;
    }
    if (selector != "insertNewline:")
        return false;
    // Enter is swallowed while the list is hidden, so the recipient box never gets a line break
    // from it.
    if (!visible)
        return true;
    auto user = list->getSelectedUserInfo();
    if (!user)
        return false;
    // The user is copied into the step, because the list window is closed before the step runs.
    afterDelay("selectUserInSearchList", kPopupChoiceDelay, [this, user = *user] { selectUserInSearchList(user); });
    host->closeSearchListWindow();
    return true;
}

bool VMChatViewController::doInputBoxCommand(std::string_view selector)
{
    VMChatGroupListWindowController* popup = VMChatGroupListWindowController::defaultWindowController();
    const bool popupShown = isShown(popup);
    ui::WindowRef window = view() ? view()->window() : nullptr;
    // The order of these tests matters: the popup's keys come before the box's own action, and
    // whatever no test claims, Shift-Enter included, ends in performOnInputBox.
    if (selector == "cancelOperation:" && popupShown) {
        popup->removeFromPrarentWindow(window);
        return true;
    }
    // In the tabbed view these two commands switch tabs and are used up even without a host
    // window, so the caret does not jump.
    if ((selector == "moveToBeginningOfDocument:" || selector == "moveToEndOfDocument:") && m_isTabbedView) {
        if (auto host = chatWindowHost())
            selector == "moveToBeginningOfDocument:" ? host->selectPreviewTab() : host->selectNextTab();
        return true;
    }
    if (selector == "deleteBackward:")
        return deleteBackwardInInputBox();
    if ((selector == "moveDown:" || selector == "moveUp:") && popupShown) {
        selector == "moveDown:" ? popup->selectNextUser() : popup->selectPreviousUser();
        return true;
    }
    if (selector == "insertNewline:" && !isShiftHeld())
        return enterInInputBox(popup, popupShown, window);
    return performOnInputBox(selector);
}

bool VMChatViewController::isShiftHeld()
{
    // The selector is "insertNewline:" with or without Shift, so the key state must come from the
    // current event. With no event Shift counts as not held, and Enter sends.
    ui::Application* application = ui::Application::sharedApplication();
    ui::EventRef event = application ? application->currentEvent() : nullptr;
    return event && (event->modifierFlags() & ui::Modifier::Shift);
}

bool VMChatViewController::enterInInputBox(VMChatGroupListWindowController* popup, bool popupShown,
                                           const ui::WindowRef& window)
{
    // While the popup is shown, Enter chooses the user and does not send. The choice is copied and
    // put in place after the delay, when the popup has already been taken away.
    if (popupShown) {
        auto user = popup->getSelectedUserInfo();
        if (!user)
            return false;
        afterDelay("atGroupUser", kPopupChoiceDelay, [this, user = *user] { atGroupUser(user); });
        popup->removeFromPrarentWindow(window);
        return true;
    }
    onSendMessage();
    // The sent text takes its mention and emoji state with it; a kept location would let the next
    // caret movement bring up the user list again.
    m_inputTextView->setAtLocation(VMChatInputBaseTextView::kNoMention);
    m_inputTextView->setShouldParseEmoji(false);
    return true;
}

// The box's own action for the command, marked so that the change it makes
// is not taken for one of the pane's own.
bool VMChatViewController::performOnInputBox(std::string_view selector)
{
    // textDidChange offers no command completion while this is set. Otherwise deleting a letter
    // from "/jo" could bring up the completion for the text just shortened.
    m_commandHandling = true;
    const bool performed = m_inputTextView->performCommand(selector);
    m_commandHandling = false;
    return performed;
}

// Delete right after a token typed as text gives the text back; after an
// emoji from the emoji window it removes the emoji as any character.
bool VMChatViewController::deleteBackwardInInputBox()
{
    auto box = m_inputTextView;
    // Nothing stands before the caret at the start, and location - 1 would wrap; false leaves the
    // key to the box.
    if (box->selectedRanges().empty() || box->selectedRange().location == 0)
        return false;
    const uint64_t before = box->selectedRange().location - 1;
    const auto unit = base::characterAtIndex(box->string(), before);
    const auto attachment = box->textStorage()->attributesAtIndex(before).attachment;
    if (!unit || *unit != ui::kAttachmentCharacter)
        return performOnInputBox("deleteBackward:");
    if (!attachment)
        return false;
    const ui::TextAttachmentCell* cell = attachment->cell.get();
    if (const auto* emoji = dynamic_cast<const VMPTEmojiCell*>(cell)) {
        if (emoji->addByPanel())
            return false;
        // The replacement is announced at once and styleInputText then reads this flag; left on,
        // it would schedule a parse that turns the restored text back into an emoji. The earlier
        // value returns afterwards.
        const bool parsing = box->shouldParseEmoji();
        box->setShouldParseEmoji(false);
        box->replaceTokenByText(before, emoji->name().value_or(""));
        box->setShouldParseEmoji(parsing);
        return true;
    }
    if (const auto* command = dynamic_cast<const VMPTCommandCell*>(cell)) {
        // With the flag off, textDidChange does not turn the restored command straight back into a
        // token. shouldChangeTextInRange works the flag out again during the edit; for a token at
        // the start it stays off outside a paste, since the old text begins with the token and the
        // new text is more than "/".
        box->setShouldParseCommand(false);
        box->replaceTokenByText(before, command->command().value_or(""));
        box->setShouldParseCommand(true);
        return true;
    }
    return performOnInputBox("deleteBackward:");
}

// ---- Edits ----

bool VMChatViewController::shouldChangeTextInRange(ui::TextView& textView, base::Range range,
                                                   const std::optional<std::string>& replacement)
{
    // Every path answers true: the pane refuses no edit here, it only notes what textDidChange and
    // the selection handler will need.
    if (!m_inputTextView || &textView != m_inputTextView.get())
        return true;
    auto box = m_inputTextView;
    // textDidChange uses this to tell a paste at the very start, which may bring a whole command,
    // from one further on.
    m_shouldCheckCommand = range.location == 0;
    const std::string typed = replacement.value_or("");
    if (typed == "@" && startsMention(range)) {
        // Setting the location opens the mention, so later caret movements refresh the user list.
        // The range is only a first value: the "@" is not in the text yet, and
        // getUserNameWhenSelectionChange sets the key after it.
        box->setAtLocation(static_cast<int64_t>(range.location));
        box->setKeyRange(range);
        initGroupListWithString(std::string(), box);
        return true;
    }
    if (typed == ":")
        box->setShouldParseEmoji(true);
    // box->string() is still the text before the edit. Typing "/" into an empty box therefore
    // needs the second test, while "j" typed after "/" passes the first. A paste at 0 also passes,
    // and textDidChange then checks whether the new text begins with a slash.
    box->setShouldParseCommand(beginsWithSlash(box->string())
                               || (range.location == 0 && (typed == "/" || box->isPaste())));
    return true;
}

// "@" at the start or after white space, in a group chat of which I am a member.
bool VMChatViewController::startsMention(base::Range range)
{
    auto adapter = ptmanagers::messengerAdapter();
    if (!isGroupChat() || !adapter || !adapter->amIInGroup(m_sessionId))
        return false;
    if (range.location == 0)
        return true;
    // The "@" has not gone in yet, so the unit before the edit is the one that will stand in front
    // of it: "hi " passes and "hi" does not.
    const auto before = base::characterAtIndex(m_inputTextView->string(), range.location - 1);
    return before && chat_input::isWhitespaceOrLineEnd(*before);
}

// Runs after each edit of either box. The recipient box is only restyled; the input box is styled,
// then checked for a command, then reported as being typed in.
void VMChatViewController::textDidChange(ui::TextView& textView)
{
    if (m_inviteTextView && &textView == m_inviteTextView.get()) {
        applyUniformAttributes(textView, kRecipientLineSpacing);
        return;
    }
    if (!m_inputTextView || &textView != m_inputTextView.get())
        return;
    auto box = m_inputTextView;
    const std::string text = box->string();
    if (!text.empty())
        styleInputText();
    // The name and value must equal those given to performAfterDelay below, or the old countdown
    // would go on and report a stop while the user still types.
    base::RunLoop::main()->cancelPerforms(this, "updateInputStatus", base::Value(kInputStatusStopped));
    if (beginsWithSlash(text) && !m_completePosting && !m_commandHandling && box->shouldParseCommand()) {
        // Placing a token or completing a word changes the text and so calls this method again;
        // the mark keeps that inner call from starting another completion.
        m_completePosting = true;
        // A paste at the start is checked for a command in its own way. For other edits a finished
        // command becomes a token, and only if there is none is the completion list offered.
        if (box->isPaste() && m_shouldCheckCommand)
            parseCommandForPaste();
        else if (!parseCommandCell())
            box->complete();
        m_completePosting = false;
    }
    updateInputStatus(kInputStatusTyping);
    // The owner is weak, so a waiting status change does not keep the pane alive.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(self<VMChatViewController>());
    base::RunLoop::main()->performAfterDelay(owner, "updateInputStatus", base::Value(kInputStatusStopped),
                                             kTypingStoppedDelay, [this] { updateInputStatus(kInputStatusStopped); });
    // Cleared last, because both the styling and the command check above depend on it.
    box->setIsPaste(false);
}

// Emoji parsing after the edit, then one look for the whole text.
void VMChatViewController::styleInputText()
{
    auto box = m_inputTextView;
    std::weak_ptr<VMChatInputTextView> weakBox = box;
    // A paste is parsed for emoji codes whether or not a ":" was typed, and loses its links. Typed
    // text is parsed only after shouldChangeTextInRange has seen a ":".
    if (box->isPaste()) {
        afterDelay("parseEmojiUsingEmojiCode", kEmojiParseDelay, [weakBox] {
            if (auto input = weakBox.lock())
                input->parseEmojiUsingEmojiCode();
        });
        box->textStorage()->removeAttribute(ui::TextAttribute::Link, { 0, box->textStorage()->length() });
    } else if (box->shouldParseEmoji()) {
        afterDelay("parseEmoji", kEmojiParseDelay, [weakBox] {
            if (auto input = weakBox.lock())
                input->parseEmoji();
        });
    }
    // The uniform look comes before the emoji font, since it sets one font on the whole text and
    // would undo it. Texts above the length limit keep the uniform font throughout.
    applyUniformAttributes(*box, 0);
    if (box->textStorage()->length() <= kEmojiFontMaxLength)
        changeEmojchangeEmojiStringFont(*box->textStorage(), kEmojiInTextFontSize);
}

void VMChatViewController::textViewDidChangeSelection(ui::TextView& textView, base::Range /*oldSelection*/)
{
    if (m_inviteTextView && &textView == m_inviteTextView.get()) {
        if (m_isTabbedView)
            recipientKeyChanged();
        return;
    }
    if (!m_inputTextView || &textView != m_inputTextView.get())
        return;
    // The list follows the caret only while a mention is open. A nil name, as when the caret
    // leaves the key, is passed on as well.
    if (m_inputTextView->atLocation() != VMChatInputBaseTextView::kNoMention && isGroupChat())
        initGroupListWithString(m_inputTextView->getUserNameWhenSelectionChange(), m_inputTextView);
}

void VMChatViewController::recipientKeyChanged()
{
    // Trimming makes a key of nothing but spaces count as empty, which closes the list.
    const std::string key = base::stringByTrimmingCharactersInSet(getInviteUserNameWhenSelectionChange().value_or(""),
                                                                  base::CharacterSet::whitespaceAndNewlineCharacterSet());
    m_inviteSearchKey = key;
    auto host = chatWindowHost();
    if (key.empty()) {
        if (host)
            host->closeSearchListWindow();
        return;
    }
    // Each change drops the search still waiting, so only the last key is searched. Typing "anna"
    // quickly waits anew at "ann" and at "anna" and starts one search.
    base::RunLoop::main()->cancelPerforms(this, "startSearch", base::Value());
    if (base::utf16Length(key) >= kRecipientSearchMinLength)
        afterDelay("startSearch", kRecipientSearchDelay, [this] { startSearch(); });
    // The list gets the key at once and at any length; only startSearch has to wait.
    if (host)
        host->initSearchListWithString(key, m_inviteTextView);
}

// Offers the commands that begin with the typed part, in any letter case and in localized order:
// for "l", both "Leave" and "list" are returned. The proposed words are ignored, and an empty
// result means there is nothing to offer, as for any other text view.
std::vector<std::string> VMChatViewController::completions(ui::TextView& textView, std::vector<std::string> /*proposed*/,
                                                           base::Range partialWord, long& /*index*/)
{
    const auto commands = commandsArray();
    if (!m_inputTextView || &textView != m_inputTextView.get() || !commands || commands->empty())
        return {};
    const std::string partial = base::substringWithRange(textView.string(), partialWord);
    std::vector<std::string> matches;
    for (const auto& command : *commands)
        if (base::hasPrefixCaseInsensitive(command, partial))
            matches.push_back(command);
    std::sort(matches.begin(), matches.end(),
              [](const std::string& a, const std::string& b) { return base::localizedStandardCompare(a, b) < 0; });
    return matches;
}

void VMChatViewController::afterDelay(const char* key, double delay, std::function<void()> step)
{
    // Steps are filed under the key with an empty value, so cancelling one takes the same key and
    // base::Value(). Scheduling does not replace an earlier step; a caller that wants only the
    // latest must cancel first, as recipientKeyChanged does.
    std::weak_ptr<const void> owner = std::static_pointer_cast<const void>(self<VMChatViewController>());
    base::RunLoop::main()->performAfterDelay(owner, key, base::Value(), delay, std::move(step));
}
