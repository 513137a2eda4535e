/*
 * Wraps a string in a label, measures it, and returns a popover whose content is the text plus a
 * margin on each side.
 */
#include "VCommonUI/VMPopoverContent.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMUtil.h"
#include "ui/AttributedString.h"
#include "ui/TextField.h"

ui::PopoverRef VMPopoverContent::initWithContent(const std::string& content, ui::TextAlignment alignment, double xMargin,
                                                  double yMargin, double maxTextWidth)
{
    auto label = ui::TextField::wrappingLabelWithString(content);
    label->setAlignment(alignment);
    const ui::AttributedString text = label->attributedStringValue();
    // A negative maxTextWidth counts as 0. Rounding comes after the cap, so 120.3 under a cap of
    // 200 gives 121. The height is measured from this final width.
    const double width = std::ceil(std::min(VMUtil::widthForHeight(1e6, text), std::max(0.0, maxTextWidth)));
    const double height = std::ceil(VMUtil::heightForWidth(width, text));
    label->setFrame(ui::Rect(xMargin, yMargin, width, height));
    auto view = ui::View::create(ui::Rect(0, 0, width + 2 * xMargin, height + 2 * yMargin));
    view->addSubview(label);
    auto popover = ui::Popover::create();
    popover->setContentView(view);
    popover->setContentSize(view->frame().size);
    return popover;
}
