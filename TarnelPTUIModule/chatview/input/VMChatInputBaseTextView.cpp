/*
 * Edits the input box in code as if the user had typed, and turns an "@" key into a mention token.
 * Text edits follow a fixed order: shouldChangeTextInRange may refuse, replaceAsked changes the
 * storage and moves the caret, and didChangeText announces the result. Uniform styling goes around
 * that order because it runs in answer to such an announcement. For mentions, the caret's movement
 * records the typed key in m_keyRange, and a later choice of user replaces that range.
 */
#include "chatview/VMChatInputBaseTextView.h"

#include <algorithm>

#include "VCommonUI/VMPTTokenCells.h"
#include "base/RunLoop.h"
#include "chatview/VMChatInputTextViewDelegate.h"
#include "chatview/input/InputText.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"
#include "ui/ScrollView.h"
#include "ui/TextStorage.h"

std::shared_ptr<VMChatInputBaseTextView> VMChatInputBaseTextView::create(const ui::Rect& frame)
{
    std::shared_ptr<VMChatInputBaseTextView> view(new VMChatInputBaseTextView(frame));
    view->didCreate();
    // A view built in code is not loaded from a nib, so the set-up step is called by hand.
    view->awakeFromNib();
    return view;
}

VMChatInputBaseTextView::VMChatInputBaseTextView(const ui::Rect& frame)
    : ui::TextView(frame)
{
}

// Delayed work aimed at the box (a command token put in place) must not
// outlive it.
VMChatInputBaseTextView::~VMChatInputBaseTextView() { base::RunLoop::main()->cancelPerforms(this); }

void VMChatInputBaseTextView::awakeFromNib()
{
    // Both values mean that no mention is open: the first stops the key search in
    // getUserNameWhenSelectionChange, the second stops atGroupUser.
    m_atLocation = kNoMention;
    m_keyRange = { base::kNotFound, 0 };
}

std::shared_ptr<VMChatInputTextViewDelegate> VMChatInputBaseTextView::inputDelegate() const
{
    // Null when there is no delegate or when it does not implement this interface, so callers must
    // test the result.
    return std::dynamic_pointer_cast<VMChatInputTextViewDelegate>(delegate());
}

// ---- Guarded edits ----

void VMChatInputBaseTextView::replaceAsked(base::Range range, const ui::AttributedString& text)
{
    // The caller must already have asked shouldChangeTextInRange and must call didChangeText
    // afterwards; this step does neither.
    const ui::TextStorageRef& storage = textStorage();
    storage->beginEditing();
    storage->replaceCharactersInRange(range, text);
    storage->endEditing();
    const uint64_t newLength = text.length();
    base::Range selection = selectedRange();
    // A caret behind the replaced range moves with the text: for range {3, 2} and five new units,
    // 8 becomes 8 - 2 + 5 = 11. A caret inside it, say at 4, lands after the new text at 8. One
    // before it stays, and any selection is reduced to a caret.
    if (selection.location >= range.location + range.length)
        selection.location = selection.location - range.length + newLength;
    else if (selection.location >= range.location)
        selection = { range.location + newLength, 0 };
    setSelectedRange({ std::min(selection.location, storage->length()), 0 });
}

bool VMChatInputBaseTextView::replaceTokenByText(uint64_t location, const std::string& text)
{
    // A token takes up one attachment character, hence the length of 1 whatever text it stands
    // for.
    const base::Range range { location, 1 };
    if (!shouldChangeTextInRange(range, text))
        return false;
    replaceAsked(range, ui::AttributedString(text, typingAttributes()));
    didChangeText();
    return true;
}

void VMChatInputBaseTextView::applyUniformStyle(ui::TextView& box, double fontSize, double lineSpacing)
{
    // There is no shouldChangeTextInRange or didChangeText here: the pane calls this from
    // textDidChange, and announcing the styling would lead back there.
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(fontSize);
    attributes.foregroundColor = ui::Color::blackColor();
    attributes.backgroundColor = ui::Color::whiteColor();
    ui::ParagraphStyle paragraph;
    paragraph.setLineSpacing(lineSpacing);
    attributes.paragraphStyle = paragraph;
    const ui::TextStorageRef& storage = box.textStorage();
    storage->beginEditing();
    storage->removeAttribute(ui::TextAttribute::UnderlineStyle, { 0, storage->length() });
    storage->addAttributes(attributes, { 0, storage->length() });
    storage->endEditing();
    // Text typed next, and plain strings put in by changeTextInRange, take their look from the
    // typing attributes, so these must match the restyled text.
    box.setTypingAttributes(attributes);
}

bool VMChatInputBaseTextView::changeTextInRange(base::Range range, const ui::AttributedString& text)
{
    range = chat_input::clampedRange(range, textStorage()->length());
    if (!shouldChangeTextInRange(range, text.string()))
        return false;
    replaceAsked(range, text);
    didChangeText();
    return true;
}

bool VMChatInputBaseTextView::changeTextInRange(base::Range range, std::string_view text)
{
    return changeTextInRange(range, ui::AttributedString(std::string(text), typingAttributes()));
}

// Emptying goes through the guarded edit, so the delegate hears of it and may refuse.
void VMChatInputBaseTextView::clearContent() { changeTextInRange({ 0, textStorage()->length() }, std::string_view()); }

void VMChatInputBaseTextView::replaceInputTextViewWithContents(const std::optional<base::Range>& range,
                                                               const std::optional<ui::AttributedString>& content)
{
    if (range && content)
        changeTextInRange(*range, *content);
}

// ---- Mentions ----

std::optional<std::string> VMChatInputBaseTextView::getUserNameWhenSelectionChange()
{
    if (m_atLocation == kNoMention || selectedRanges().empty() || selectedRange().length != 0)
        return std::nullopt;
    const uint64_t cursor = selectedRange().location;
    const std::u16string text = base::utf8ToUtf16(string());
    if (cursor == 0 || cursor > text.size())
        return std::nullopt;
    // The search starts at the unit before the caret, so an "@" just typed is found. In "hi @bob"
    // with the caret at 7, it finds 3 and the key becomes {4, 3}, "bob"; for a lone "@" the key is
    // empty but present.
    const size_t at = text.rfind(u'@', cursor - 1);
    if (at == std::u16string::npos)
        return std::nullopt;
    // An "@" inside a word, as in "a@b", opens no mention. This and the earlier nil results leave
    // m_keyRange as it was.
    if (at > 0 && !chat_input::isWhitespaceOrLineEnd(text[at - 1]))
        return std::nullopt;
    m_keyRange = { at + 1, cursor - at - 1 };
    return base::utf16ToUtf8(text.substr(m_keyRange.location, m_keyRange.length));
}

void VMChatInputBaseTextView::atGroupUser(const base::Dictionary& user)
{
    // Nothing to replace while no key was taken (a mention chosen without typing "@").
    if (!m_keyRange.found())
        return;
    auto token = VMPTAtUserCell::create();
    token->setName(std::string("@").append(chat_input::stringOf(user, "name")));
    token->setJid(chat_input::stringOf(user, "jid"));
    ui::AttributedString replacement = token->attachmentString();
    replacement.append(" ", typingAttributes());
    // The key leaves out the "@", so the range is widened by one to the left: {4, 3} becomes {3,
    // 4} and "@bob" is replaced whole. A key at 0 has nothing before it, and subtracting would
    // wrap.
    const base::Range range = m_keyRange.location == 0
        ? m_keyRange
        : base::Range { m_keyRange.location - 1, m_keyRange.length + 1 };
    changeTextInRange(range, replacement);
}

// ---- Focus ----

void VMChatInputBaseTextView::tellFocusFollower(bool isFirstResponder)
{
    // The follower is looked for as the direct parent of the scroll view around the box; in any
    // other arrangement the call does nothing.
    auto scrollView = enclosingScrollView();
    auto follower = scrollView ? std::dynamic_pointer_cast<VMChatInputFocusFollower>(scrollView->superview()) : nullptr;
    if (follower)
        follower->toBeFirstResponder(isFirstResponder);
}

bool VMChatInputBaseTextView::becomeFirstResponder()
{
    tellFocusFollower(true);
    return ui::TextView::becomeFirstResponder();
}

bool VMChatInputBaseTextView::resignFirstResponder()
{
    tellFocusFollower(false);
    return ui::TextView::resignFirstResponder();
}
