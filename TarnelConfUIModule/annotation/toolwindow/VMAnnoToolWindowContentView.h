#pragma once

#include <memory>

#include "ui/View.h"

// The annotation tool window's background: a black rounded rectangle with a
// gradient from dark grey at the top to black inside it. Presses on it go on
// to the window, which moves with the drag.
class VMAnnoToolWindowContentView : public ui::View {
public:
    static std::shared_ptr<VMAnnoToolWindowContentView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    using ui::View::View;
};
