#include "VCommonUI/VMControlAdditions.h"

#include <algorithm>

#include "ui/Control.h"

void sizeToFitWithMinWidth(ui::Control& control, double minWidth)
{
    control.sizeToFit();
    const ui::Size size = control.frame().size;
    if (size.width < minWidth)
        control.setFrameSize(ui::Size(minWidth, size.height));
}
