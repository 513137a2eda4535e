#pragma once

#include <cstdint>

#include "ui/Color.h"
#include "ui/Forward.h"

class VMButton;

// The looks and rules the Q&A window's inputs share with the question
// blocks' answer bars.

// An sRGB colour from 0-255 components.
ui::ColorRef qaLookColor(double red, double green, double blue);
// The grey outlined button ("Cancel", "Answer Live").
void qaLookMakeGreyButton(VMButton& button);
// The blue "Send" button, greyed while disabled.
void qaLookMakeSendButton(VMButton& button);

// Whether the window or the block is laid out again when a text input's
// line count moves from `before` to `after`: not for the first line coming
// or going, nor between counts of `scrollingLines` or more (the input no
// longer grows then).
bool qaLineCountChangeNeedsLayout(int64_t before, int64_t after, int64_t scrollingLines);
