#pragma once

#include <memory>

#include "participants/VMWidgesWindow.h"

// The share-select window: a panel that stays out of shares, whose title-bar
// buttons are the framework's widgets. Escape and the perform operations
// click the widgets' buttons, so that whatever target they have acts.
class VMShareSelectWindow : public VMWidgesWindow {
public:
    static std::shared_ptr<VMShareSelectWindow> create(const ui::Rect& contentRect);

protected:
    using VMWidgesWindow::VMWidgesWindow;
};
