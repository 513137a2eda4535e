#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Strings.h"

namespace ui {

class TextView;

// What a text view asks and tells the object that manages it. Every method
// has the platform's default answer, so a delegate overrides only what it needs.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    // A replacement of nullopt is a change of attributes only.
    virtual bool shouldChangeTextInRange(TextView&, base::Range, const std::optional<std::string>&) { return true; }
    virtual void textDidChange(TextView&) { }
    virtual void textViewDidChangeSelection(TextView&, base::Range /*oldSelection*/) { }
    // True when the delegate handled the command ("insertNewline:", "insertTab:",
    // "cancelOperation:", "moveUp:", "moveDown:", "deleteBackward:",
    // "moveToBeginningOfDocument:", "moveToEndOfDocument:").
    virtual bool doCommandBySelector(TextView&, std::string_view /*selector*/) { return false; }
    // True when the delegate handled the click on the link.
    virtual bool clickedOnLink(TextView&, const std::string& /*link*/, uint64_t /*charIndex*/) { return false; }
};

} // namespace ui
