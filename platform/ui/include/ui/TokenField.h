#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/TextField.h"

namespace ui {

class TokenField;
using TokenFieldRef = std::shared_ptr<TokenField>;

// What a token field asks about its tokens. A token stands for a
// represented object; editing text becomes one when the user types a
// tokenizing character or ends editing.
class TokenFieldDelegate {
public:
    virtual ~TokenFieldDelegate() = default;
    // Null: the object's own string value.
    virtual std::optional<std::string> displayStringForRepresentedObject(TokenField&, const base::Value&) { return std::nullopt; }
    // The object a finished piece of text stands for (by default the text).
    virtual base::Value representedObjectForEditingString(TokenField&, const std::string& text) { return base::Value(text); }
    // The objects to add at a token index; an empty answer adds nothing.
    virtual std::vector<base::Value> shouldAddObjects(TokenField&, std::vector<base::Value> objects, long /*index*/) { return objects; }
    virtual std::vector<std::string> completionsForSubstring(TokenField&, const std::string& /*substring*/, long /*tokenIndex*/) { return {}; }
    virtual void tokenFieldTextDidChange(TokenField&) { }
};

// A text field whose content is a row of tokens with free text being edited
// between them. The editing text sits at the insertion index (a token
// index); typing a tokenizing character (by default a comma) turns it into a
// token there. The field's text is the tokens' display strings and the
// editing text, joined by the first tokenizing character.
class TokenField : public TextField {
public:
    static TokenFieldRef create(const Rect& frame = {});

    // Not retained.
    TokenFieldDelegate* tokenDelegate() const { return m_tokenDelegate; }
    void setTokenDelegate(TokenFieldDelegate* delegate) { m_tokenDelegate = delegate; }
    // Characters given as UTF-8; each character of the string is one tokenizer.
    const std::u32string& tokenizingCharacterSet() const { return m_tokenizers; }
    void setTokenizingCharacterSet(std::u32string characters);

    const std::vector<base::Value>& tokens() const { return m_tokens; }
    std::string displayStringForToken(long index);
    const std::string& editingString() const { return m_editing; }
    long insertionIndex() const { return m_insertionIndex; }
    void setInsertionIndex(long index);
    // Typed text: tokenizing characters finish the editing text.
    void insertText(const std::string& text);
    // Removes the last character of the editing text, else the token before the insertion point.
    void deleteBackward();
    // Turns the editing text into a token (when it is not blank).
    void tokenizeEditingString();
    std::vector<std::string> completions();
    std::string text();

    // The value is the array of represented objects (and the editing text,
    // when there is some); setting it replaces tokens and editing text.
    base::Value objectValue() const override;
    void setObjectValue(base::Value value) override;

protected:
    explicit TokenField(const Rect& frame) : TextField(frame) { }

private:
    bool isTokenizer(char32_t c) const;
    void textDidChange();

    TokenFieldDelegate* m_tokenDelegate { nullptr };
    std::u32string m_tokenizers { U"," };
    std::vector<base::Value> m_tokens;
    std::string m_editing;
    long m_insertionIndex { 0 };
};

} // namespace ui
