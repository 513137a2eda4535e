/*
 * Holds the colours of the Q&A buttons and the rule that decides when a changed line count calls
 * for a new layout.
 */
#include "qa_polls/qa/QAControlLooks.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "ui/Color.h"

ui::ColorRef qaLookColor(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

// Sets colours only; the border width stays with the caller.
void qaLookMakeGreyButton(VMButton& button)
{
    button.setNormalTitleColor(qaLookColor(114, 114, 135));
    button.setBorderColor(qaLookColor(237, 237, 244));
    button.setBackgroundColor(ui::Color::whiteColor());
    button.setPressBackgoundColor(qaLookColor(237, 237, 244));
    button.setPressBorderColor(qaLookColor(219, 219, 235));
    button.setHoverBorderColor(qaLookColor(219, 219, 235));
}

void qaLookMakeSendButton(VMButton& button)
{
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setPressTitleColor(qaLookColor(102, 102, 102));
    button.setBackgroundColor(qaLookColor(45, 140, 255));
    button.setPressBackgoundColor(qaLookColor(193, 193, 193));
    button.setDisableTitleColor(ui::Color::colorWithSRGBRed(0.73, 0.73, 0.8, 1));
    button.setDisableBackgroundColor(ui::Color::colorWithSRGBRed(0.93, 0.93, 0.96, 1));
}

// With scrollingLines 5, a move from 1 to 2 or from 4 to 5 needs a layout, while 0 to 1 and 5 to 7
// do not. Pasting two lines into an empty input, 0 to 2, does.
bool qaLineCountChangeNeedsLayout(int64_t before, int64_t after, int64_t scrollingLines)
{
    if (before == after)
        return false;
    // Taking min and max makes the rule the same for adding and removing the line.
    const bool firstLine = std::min(before, after) == 0 && std::max(before, after) == 1;
    const bool beyondGrowth = before >= scrollingLines && after >= scrollingLines;
    return !firstLine && !beyondGrowth;
}
