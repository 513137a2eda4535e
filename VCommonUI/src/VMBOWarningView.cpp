#include "VCommonUI/VMBOWarningView.h"

#include <algorithm>
#include <cmath>

#include "ui/TextMeasurer.h"

VMBOWarningView::VMBOWarningView(const ui::Rect& frame)
    : VMTitleOffsetView(frame)
{
    titleLabel()->setWraps(true);
}

VMBOWarningViewRef VMBOWarningView::create(const ui::Rect& frame)
{
    VMBOWarningViewRef view(new VMBOWarningView(frame));
    view->installTitleLabel();
    return view;
}

void VMBOWarningView::sizeToFit()
{
    const double width = std::max(0.0, frame().size.width - 2 * leftOffset());
    const ui::Size text = titleLabel()->cellSizeForBounds(ui::Rect(0, 0, width, ui::TextMeasurer::kUnbounded));
    setFrameSize(ui::Size(frame().size.width, std::ceil(text.height)));
}
