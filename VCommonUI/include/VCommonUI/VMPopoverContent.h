#pragma once

#include <string>

#include "ui/ParagraphStyle.h"
#include "ui/Popover.h"

// The framework's text popovers: a popover whose content is a text, set in
// a label that wraps at the widest width given, with margins around it.
class VMPopoverContent {
public:
    // The popover of the text: the label is as wide as the text up to
    // `maxTextWidth` and as high as the wrapped text, and the content is the
    // label grown by the margins on each side. The label is the content
    // view's only subview.
    static ui::PopoverRef initWithContent(const std::string& content, ui::TextAlignment alignment, double xMargin,
                                          double yMargin, double maxTextWidth);
};
