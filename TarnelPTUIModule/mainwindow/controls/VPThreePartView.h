#pragma once

#include "ui/View.h"

// A view that stretches a three-part image across its bounds: left cap,
// stretched middle, right cap.
//
// Not built yet: the interface files that use it are not loaded, so nothing
// makes one.
class VPThreePartView : public ui::View {
public:
    virtual void cleanUp() { }

protected:
    explicit VPThreePartView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
