#pragma once

#include <memory>

#include "VCommonUI/VMWindowWidges.h"
#include "participants/VMInvisibleWindow.h"

// A panel that stays out of shares, still becomes key, and draws its own
// widgets view in place of a title bar: Escape and the perform operations
// click the widgets' buttons, so that whatever target they have acts, and
// the widgets are drawn again as the window gains or loses the keyboard.
class VMWidgesWindow : public VMInvisibleWindow {
public:
    ~VMWidgesWindow() override;

    std::shared_ptr<VMWindowWidges> widges() const { return m_widges; }
    void setWidges(std::shared_ptr<VMWindowWidges> widges) { m_widges = std::move(widges); }

    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override { performClose(); }
    void performClose();
    void performMiniaturize();
    void performZoom();
    std::shared_ptr<ui::Button> standardWindowButton(ui::WindowButton kind) const override;
    void becomeKeyWindow() override;
    void resignKeyWindow() override;

protected:
    using VMInvisibleWindow::VMInvisibleWindow;

private:
    void redisplayWidges();

    std::shared_ptr<VMWindowWidges> m_widges;
};
