#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Strings.h"
#include "base/Value.h"
#include "ui/TextField.h"
#include "ui/TokenFieldDelegate.h"

namespace ui {

using TokenFieldRef = std::shared_ptr<TokenField>;

// A text field whose content is a row of tokens with free text being edited
// between them. The editing text sits at the insertion index (a token
// index); typing a tokenizing character (by default a comma), or ending
// editing, turns it into a token there. The field's text is the tokens'
// display strings and the editing text, joined by the first tokenizing
// character. Edits run the text field's editing session, so the delegate
// (a TokenFieldDelegate, set with setDelegate) hears begin, change, end and
// the field editor's commands as with any text field.
class TokenField : public TextField {
public:
    static TokenFieldRef create(const Rect& frame = {});

    // The delegate when it is a token field delegate.
    std::shared_ptr<TokenFieldDelegate> tokenDelegate() const;
    // Characters given as UTF-32; each character of the string is one tokenizer.
    const std::u32string& tokenizingCharacterSet() const { return m_tokenizers; }
    void setTokenizingCharacterSet(std::u32string characters);
    // The style of tokens whose delegate answers Default (Default itself draws rounded).
    TokenStyle tokenStyle() const { return m_tokenStyle; }
    void setTokenStyle(TokenStyle style);

    const std::vector<base::Value>& tokens() const { return m_tokens; }
    std::string displayStringForToken(long index) const;
    // The delegate's style for the token, else the field's; never Default.
    TokenStyle styleForToken(long index) const;
    bool tokenHasMenu(long index) const;
    const std::string& editingString() const { return m_editing; }
    long insertionIndex() const { return m_insertionIndex; }
    void setInsertionIndex(long index);

    // Typed text: tokenizing characters finish the editing text. Replaces the
    // selected tokens.
    void insertText(std::string_view text) override;
    // Removes the selected tokens, else the last character of the editing
    // text, else the token before the insertion point.
    void deleteBackward() override;
    // Turns the editing text into a token (when it is not blank).
    void tokenizeEditingString();
    std::vector<std::string> completions() const;
    // The user chose a completion: it replaces the editing text.
    void insertCompletion(const std::string& completion);

    // Token selection, in token indexes. Selecting finishes the editing text.
    base::Range selectedTokenRange() const { return m_selection; }
    void setSelectedTokenRange(base::Range range);
    void selectTokenAtIndex(long index) { setSelectedTokenRange({ static_cast<uint64_t>(index), 1 }); }
    // The selection as the field editor counts the text (UTF-16 units): a
    // token is one character, except a plain-text token (style None), which
    // reads as its display string; the editing text counts its own length
    // and the caret follows it.
    base::Range selectedRange() const;

    // The general pasteboard: copy writes the selected tokens (everything when
    // the whole field is selected); paste adds what the pasteboard holds at
    // the insertion point. False when there was nothing to write or to read.
    bool copy();
    bool cut();
    bool paste();

    // Where each token sits in the bounds; the zero rect for a bad index.
    Rect rectForToken(long index) const;
    // The menu area at the end of a token with a menu.
    Rect menuRectForToken(long index) const;
    // -1 when no token is there.
    long tokenIndexAtPoint(Point point) const;

    std::string text() const;
    // The platform's string value of a token field: its text.
    std::string stringValue() const override { return text(); }
    std::string displayedString() const override;

    // The value is the array of represented objects (and the editing text,
    // when there is some); setting it replaces tokens and editing text and
    // puts the caret at the end.
    base::Value objectValue() const override;
    void setObjectValue(base::Value value) override;

    // A click on a token selects it; a click in its menu area pops its menu up.
    void mouseDown(const Event& event) override;

protected:
    explicit TokenField(const Rect& frame) : TextField(frame) { }

    void editingWillEnd() override;
    // Adds the pasteboard commands ("copy:", "cut:", "paste:") and "selectAll:".
    bool runCommand(std::string_view selector) override;
    void drawContent(GraphicsContext& context, const Rect& textRect) override;

private:
    // The parts joined by the first tokenizing character, as the field's text shows them.
    std::string joinedWithTokenizer(const std::vector<std::string>& parts) const;

    struct Piece {
        long token { -1 }; // -1: the editing text
        Rect rect;
    };

    bool isTokenizer(char32_t c) const;
    // The selection as it acts on an edit: every token while the whole field is selected.
    base::Range effectiveSelection() const;
    std::vector<base::Value> selectedObjects() const;
    bool deleteSelection();
    std::string displayStringForObject(const base::Value& object) const;
    // Tokenizes the editing text; with keepRefused, text the delegate refuses
    // stays as editing text. True when the text became tokens.
    bool tokenize(bool keepRefused);
    // Adds objects at the insertion point: those the delegate accepts / all of them.
    void addObjects(std::vector<base::Value> objects);
    void insertObjects(std::vector<base::Value> objects);
    void typeCharacters(std::string_view text);
    std::vector<Piece> layoutPieces() const;
    // Asking the delegate does not change the field, but its calls take a mutable one.
    TokenField& asking() const { return const_cast<TokenField&>(*this); }

    std::u32string m_tokenizers { U"," };
    TokenStyle m_tokenStyle { TokenStyle::Rounded };
    std::vector<base::Value> m_tokens;
    std::string m_editing;
    long m_insertionIndex { 0 };
    base::Range m_selection { 0, 0 };
};

} // namespace ui
