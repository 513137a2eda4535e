#pragma once

#include <memory>

#include "participants/VMInvisibleWindow.h"

// The typing window: Space and Tab keep their usual handling; every other
// key that reaches the window goes to its controller, which puts the focus
// back in the input box (and the typed characters with it).
class VPCloseCaptionWindow : public VMInvisibleWindow {
public:
    static constexpr uint16_t kSpaceKeyCode = 49;
    static constexpr uint16_t kTabKeyCode = 48;

    static std::shared_ptr<VPCloseCaptionWindow> create(const ui::Rect& contentRect, uint32_t styleMask);
    void keyDown(const ui::Event& event) override;

protected:
    using VMInvisibleWindow::VMInvisibleWindow;
};
