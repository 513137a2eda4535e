#pragma once

#include <memory>

#include "participants/VMInvisibleWindow.h"

class VMWindowWidges;

// The Q&A window: a panel that still becomes key, whose close, minimise and
// zoom requests (Escape among them) act through the buttons of its own
// widgets view, which it draws in place of a title bar.
class VMQAWindow : public VMInvisibleWindow {
public:
    static std::shared_ptr<VMQAWindow> create(const ui::Rect& contentRect, uint32_t styleMask);
    ~VMQAWindow() override;

    bool canBecomeKeyWindow() const override { return true; }
    // Escape closes the window as its close button does.
    void cancelOperation() override { performClose(); }
    void performClose();
    void performMiniaturize();
    void performZoom();
    std::shared_ptr<ui::Button> standardWindowButton(ui::WindowButton kind) const override;
    void becomeKeyWindow() override;
    void resignKeyWindow() override;

    std::shared_ptr<VMWindowWidges> widges() const { return m_widges; }
    void setWidges(std::shared_ptr<VMWindowWidges> widges) { m_widges = std::move(widges); }

protected:
    using VMInvisibleWindow::VMInvisibleWindow;

private:
    void redisplayWidges();

    std::shared_ptr<VMWindowWidges> m_widges;
};
