#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "ui/Forward.h"
#include "ui/MenuItem.h"
#include "ui/TextField.h"

namespace ui {

class TokenField;

// How a token is drawn, with the platform's values. Default stands for the
// field's own style.
enum class TokenStyle { Default = 0, None = 1, Rounded = 2, Squared = 3, PlainSquared = 4 };

// What a token field asks about its tokens, besides the text-field calls of
// the editing session (begin, change, end, commands). A token stands for a
// represented object; editing text becomes one when the user types a
// tokenizing character or ends editing. Every answer has the platform's
// default, so a delegate overrides only what it needs.
class TokenFieldDelegate : public TextFieldDelegate {
public:
    // Null: the object's own string value.
    virtual std::optional<std::string> displayStringForRepresentedObject(TokenField&, const base::Value&) { return std::nullopt; }
    // The object a finished piece of text stands for (by default the text).
    virtual base::Value representedObjectForEditingString(TokenField&, const std::string& text) { return base::Value(text); }
    // The objects to add at a token index; an empty answer adds nothing.
    virtual std::vector<base::Value> shouldAddObjects(TokenField&, std::vector<base::Value> objects, long /*index*/) { return objects; }
    virtual std::vector<std::string> completionsForSubstring(TokenField&, const std::string& /*substring*/, long /*tokenIndex*/) { return {}; }
    // Default: the field's token style.
    virtual TokenStyle styleForRepresentedObject(TokenField&, const base::Value&) { return TokenStyle::Default; }
    // A token with a menu shows a menu area at its end; a click there pops the menu up.
    virtual bool hasMenuForRepresentedObject(TokenField&, const base::Value&) { return false; }
    virtual MenuRef menuForRepresentedObject(TokenField&, const base::Value&) { return nullptr; }
    // Copy: whether the delegate wrote the objects; null leaves it to the field,
    // which writes their display strings as plain text.
    virtual std::optional<bool> writeRepresentedObjects(TokenField&, const std::vector<base::Value>& /*objects*/, Pasteboard&)
    {
        return std::nullopt;
    }
    // Paste: the objects to add from the pasteboard; null leaves it to the
    // field, which types the pasteboard's plain text.
    virtual std::optional<std::vector<base::Value>> readFromPasteboard(TokenField&, Pasteboard&) { return std::nullopt; }
};

} // namespace ui
