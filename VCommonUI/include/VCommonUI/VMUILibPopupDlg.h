#pragma once

#include <memory>

#include "VCommonUI/VMBOPopupDlg.h"

// The framework's list pop-up: a bubble without an arrow that holds a list
// (and whatever the owner adds to its background view) and goes away when
// it stops being the key window. When it goes away it can hand the keyboard
// back to a window its owner names.
class VMUILibPopupDlg : public VMBOPopupDlg {
public:
    static std::shared_ptr<VMUILibPopupDlg> create(const ui::Rect& contentRect)
    {
        std::shared_ptr<VMUILibPopupDlg> window(new VMUILibPopupDlg(contentRect));
        window->installBackgroundView();
        if (const auto& background = window->backgroundView())
            background->setArrowHeight(0);
        return window;
    }

    // The window made key when the pop-up closes (not retained; null: none).
    std::shared_ptr<ui::Window> nextKeyWindow() const { return m_nextKeyWindow.lock(); }
    void setNextKeyWindow(const std::shared_ptr<ui::Window>& window) { m_nextKeyWindow = window; }

    void orderOut() override
    {
        const bool wasVisible = isVisible();
        VMBOPopupDlg::orderOut();
        if (auto next = m_nextKeyWindow.lock(); wasVisible && next && next->isVisible())
            next->makeKeyWindow();
    }

protected:
    explicit VMUILibPopupDlg(const ui::Rect& contentRect) : VMBOPopupDlg(contentRect) { }

private:
    std::weak_ptr<ui::Window> m_nextKeyWindow;
};
