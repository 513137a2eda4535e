#pragma once

#include <memory>

#include "toolbar/VMComImageButton.h"
#include "ui/Image.h"

// The image button of the floating video window's control bar: grey title,
// white when pressed, a background picture per state (normal, hover,
// pressed), 7-point margins, the image alone.
class VMFloatingControlButton : public VMComImageButton {
public:
    static std::shared_ptr<VMFloatingControlButton> create(const ui::Rect& frame);

    virtual void initControlButton();

    // The background pictures; a state without its own shows the normal one.
    void setNormalBackgroundImage(ui::ImageRef image) { m_normalBackgroundImage = std::move(image); }
    void setHoverBackgroundImage(ui::ImageRef image) { m_hoverBackgroundImage = std::move(image); }
    void setPressBackgroundImage(ui::ImageRef image) { m_pressBackgroundImage = std::move(image); }
    ui::ImageRef getDisplayBackgroundImage() const;

    // The state's background picture over the bounds, then the inherited background.
    void drawBackground() override;

protected:
    explicit VMFloatingControlButton(const ui::Rect& frame) : VMComImageButton(frame) { }

private:
    ui::ImageRef m_normalBackgroundImage;
    ui::ImageRef m_hoverBackgroundImage;
    ui::ImageRef m_pressBackgroundImage;
};
