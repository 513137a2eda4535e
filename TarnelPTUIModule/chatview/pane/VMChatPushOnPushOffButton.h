#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/Color.h"

// A header toggle of a chat pane (members, contents): on or off per click,
// drawn with a check style and its own on colour.
class VMChatPushOnPushOffButton : public ui::Button {
public:
    static std::shared_ptr<VMChatPushOnPushOffButton> create(const ui::Rect& frame = {})
    {
        std::shared_ptr<VMChatPushOnPushOffButton> button(new VMChatPushOnPushOffButton(frame));
        button->setButtonType(ui::ButtonType::PushOnPushOff);
        return button;
    }
    bool isOn() const { return state() == ui::ControlState::On; }
    void setOn(bool on) { setState(on ? ui::ControlState::On : ui::ControlState::Off); }
    const ui::ColorRef& onColor() const { return m_onColor; }
    void setOnColor(ui::ColorRef color) { m_onColor = std::move(color); }

protected:
    explicit VMChatPushOnPushOffButton(const ui::Rect& frame)
        : ui::Button(frame)
    {
    }

private:
    ui::ColorRef m_onColor;
};
