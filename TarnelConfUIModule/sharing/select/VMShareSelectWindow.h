#pragma once

#include <memory>

#include "VCommonUI/VMWindowWidges.h"
#include "participants/VMInvisibleWindow.h"

// The share-select window: a panel that stays out of shares, whose title-bar
// buttons are the framework's widgets. Escape and the perform operations
// click the widgets' buttons, so that whatever target they have acts.
class VMShareSelectWindow : public VMInvisibleWindow {
public:
    static std::shared_ptr<VMShareSelectWindow> create(const ui::Rect& contentRect);
    ~VMShareSelectWindow() override;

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
    VMShareSelectWindow(const ui::Rect& contentRect, uint32_t styleMask) : VMInvisibleWindow(contentRect, styleMask) { }

private:
    void redrawWidges();

    std::shared_ptr<VMWindowWidges> m_widges;
};
