#pragma once

#include "ui/TextView.h"

// A text view that shows the pointing hand over its text instead of the text
// cursor.
//
// Not built yet: the interface files that use it are not loaded, so nothing
// makes one.
class VPNSTextView : public ui::TextView {
protected:
    explicit VPNSTextView(const ui::Rect& frame)
        : ui::TextView(frame)
    {
    }
};
