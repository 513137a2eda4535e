/*
 * Holds the common look of poll buttons and labels; titles, text, actions and visibility are left
 * to the callers, which may also override single settings afterwards.
 */
#include "qa_polls/polls/PollControls.h"

#include "VCommonUI/VMGradientButton.h"
#include "ui/Font.h"
#include "ui/Gradient.h"

void stylePollGradientButton(VMGradientButton& button)
{
    button.setNormalTitleColor(ui::Color::whiteColor());
    button.setNormalGradient(ui::Gradient::create(ui::Color::colorWithCalibratedRed(0.149, 0.525, 1.0, 1),
                                                  ui::Color::colorWithCalibratedRed(0.141, 0.451, 0.996, 1)));
    auto pressed = ui::Color::colorWithCalibratedRed(0.196, 0.569, 1.0, 1);
    // Both ends of the gradient are the same colour, so a pressed button looks flat instead of
    // shaded.
    button.setPressedGradient(ui::Gradient::create(pressed, pressed));
    button.setDisableBackgroundColor(ui::Color::grayColor());
    button.setGradientAngle(90);
    button.setFont(ui::Font::fontWithNameOrSystemFont("medium", 14));
    button.setButtonStyle(VMButton::kStyleRounded);
    button.setButtonType(ui::ButtonType::MomentaryPushIn);
}

// A text field can be an editable, framed input, so each of those traits is switched off here to
// leave plain text over whatever lies behind it.
ui::TextFieldRef makePollLabel(const ui::Rect& frame, double fontSize)
{
    auto label = ui::TextField::create(frame);
    label->setEditable(false);
    label->setSelectable(false);
    label->setBordered(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    label->setFont(ui::Font::systemFontOfSize(fontSize));
    return label;
}
