#pragma once

#include <memory>
#include <string>

#include "ui/TextField.h"
#include "ui/Window.h"

// A small borderless window that shows one line of text centred on a dark,
// rounded background: a passing confirmation ("copied") laid over another
// window. Its text is also its title.
class VMPopupTipWindow : public ui::Window {
public:
    static std::shared_ptr<VMPopupTipWindow> create(const ui::Rect& frame);

    const std::string& text() const { return title(); }
    void setText(std::string text);
    const ui::TextFieldRef& label() const { return m_label; }

protected:
    explicit VMPopupTipWindow(const ui::Rect& frame);

private:
    void build();

    ui::TextFieldRef m_label;
};
