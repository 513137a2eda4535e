#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "ui/Forward.h"
#include "ui/Geometry.h"

namespace ui {

// What a view that takes typed text offers an input method: text committed,
// text still being composed ("marked" text, which the input method may change
// again), where the text lies on screen, so that a composition window can be
// put beside it, and editing commands for keys that type nothing. Text is
// UTF-8; ranges count UTF-16 units.
class TextInputClient {
public:
    virtual ~TextInputClient() = default;

    virtual void insertText(const std::string& text, base::Range replacementRange) = 0;
    virtual void setMarkedText(const std::string& text, base::Range selectedRange, base::Range replacementRange) = 0;
    virtual void unmarkText() = 0;
    virtual bool hasMarkedText() const = 0;
    virtual base::Range markedRange() const = 0;
    virtual base::Range selectedRange() const = 0;
    virtual std::shared_ptr<AttributedString> attributedSubstringForProposedRange(base::Range range, base::Range* actualRange) = 0;
    // Null: the client takes no attributes with marked text.
    virtual std::optional<std::vector<std::string>> validAttributesForMarkedText() const = 0;
    // The screen rectangle of the first line of the range.
    virtual Rect firstRectForCharacterRange(base::Range range, base::Range* actualRange) = 0;
    virtual uint64_t characterIndexForPoint(Point screenPoint) = 0;
    // A key that types no text, as its editing command ("insertNewline:", "moveLeft:" ...).
    virtual void doCommandBySelector(std::string_view command) = 0;
};

} // namespace ui
