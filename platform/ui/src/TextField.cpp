/*
 * Implements a text field that edits its own string, reports edits to a delegate and the
 * notification center, and measures and draws itself. A key press goes from keyDown to insertText
 * or a command. Typed changes then pass through applyEdit, where a formatter may refuse or replace
 * them, and performEdit, which asks the delegate before the first change of a session. endEditing
 * closes the session. Ranges count UTF-16 units while the string is UTF-8, so edits convert
 * offsets. With neither m_allSelected nor m_selection set, the caret is at the end.
 */
#include "ui/TextField.h"

#include <algorithm>

#include "base/NotificationCenter.h"
#include "base/Strings.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/SelectionFormatter.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

#include "KeyCommands.h"
#include "TextTruncation.h"

namespace ui {

namespace {

// The text container's padding at each end of a line.
constexpr double kLineFragmentPadding = 2;
// A bezel or border takes this much of each side.
constexpr double kBorderInset = 2;
constexpr double kFocusRingWidth = 2;

// Drops bytes from the end up to and including a lead byte: "aé" is 61 C3 A9, so A9 and C3 go and
// "a" remains. It removes one code point, so a letter with a separate combining accent loses only
// the accent.
void removeLastCharacter(std::string& text)
{
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) // not a continuation byte: a whole character went
            break;
    }
}

} // namespace

TextFieldRef TextField::create(const Rect& frame) { return TextFieldRef(new TextField(frame)); }

TextField::TextField(const Rect& frame)
    : Control(frame)
{
}

TextFieldRef TextField::labelWithString(std::string text)
{
    auto field = create();
    field->setEditable(false);
    field->setSelectable(false);
    field->setBezeled(false);
    field->setBordered(false);
    field->setDrawsBackground(false);
    field->setStringValue(std::move(text));
    // Last, because both the text and the borders removed above enter the measured size.
    field->sizeToFit();
    return field;
}

TextFieldRef TextField::wrappingLabelWithString(std::string text)
{
    // The label is sized inside this call, before wrapping is turned on below.
    auto field = labelWithString(std::move(text));
    field->setSelectable(true);
    field->setWraps(true);
    return field;
}

TextFieldRef TextField::textFieldWithString(std::string text)
{
    auto field = create();
    field->setStringValue(std::move(text));
    field->sizeToFit();
    return field;
}

// An editable field must be selectable, so turning editing on turns selection on. Turning it off
// leaves the field selectable.
void TextField::setEditable(bool editable)
{
    m_editable = editable;
    if (editable)
        m_selectable = true;
}

// The other half of the rule in setEditable: without selection there is no editing. Allowing
// selection again does not bring editing back.
void TextField::setSelectable(bool selectable)
{
    m_selectable = selectable;
    if (!selectable)
        m_editable = false;
}

void TextField::setBordered(bool bordered)
{
    m_bordered = bordered;
    setNeedsDisplay(true);
}

void TextField::setBezeled(bool bezeled)
{
    m_bezeled = bezeled;
    setNeedsDisplay(true);
}

void TextField::setDrawsBackground(bool draws)
{
    m_drawsBackground = draws;
    setNeedsDisplay(true);
}

std::shared_ptr<Color> TextField::backgroundColor() const
{
    return m_backgroundColor ? m_backgroundColor : Color::textBackgroundColor();
}

void TextField::setBackgroundColor(std::shared_ptr<Color> color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

std::shared_ptr<Color> TextField::textColor() const
{
    return m_textColor ? m_textColor : Color::controlTextColor();
}

void TextField::setTextColor(std::shared_ptr<Color> color)
{
    m_textColor = std::move(color);
    setNeedsDisplay(true);
}

void TextField::setPlaceholderString(std::string placeholder)
{
    m_placeholder = std::move(placeholder);
    setNeedsDisplay(true);
}

bool TextField::wraps() const
{
    // Wrapping has no flag of its own; it is read from the line break mode, so the two cannot
    // disagree.
    return lineBreakMode() == LineBreakMode::ByWordWrapping || lineBreakMode() == LineBreakMode::ByCharWrapping;
}

void TextField::setTruncatesLastVisibleLine(bool flag)
{
    m_truncatesLastVisibleLine = flag;
    setNeedsDisplay(true);
}

// Replaces the whole line break mode: true turns character wrapping into word wrapping, and false
// always means clipping.
void TextField::setWraps(bool wraps)
{
    setLineBreakMode(wraps ? LineBreakMode::ByWordWrapping : LineBreakMode::ByClipping);
}

// Editing.

void TextField::insertText(std::string_view text)
{
    if (!m_editable || !isEnabled())
        return;
    m_editing = true;
    const std::string current = stringValue();
    const base::Range selection = selectedRange();
    // The two offsets differ once the text leaves ASCII: in "é1" the caret after "é" is UTF-16
    // offset 1 but byte 2.
    const size_t from = base::utf8OffsetFromUtf16(current, selection.location);
    const size_t to = base::utf8OffsetFromUtf16(current, selection.location + selection.length);
    std::string result = current.substr(0, from);
    result += text;
    result += current.substr(to);
    // The caret goes behind the new text: typing "xy" over a selection at 2 of length 3 puts it at
    // 4.
    applyEdit(std::move(result), selection.location + base::utf16Length(text));
}

// Deletes the selection if there is one, otherwise the character before the caret.
void TextField::deleteBackward()
{
    if (!m_editable || !isEnabled())
        return;
    m_editing = true;
    const std::string current = stringValue();
    const base::Range selection = selectedRange();
    std::string before = current.substr(0, base::utf8OffsetFromUtf16(current, selection.location));
    if (selection.length == 0)
        removeLastCharacter(before);
    // Cut from the untouched string with the original selection, so the character removed from
    // "before" does not shift it.
    const std::string after = current.substr(base::utf8OffsetFromUtf16(current, selection.location + selection.length));
    // Measured after the removal, so a character that takes two UTF-16 units moves the caret back
    // by two.
    const uint64_t caret = base::utf16Length(before);
    std::string result = before + after;
    // At the start of the text nothing is removed, and no change is reported.
    if (result != current)
        applyEdit(std::move(result), caret);
}

base::Range TextField::selectedRange() const
{
    const uint64_t length = base::utf16Length(stringValue());
    if (m_allSelected)
        return { 0, length };
    if (!m_selection)
        return { length, 0 };
    // Clamped on reading, because the string may have become shorter since the range was stored:
    // location 8, length 3 in a text of 5 gives location 5, length 0.
    const uint64_t location = std::min(m_selection->location, length);
    return { location, std::min(m_selection->length, length - location) };
}

void TextField::setSelectedRange(base::Range range)
{
    // Outside an editing session the request is ignored.
    if (!m_editing)
        return;
    const uint64_t length = base::utf16Length(stringValue());
    const uint64_t location = std::min(range.location, length);
    // Compared with what is left rather than by adding location and length, which could overflow.
    // In a text of 5, location 3 with length 10 becomes length 2.
    const uint64_t extent = std::min(range.length, length - location);
    // Everything selected and a caret at the end are kept without a stored range, so both follow
    // the text when its length changes.
    m_allSelected = length > 0 && location == 0 && extent == length;
    if (m_allSelected || (location == length && extent == 0))
        m_selection.reset();
    else
        m_selection = base::Range { location, extent };
}

// Returns whether editing may go on. After a refusal m_beganEdits stays false, so the next edit
// asks the delegate again; with no delegate the answer is yes.
bool TextField::beginEditsIfNeeded()
{
    if (m_beganEdits)
        return true;
    auto watcher = delegate();
    if (watcher && !watcher->controlTextShouldBeginEditing(*this))
        return false;
    // Set before the callbacks, so an edit made from inside them does not announce the beginning a
    // second time.
    m_beganEdits = true;
    textDidBeginEditing();
    return true;
}

void TextField::textDidBeginEditing()
{
    if (auto watcher = delegate())
        watcher->controlTextDidBeginEditing(*this);
    postNotification(ControlNotification::TextDidBeginEditing);
}

void TextField::textDidChange()
{
    if (auto watcher = delegate())
        watcher->controlTextDidChange(*this);
    postNotification(ControlNotification::TextDidChange);
}

void TextField::textDidEndEditing(TextMovement movement)
{
    if (auto watcher = delegate())
        watcher->controlTextDidEndEditing(*this, movement);
    postNotification(ControlNotification::TextDidEndEditing,
                     base::Dictionary { { ControlNotification::TextMovementKey, static_cast<int32_t>(movement) } });
}

// Returns false, with the stored text unchanged, when the formatter or the delegate refuses.
bool TextField::applyEdit(std::string text, uint64_t caret)
{
    if (auto* selecting = dynamic_cast<const SelectionFormatter*>(m_formatter.get())) {
        const std::string original = stringValue();
        const base::Range before = selectedRange();
        base::Range after { caret, 0 };
        if (!selecting->isPartialStringValidProposedSelectedRange(text, after, original, before))
            return false;
    } else if (m_formatter) {
        std::string proposed;
        if (!m_formatter->isPartialStringValid(text, proposed)) {
            // A rejected text may come with a correction. It is used only if it is not empty and
            // differs from the current text, and the caret then goes to its end.
            if (proposed.empty() || proposed == stringValue())
                return false;
            text = std::move(proposed);
            caret = base::utf16Length(text);
        }
    }
    return performEdit([&] {
        // Taken before the text is moved away in the next statement.
        const uint64_t length = base::utf16Length(text);
        storeValue(base::Value(std::move(text)));
        m_selection.reset();
        // A caret at the end is left unset, as selectedRange expects.
        if (caret < length)
            m_selection = base::Range { caret, 0 };
    });
}

bool TextField::performEdit(const std::function<void()>& change)
{
    // The delegate, observers and action called below may let go of the field; this holds it until
    // the method is done.
    auto keepAlive = self<TextField>();
    m_editing = true;
    if (!beginEditsIfNeeded())
        return false;
    // The change comes before the notifications, so listeners read the new text, and the action of
    // a continuous field goes out last.
    change();
    m_allSelected = false;
    textDidChange();
    editDidChange();
    if (isContinuous())
        sendAction();
    return true;
}

void TextField::postNotification(const char* name, std::optional<base::Dictionary> userInfo)
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(name, base::Value(shared_from_this()), std::move(userInfo));
}

bool TextField::doCommandBySelector(std::string_view selector)
{
    auto keepAlive = self<TextField>();
    // The delegate is offered the command first, and the field acts only if it declines.
    return delegateTakesCommand(selector) || runCommand(selector);
}

bool TextField::delegateTakesCommand(std::string_view selector)
{
    auto watcher = delegate();
    return watcher && watcher->doCommandBySelector(*this, selector);
}

bool TextField::runCommand(std::string_view selector)
{
    if (selector == "insertNewline:") {
        // A refusal to end editing still counts as handled: the command was understood, and the
        // session simply stays open.
        if (!endEditing(TextMovement::Return))
            return true;
        // The field keeps the keyboard with its text selected, ready for more.
        m_editing = window() && window()->firstResponder().get() == this;
        // Checked after endEditing, because the action sent there may have moved the keyboard
        // elsewhere.
        m_allSelected = m_editing;
        return true;
    }
    if (selector == "insertTab:" || selector == "insertBacktab:") {
        bool forward = selector == "insertTab:";
        if (!endEditing(forward ? TextMovement::Tab : TextMovement::Backtab))
            return true;
        // The session is already closed here, so if this leads to resignFirstResponder, endEditing
        // returns at once and the end is not reported twice.
        giveKeyboardBack();
        // The keyboard goes on along the window's key-view loop, when it has one.
        if (auto host = window()) {
            auto field = self<TextField>();
            forward ? host->selectKeyViewFollowingView(field) : host->selectKeyViewPrecedingView(field);
        }
        return true;
    }
    if (selector == "cancelOperation:") {
        cancelOperation();
        return true;
    }
    if (selector == "deleteBackward:") {
        deleteBackward();
        return true;
    }
    if (selector.starts_with("move") || selector == "deleteForward:") {
        m_allSelected = false; // the caret moves; the text stays
        return true;
    }
    return false;
}

void TextField::giveKeyboardBack()
{
    if (auto host = window(); host && host->firstResponder().get() == this)
        host->makeFirstResponder(host);
}

// Opens a session without asking the delegate; that waits for the first change. A field that is
// selectable but not editable can get here too.
void TextField::selectText()
{
    if (!m_selectable)
        return;
    m_editing = true;
    m_allSelected = true;
    m_selection.reset();
}

// Returns true when there was nothing to end or the session was closed, and false when the
// delegate keeps it open.
bool TextField::endEditing(TextMovement movement)
{
    if (!m_editing)
        return true;
    auto keepAlive = self<TextField>();
    auto watcher = delegate();
    // The delegate is asked only if a change was begun; a session that merely selected text ends
    // without a question.
    if (m_beganEdits && watcher && !watcher->controlTextShouldEndEditing(*this))
        return false;
    // Saved now because abortEditing clears m_beganEdits.
    bool changed = m_beganEdits;
    editingWillEnd();
    // The state is cleared before the listeners run, so an endEditing call from one of them
    // returns immediately.
    abortEditing();
    textDidEndEditing(movement);
    // Return sends the action even for unchanged text. Other movements need both the setting and a
    // begun edit.
    if (movement == TextMovement::Return || (m_sendsActionOnEndEditing && changed))
        sendAction();
    return true;
}

// Resets only the session state. The text keeps its edits, and nobody is notified.
void TextField::abortEditing()
{
    m_editing = false;
    m_beganEdits = false;
    m_allSelected = false;
    m_selection.reset();
}

// Responder.

bool TextField::acceptsFirstResponder() { return isEnabled() && m_selectable; }

bool TextField::becomeFirstResponder()
{
    selectText();
    return true;
}

// A delegate that refuses to end editing makes this return false.
bool TextField::resignFirstResponder() { return endEditing(TextMovement::Other); }

void TextField::keyDown(const Event& event)
{
    // Keys with Command or Control go to the base class, as do all keys while the field is not
    // being edited or is read-only.
    if (!m_editing || !m_editable || (event.modifierFlags() & (Modifier::Command | Modifier::Control)))
        return Control::keyDown(event);
    auto keepAlive = self<TextField>();
    auto command = textCommandForKey(event);
    // No command means ordinary typing; a key without characters is swallowed.
    if (command.empty()) {
        if (!event.characters().empty())
            insertText(event.characters());
        return;
    }
    if (delegateTakesCommand(command))
        return;
    runCommand(command);
    // Return also reaches the window's default button, after the field's own action.
    if (command == "insertNewline:")
        Control::keyDown(event);
}

void TextField::keyUp(const Event& event)
{
    if (!m_editing)
        return Control::keyUp(event);
    if (auto watcher = delegate())
        watcher->controlKeyUp(*this, event);
}

// A click in a selectable field gives it the keyboard; it is not a button press.
void TextField::mouseDown(const Event& event)
{
    if (!acceptsFirstResponder())
        return Control::mouseDown(event);
    // Taking the keyboard selects all the text through becomeFirstResponder, so m_allSelected has
    // to be cleared after this step.
    if (auto host = window(); host && host->firstResponder().get() != this)
        host->makeFirstResponder(self<TextField>());
    m_allSelected = false; // the click puts the caret
}

void TextField::mouseUp(const Event& event)
{
    // The same test as in mouseDown, so the base class gets the release only where it would get
    // the press.
    if (!acceptsFirstResponder())
        Control::mouseUp(event);
}

// Measuring and drawing.

double TextField::borderInset() const { return (m_bezeled || m_bordered) ? kBorderInset : 0; }

std::string TextField::displayedString() const
{
    std::string text = stringValue();
    return text.empty() ? m_placeholder : shownText(text);
}

Size TextField::cellSizeForBounds(const Rect& bounds) const
{
    AttributedString text(displayedString(), textAttributes());
    double inset = borderInset();
    auto* measurer = TextMeasurer::shared();
    Size used;
    if (wraps() && !m_singleLineMode) {
        // The border is taken off before wrapping and added back at the end: a bezeled field 100
        // wide wraps at 96. The maximum keeps a very narrow field from giving a negative width.
        double width = std::max(0.0, bounds.width() - 2 * inset);
        used = measurer->usedSize(text, { width, TextMeasurer::kUnbounded }, kLineFragmentPadding);
    } else {
        used = measurer->sizeOfString(text);
        // The wrapping branch passes the padding to the measurer; here it is added by hand. A
        // bezeled text of 50 by 14 comes to 50 + 4 + 4 = 58 by 14 + 4 = 18.
        used.width += 2 * kLineFragmentPadding;
    }
    return { used.width + 2 * inset, used.height + 2 * inset };
}

Size TextField::fittingSize() const
{
    return cellSizeForBounds({ 0, 0, TextMeasurer::kUnbounded, TextMeasurer::kUnbounded });
}

void TextField::drawRect(const Rect&)
{
    auto* context = GraphicsContext::current();
    if (!context)
        return;
    if (m_drawsBackground) {
        context->setFillColor(backgroundColor());
        context->fillRect(bounds());
    }
    if (m_bezeled || m_bordered) {
        context->setStrokeColor(Color::gridColor());
        context->strokeRect(bounds());
    }
    // Drawn after the background, which would otherwise cover it.
    drawContent(*context, textRect());
    // The ring that shows where the keyboard goes, unless asked away.
    if (focusRingType() != FocusRingType::None && m_editing && window() && window()->firstResponder().get() == this) {
        context->setStrokeColor(Color::systemBlueColor());
        context->strokeRect(bounds(), kFocusRingWidth);
    }
}

// The line padding applies only sideways: bezeled bounds of 100 by 20 leave 92 by 16 for the text.
Rect TextField::textRect() const { return rectInset(bounds(), borderInset() + kLineFragmentPadding, borderInset()); }

void TextField::drawContent(GraphicsContext& context, const Rect& textRect)
{
    std::string text = displayedString();
    if (text.empty())
        return;
    TextDrawingAttributes attributes { .font = font(), .alignment = alignment(), .wraps = wraps() };
    // An attributed value is drawn in its own colour unless the field was
    // given one, as the text system draws a string in the colours it carries.
    auto colour = textColor();
    // The empty-value test keeps a placeholder in the default colour. For a real value, the first
    // run's colour is used for the whole text.
    if (!m_textColor && !stringValue().empty()) {
        const auto value = attributedStringValue();
        if (!value.runs().empty() && value.runs().front().attributes.foregroundColor)
            colour = value.runs().front().attributes.foregroundColor;
    }
    context.setFillColor(colour);
    // While editing the whole text shows, as the field editor shows it.
    if (!m_editing)
        text = truncatedTextForBox(text, font(), textRect.size, lineBreakMode(), m_truncatesLastVisibleLine);
    context.drawText(std::move(text), textRect, attributes.toDictionary());
}

} // namespace ui
