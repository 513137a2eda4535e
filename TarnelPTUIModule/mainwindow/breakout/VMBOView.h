#pragma once

#include "ui/View.h"

// What every view of the breakout dialogs shares: laid out from the top left,
// and a press on it does not drag the window.
class VMBOView : public ui::View {
public:
    bool isFlipped() const override { return true; }
    bool mouseDownCanMoveWindow() const override { return false; }

protected:
    using ui::View::View;
};
