#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A borderless title button of a chat's tab strip ("Images", "All Files")
// that keeps an on/off state, 1 or 0: a click turns it over; its owner turns
// the other buttons of the strip off. While on, the title takes the on
// colour and a 2-point bar is drawn under it.
class VMChatOnOffButton : public VMButton {
public:
    static constexpr double kBarHeight = 2;

    static std::shared_ptr<VMChatOnOffButton> create(const ui::Rect& frame = {});

    bool isOn() const { return state() == ui::ControlState::On; }
    void setOn(bool on);
    // The title and bar colour while on; blue (45, 140, 255) unless set.
    const ui::ColorRef& onTitleColor() const { return m_onTitleColor; }
    void setOnTitleColor(ui::ColorRef color);

    ui::ColorRef getDisplayTitleColor() const override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMChatOnOffButton(const ui::Rect& frame);

private:
    ui::ColorRef m_onTitleColor;
};
