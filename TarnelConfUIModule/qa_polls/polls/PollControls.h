#pragma once

#include "ui/TextField.h"

class VMGradientButton;

// The blue gradient look of a poll window's main button: white title, 14
// points, rounded, momentary push-in.
void stylePollGradientButton(VMGradientButton& button);

// A label of a poll window: not editable or selectable, no border or
// background, in the system font of the size.
ui::TextFieldRef makePollLabel(const ui::Rect& frame, double fontSize = 13);
