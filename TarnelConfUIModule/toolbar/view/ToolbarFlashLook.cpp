/*
 * Switches a toolbar button between its flashing and normal colours. Both looks write the same
 * five properties, so either call fully replaces the other and no earlier colour has to be
 * remembered.
 */
#include "toolbar/ToolbarFlashLook.h"

#include "VCommonUI/VMButton.h"
#include "ui/Color.h"

namespace {

// Takes components from 0 to 255 and scales them to 0 to 1, so 110 becomes about 0.43; the result
// is opaque.
ui::ColorRef flashColour(double red, double green, double blue, bool device)
{
    return device ? ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, 1)
                  : ui::Color::colorWithCalibratedRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

ui::ColorRef toolbarHighlight() { return ui::Color::colorWithCalibratedWhite(1.0, 0.15); }

} // namespace

// The five colours of the flash look, or of the normal look.
void applyToolbarFlashColours(VMButton& button, bool flash)
{
    button.setBackgroundColor(flash ? flashColour(255, 110, 0, true) : nullptr);
    button.setHoverBackgroundColor(flash ? flashColour(255, 131, 38, true) : toolbarHighlight());
    button.setPressBackgoundColor(flash ? flashColour(255, 131, 38, true) : toolbarHighlight());
    button.setNormalTitleColor(flash ? ui::Color::whiteColor() : flashColour(220, 220, 220, false));
    button.setPressTitleColor(flash ? flashColour(102, 48, 0, true) : flashColour(145, 145, 145, false));
}
