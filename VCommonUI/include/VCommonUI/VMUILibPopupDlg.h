#pragma once

#include <memory>

#include "VCommonUI/VMBOPopupDlg.h"

// The framework's list pop-up: a bubble without an arrow that holds a list
// (and whatever the owner adds to its background view) and goes away when
// it stops being the key window.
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

protected:
    explicit VMUILibPopupDlg(const ui::Rect& contentRect) : VMBOPopupDlg(contentRect) { }
};
