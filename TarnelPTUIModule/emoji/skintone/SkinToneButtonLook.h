#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"

namespace skin_tone {

// A button showing a tone sample, as the chooser's sample button and the
// pop-up's tone buttons look: no border, the emoji font at 22 points, white
// with a grey-blue background while hovered or pressed, corners rounded by 2.
VMButtonRef makeSampleButton(const ui::Rect& frame, const std::string& title, long tag);

} // namespace skin_tone
