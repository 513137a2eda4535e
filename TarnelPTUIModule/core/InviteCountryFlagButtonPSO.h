#pragma once

#include "ui/Button.h"

// The invite window's edition hook for the phone tab's country button, run
// while the window's interface loads: the button starts on China (tag 86,
// its dial code) with the flag image "CN".
void initPSOCountryFlagButton(ui::Button& countryButton);
