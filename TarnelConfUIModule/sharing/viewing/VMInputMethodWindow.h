#pragma once

#include <memory>
#include <string>

#include "ui/Panel.h"

class VMInputMethodView;

// The small composition window: a borderless panel above everything (screen
// saver level) that never becomes active, showing the text an input method
// composes while the user controls a shared screen. Hidden while there is
// nothing to show.
class VMInputMethodWindow : public ui::Panel {
public:
    static std::shared_ptr<VMInputMethodWindow> create();
    ~VMInputMethodWindow() override;

    void setPosition(ui::Point origin);
    using ui::Panel::setFrame;
    void setFrame(ui::Point origin, ui::Size size);
    void setMarkedText(const std::string& text);
    std::shared_ptr<VMInputMethodView> inputMethodView() const { return m_view; }

protected:
    VMInputMethodWindow();

private:
    std::shared_ptr<VMInputMethodView> m_view;
};
