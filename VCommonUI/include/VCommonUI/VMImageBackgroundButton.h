#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMButton.h"

// A button whose background is an image per state (normal, hovered,
// pressed; a state without its own image takes the normal one), drawn over
// the whole bounds before the content, and which carries a tooltip of its
// own that its owner words for its current state.
class VMImageBackgroundButton : public VMButton {
public:
    static std::shared_ptr<VMImageBackgroundButton> create(const ui::Rect& frame = {});

    ui::ImageRef backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(ui::ImageRef image);
    ui::ImageRef hoverBackgroundImage() const { return m_hoverBackgroundImage; }
    void setHoverBackgroundImage(ui::ImageRef image);
    ui::ImageRef pressBackgroundImage() const { return m_pressBackgroundImage; }
    void setPressBackgroundImage(ui::ImageRef image);
    // The background image of the current state; null when none is set.
    ui::ImageRef getDisplayBackgroundImage() const;

    // Tab reaches it: the keyboard walks the buttons of the panels it sits in.
    bool acceptsFirstResponder() override { return true; }

    const std::string& customTooltip() const { return m_customTooltip; }
    void setCustomTooltip(std::string tooltip);

    // The state's background image when there is one, else the colours of
    // the plain button.
    void drawBackground() override;

protected:
    explicit VMImageBackgroundButton(const ui::Rect& frame);

private:
    ui::ImageRef m_backgroundImage;
    ui::ImageRef m_hoverBackgroundImage;
    ui::ImageRef m_pressBackgroundImage;
    std::string m_customTooltip;
};
