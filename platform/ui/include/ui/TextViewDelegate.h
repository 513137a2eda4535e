#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "ui/Geometry.h"

namespace ui {

class Event;
class Menu;
class TextAttachmentCell;
class TextView;

// What a text view asks and tells the object that manages it. Every method
// has the platform's default answer, so a delegate overrides only what it needs.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    // A replacement of nullopt is a change of attributes only.
    virtual bool shouldChangeTextInRange(TextView&, base::Range, const std::optional<std::string>&) { return true; }
    virtual void textDidChange(TextView&) { }
    // The first change after the view became first responder, and its resigning after such a change.
    virtual void textDidBeginEditing(TextView&) { }
    virtual void textDidEndEditing(TextView&) { }

    // A selection of one range about to be set; answer the one to set instead.
    virtual base::Range willChangeSelection(TextView&, base::Range /*oldSelection*/, base::Range proposed)
    {
        return proposed;
    }
    // After the selection changed (once, when the user has finished selecting with the mouse).
    virtual void textViewDidChangeSelection(TextView&, base::Range /*oldSelection*/) { }

    // True when the delegate handled the command ("insertNewline:", "insertTab:",
    // "cancelOperation:", "moveUp:", "moveDown:", "deleteBackward:",
    // "moveToBeginningOfDocument:", "moveToEndOfDocument:", ...).
    virtual bool doCommandBySelector(TextView&, std::string_view /*selector*/) { return false; }

    // True when the delegate handled the click on the link.
    virtual bool clickedOnLink(TextView&, const std::string& /*link*/, uint64_t /*charIndex*/) { return false; }
    // A click on an attachment whose cell did not take it; the frame is in the view's coordinates.
    virtual void clickedOnCell(TextView&, const std::shared_ptr<TextAttachmentCell>& /*cell*/, const Rect& /*cellFrame*/,
                               uint64_t /*charIndex*/)
    {
    }

    // The completions to offer for the partial word, given the view's own
    // proposal; `index` is the one to select first (-1: none).
    virtual std::vector<std::string> completions(TextView&, std::vector<std::string> proposed, base::Range /*partialWord*/,
                                                 long& /*index*/)
    {
        return proposed;
    }

    // The contextual menu for a right click at a character (kNotFound off the
    // text); null shows no menu.
    virtual std::shared_ptr<Menu> menuForEvent(TextView&, std::shared_ptr<Menu> proposed, const Event& /*event*/,
                                               uint64_t /*charIndex*/)
    {
        return proposed;
    }

    // The tool tip to show for a character, given the one the text proposes; nullopt shows none.
    virtual std::optional<std::string> willDisplayToolTip(TextView&, std::optional<std::string> proposed,
                                                          uint64_t /*charIndex*/)
    {
        return proposed;
    }
};

} // namespace ui
