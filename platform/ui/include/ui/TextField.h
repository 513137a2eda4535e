#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Strings.h"
#include "ui/Control.h"
#include "ui/Formatter.h"

namespace ui {

class TextField;
using TextFieldRef = std::shared_ptr<TextField>;

// How editing ended, with the platform's values (the "NSTextMovement" entry
// of the end-editing notification).
enum class TextMovement { Other = 0, Return = 0x10, Tab = 0x11, Backtab = 0x12, Left = 0x13, Right = 0x14, Up = 0x15, Down = 0x16, Cancel = 0x17 };

// How a view shows that it has the keyboard, with the platform's values.

// Notifications a text field posts with itself as the object.
namespace ControlNotification {
constexpr const char* TextDidBeginEditing = "NSControlTextDidBeginEditingNotification";
constexpr const char* TextDidChange = "NSControlTextDidChangeNotification";
constexpr const char* TextDidEndEditing = "NSControlTextDidEndEditingNotification";
constexpr const char* TextMovementKey = "NSTextMovement";
} // namespace ControlNotification

// What a text field tells its delegate while the user edits it, with the
// platform's default answers.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    // Asked before the first change of an editing session; false refuses the edit.
    virtual bool controlTextShouldBeginEditing(TextField&) { return true; }
    virtual void controlTextDidBeginEditing(TextField&) { }
    virtual void controlTextDidChange(TextField&) { }
    virtual bool controlTextShouldEndEditing(TextField&) { return true; }
    virtual void controlTextDidEndEditing(TextField&, TextMovement) { }
    // A command of the field editor ("insertNewline:", "cancelOperation:",
    // "moveDown:" ...); true when the delegate handled it, so the field does not.
    virtual bool doCommandBySelector(TextField&, std::string_view selector) { (void)selector; return false; }
    // A key was released while the field had the keyboard.
    virtual void controlKeyUp(TextField&, const Event&) { }
};

// A box of text, editable or a plain label. While it has the keyboard it runs
// an editing session, as the platform's field editor does: typed text and
// commands go through the delegate, every change is told (delegate and
// notification), Return ends editing and sends the action (and then goes on
// to the window, whose default button takes it), Tab ends editing and gives
// the keyboard back to the window. Changes made in code are not edits and
// tell nobody.
class TextField : public Control {
public:
    static TextFieldRef create(const Rect& frame = {});
    // A label: not editable, not selectable, no border or background, sized to fit.
    static TextFieldRef labelWithString(std::string text);
    // A label whose text wraps, selectable.
    static TextFieldRef wrappingLabelWithString(std::string text);
    // An editable, bezeled field holding the text.
    static TextFieldRef textFieldWithString(std::string text);

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);
    bool isBezeled() const { return m_bezeled; }
    void setBezeled(bool bezeled);
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool draws);
    std::shared_ptr<Color> backgroundColor() const;
    void setBackgroundColor(std::shared_ptr<Color> color);
    std::shared_ptr<Color> textColor() const;
    void setTextColor(std::shared_ptr<Color> color);
    const std::string& placeholderString() const { return m_placeholder; }
    void setPlaceholderString(std::string placeholder);
    // Whether the text wraps onto more lines (the line-break mode wraps).
    bool wraps() const;
    void setWraps(bool wraps);
    // A wrapping field whose text runs past its last visible line ends that
    // line with an ellipsis; a truncating line-break mode ends each too-wide
    // line with one in any case.
    bool truncatesLastVisibleLine() const { return m_truncatesLastVisibleLine; }
    void setTruncatesLastVisibleLine(bool flag);
    bool usesSingleLineMode() const { return m_singleLineMode; }
    void setUsesSingleLineMode(bool flag) { m_singleLineMode = flag; }
    // Send the action whenever editing ends, not only on Return.
    bool sendsActionOnEndEditing() const { return m_sendsActionOnEndEditing; }
    void setSendsActionOnEndEditing(bool flag) { m_sendsActionOnEndEditing = flag; }

    // Asked before each edit of the user is applied (retained, as on the platform).
    const FormatterRef& formatter() const { return m_formatter; }
    void setFormatter(FormatterRef formatter) { m_formatter = std::move(formatter); }

    std::shared_ptr<TextFieldDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { m_delegate = delegate; }

    // Editing, as the field editor does it. Typing starts a session when none runs.
    bool isEditing() const { return m_editing; }
    // Types text at the end, replacing the whole text when it is selected.
    virtual void insertText(std::string_view text);
    virtual void deleteBackward();
    // Runs a field-editor command: the delegate first, then the field's own handling.
    // True when someone handled it.
    bool doCommandBySelector(std::string_view selector);
    // Selects the whole text: the next typing replaces it.
    void selectText();
    // The field editor's selection while editing (UTF-16 units): the whole
    // text after selectText, else the caret (an empty range), at the end of
    // the text unless set. Typing replaces the selection and puts the caret
    // after what was typed; deleteBackward removes a non-empty selection, or
    // the character before the caret.
    base::Range selectedRange() const;
    // Sets the selection of an editing session, clamped to the text; nothing
    // outside a session.
    void setSelectedRange(base::Range range);
    // Ends the session as the user would by leaving the field; false when the
    // delegate refuses.
    bool endEditing(TextMovement movement = TextMovement::Other);
    // Ends the session without asking or telling anyone.
    void abortEditing();

    // The size the text needs inside `bounds`: wrapped at its width when the
    // field wraps, else on one line; border and text insets included. An empty
    // field measures its placeholder.
    Size cellSizeForBounds(const Rect& bounds) const;
    Size fittingSize() const override;
    // The text as shown: the string, or the placeholder while it is empty.
    virtual std::string displayedString() const;
    // The character of the value drawn under a point of the field (its own
    // coordinates), or base::kNotFound off the text. Lines run down from the
    // top of the text area across its width, each starting where its
    // alignment (the paragraph's, else the field's) puts it.
    uint64_t characterIndexForPoint(Point point) const;

    bool acceptsFirstResponder() override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void keyDown(const Event& event) override;
    void keyUp(const Event& event) override;
    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override;
    void drawRect(const Rect& dirtyRect) override;

protected:
    explicit TextField(const Rect& frame);

    // The text the field shows for its value (secure fields hide it).
    virtual std::string shownText(const std::string& text) const { return text; }

    // One edit of the user: opens the session's edits when none is open (the
    // delegate may refuse: nothing changes then), runs `change`, and tells the
    // change (delegate, notification, continuous action). False when refused.
    bool performEdit(const std::function<void()>& change);
    // Whether the whole text is selected (the next typing replaces it).
    bool isAllSelected() const { return m_allSelected; }
    // The value was replaced in code: the next typing no longer replaces it.
    void deselectAll() { m_allSelected = false; }
    // The field's own handling of a command the delegate left; true when handled.
    virtual bool runCommand(std::string_view selector);
    // Editing is about to end (the delegate agreed): the last moment to settle
    // the text before the end is told.
    virtual void editingWillEnd() { }
    // Draws what lies inside the bezel (by default the displayed string) in the
    // rect the text takes.
    virtual void drawContent(GraphicsContext& context, const Rect& textRect);
    // Where the text sits in the bounds: inside the bezel and the line padding.
    virtual Rect textRect() const;
    // A user edit changed the text; the delegate and observers have been told.
    virtual void editDidChange() { }
    // How the field reports its editing session: each tells the delegate and
    // posts the control's notification. A field that reports otherwise (or
    // not at all) overrides them.
    virtual void textDidBeginEditing();
    virtual void textDidChange();
    virtual void textDidEndEditing(TextMovement movement);

private:
    // `caret` is where the caret stands in `text` after the edit (UTF-16 units).
    bool applyEdit(std::string text, uint64_t caret);
    bool beginEditsIfNeeded();
    void postNotification(const char* name, std::optional<base::Dictionary> userInfo = std::nullopt);
    bool delegateTakesCommand(std::string_view selector);
    void giveKeyboardBack();
    double borderInset() const;

    bool m_editable { true };
    bool m_selectable { true };
    bool m_bordered { false };
    bool m_bezeled { true };
    bool m_drawsBackground { true };
    bool m_singleLineMode { false };
    bool m_truncatesLastVisibleLine { false };
    bool m_sendsActionOnEndEditing { false };
    std::shared_ptr<Color> m_backgroundColor;
    std::shared_ptr<Color> m_textColor;
    std::string m_placeholder;
    std::weak_ptr<TextFieldDelegate> m_delegate;
    FormatterRef m_formatter;

    bool m_editing { false };      // the field has the keyboard
    bool m_beganEdits { false };   // the session changed the text
    bool m_allSelected { false };  // typing replaces the text
    std::optional<base::Range> m_selection; // set inside the text; none: the caret at the end
};

} // namespace ui
