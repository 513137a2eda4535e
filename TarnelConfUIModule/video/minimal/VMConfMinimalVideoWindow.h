#pragma once

#include <memory>

#include "ui/Panel.h"

class VMConfMiniVideoMainView;

// The minimal video panel: 242 x 137, near the top left of the meeting
// window's screen, floating on every space and beside full-screen windows,
// without taking the application active; Escape leaves minimal mode.
class VMConfMinimalVideoWindow : public ui::Panel {
public:
    static ui::Size getMinimalVideoSize() { return { 242, 137 }; }

    static std::shared_ptr<VMConfMinimalVideoWindow> initWindow();

    std::shared_ptr<VMConfMiniVideoMainView> mainView() const;
    bool canBecomeKeyWindow() const override { return true; }
    bool acceptsFirstResponder() override { return true; }
    bool acceptsMouseMovedEvents() const override { return true; }
    void cancelOperation() override;
    void cleanup();

protected:
    explicit VMConfMinimalVideoWindow(const ui::Rect& contentRect);
};
