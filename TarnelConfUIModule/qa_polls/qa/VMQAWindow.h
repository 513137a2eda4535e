#pragma once

#include <memory>

#include "participants/VMWidgesWindow.h"

// The Q&A window: a panel that still becomes key, whose close, minimise and
// zoom requests (Escape among them) act through the buttons of its own
// widgets view, which it draws in place of a title bar.
class VMQAWindow : public VMWidgesWindow {
public:
    static std::shared_ptr<VMQAWindow> create(const ui::Rect& contentRect, uint32_t styleMask);

protected:
    using VMWidgesWindow::VMWidgesWindow;
};
