#pragma once

#include <functional>
#include <memory>

#include "ui/View.h"
#include "ui/Window.h"

// The post-meeting feedback window: borderless, it can still take the
// keyboard, and Escape closes it through its controller.
class VMFeedbackWindow : public ui::Window {
public:
    static std::shared_ptr<VMFeedbackWindow> create(const ui::Rect& contentRect);

    bool canBecomeKeyWindow() const override { return true; }
    void cancelOperation() override;
    void setCancelHandler(std::function<void()> handler) { m_cancelHandler = std::move(handler); }

protected:
    explicit VMFeedbackWindow(const ui::Rect& contentRect);

private:
    std::function<void()> m_cancelHandler;
};

// The feedback window's background: a near-white rectangle with rounded
// corners (radius 6).
class VMFeedBackView : public ui::View {
public:
    static std::shared_ptr<VMFeedBackView> create(const ui::Rect& frame);
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMFeedBackView(const ui::Rect& frame);
};
