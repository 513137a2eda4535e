/*
 * Creates the button on the heap, already owned by a shared pointer.
 */
#include "VCommonUI/VMAudioCountryButton.h"

std::shared_ptr<VMAudioCountryButton> VMAudioCountryButton::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMAudioCountryButton>(new VMAudioCountryButton(frame));
}
