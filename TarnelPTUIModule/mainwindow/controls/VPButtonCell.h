#pragma once

#include <memory>
#include <string>

#include "ui/ButtonCell.h"
#include "ui/Color.h"
#include "ui/Image.h"

// A button cell that draws images in place of a bezel: a background image
// (another one while highlighted), the image left of the title and the title
// in its own colours.
class VPButtonCell : public ui::ButtonCell {
public:
    // The image left of the title, the regular square bezel style.
    static std::shared_ptr<VPButtonCell> create();

    const ui::ImageRef& hilightedImage() const { return m_hilightedImage; }
    void setHilightedImage(ui::ImageRef image) { m_hilightedImage = std::move(image); }
    const ui::ImageRef& backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(ui::ImageRef image) { m_backgroundImage = std::move(image); }
    const ui::ImageRef& hilightedBackgoundImage() const { return m_hilightedBackgoundImage; }
    void setHilightedBackgoundImage(ui::ImageRef image) { m_hilightedBackgoundImage = std::move(image); }
    const ui::ColorRef& titleColor() const { return m_titleColor; }
    void setTitleColor(ui::ColorRef color) { m_titleColor = std::move(color); }
    const ui::ColorRef& hilightedTitleColor() const { return m_hilightedTitleColor; }
    void setHilightedTitleColor(ui::ColorRef color) { m_hilightedTitleColor = std::move(color); }

    // Nothing without a background image; else the frame filled with the
    // highlighted background while highlighted (when there is one).
    void drawBezelWithFrame(const ui::Rect& frame, const ui::Button& control) override;
    // The highlighted image while highlighted (when there is one), else the given one.
    void drawImage(const ui::ImageRef& image, const ui::Rect& frame, const ui::Button& control) override;
    // Right of the image (or centred without one), a point above the middle.
    ui::Rect drawTitle(const std::string& title, const ui::Rect& frame, const ui::Button& control) override;

private:
    VPButtonCell();

    ui::ImageRef m_hilightedImage;
    ui::ImageRef m_backgroundImage;
    ui::ImageRef m_hilightedBackgoundImage;
    ui::ColorRef m_titleColor;
    ui::ColorRef m_hilightedTitleColor;
};
