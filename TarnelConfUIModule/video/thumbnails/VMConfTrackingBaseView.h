#pragma once

#include <memory>

#include "ui/View.h"

// A plain view that knows whether the pointer is over it and whether it is
// pressed, through one tracking rectangle over its bounds that it sets up
// again whenever its cursor rectangles are reset or it joins a window.
class VMConfTrackingBaseView : public ui::View {
public:
    static std::shared_ptr<VMConfTrackingBaseView> create(const ui::Rect& frame);
    ~VMConfTrackingBaseView() override;

    long trackingTag() const { return m_trackingTag; }
    bool hovered() const { return m_hovered; }
    virtual void setHovered(bool hovered) { m_hovered = hovered; }
    bool pressed() const { return m_pressed; }
    virtual void setPressed(bool pressed) { m_pressed = pressed; }

    void startTrackingView();
    void stopTrackingView();
    void resetTrackingView();
    virtual void cleanup() { stopTrackingView(); }

    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void resetCursorRects() override { resetTrackingView(); }
    void viewDidMoveToWindow() override;
    void viewWillMoveToWindow(ui::Window* newWindow) override;
    bool acceptsFirstResponder() override { return true; }
    bool becomeFirstResponder() override { return true; }
    void drawRect(const ui::Rect& /*dirtyRect*/) override { }

protected:
    using ui::View::View;

private:
    long m_trackingTag { 0 };
    bool m_hovered { false };
    bool m_pressed { false };
};
