#pragma once

#include <memory>

#include "VCommonUI/VMWindowWidges.h"
#include "participants/VMInvisibleWindow.h"

// The audio test's panel: borderless, with the window-widget strip's close
// button as its close button; Escape closes it the same way.
class VMAudioWizardWindow : public VMInvisibleWindow {
public:
    static std::shared_ptr<VMAudioWizardWindow> create(const ui::Rect& contentRect);
    ~VMAudioWizardWindow() override;

    // The strip the panel shows (not retained).
    std::shared_ptr<VMWindowWidges> widges() const { return m_widges.lock(); }
    void setWidges(const std::shared_ptr<VMWindowWidges>& widges) { m_widges = widges; }

    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override;
    // Clicks the strip's close button, so that closing by key or by the
    // system goes the button's way.
    void performClose();
    // The strip's close button for the close kind; the inherited answer otherwise.
    std::shared_ptr<ui::Button> standardWindowButton(ui::WindowButton kind) const;
    void becomeKeyWindow() override;
    void resignKeyWindow() override;

protected:
    using VMInvisibleWindow::VMInvisibleWindow;

private:
    void redisplayWidges();

    std::weak_ptr<VMWindowWidges> m_widges;
};
