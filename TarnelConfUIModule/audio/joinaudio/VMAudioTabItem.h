#pragma once

#include <memory>

#include "ui/Button.h"

// One tab of the join-audio window's tab strip: a button that draws itself,
// grey when off, blue with a notch in the middle of its lower edge when on,
// its image (the alternate one when on) 7 points left of its title, the
// pair centred.
class VMAudioTabItem : public ui::Button {
public:
    static constexpr double kImageTitleGap = 7;
    static constexpr double kNotchWidth = 15;
    static constexpr double kNotchDepth = 7;

    static std::shared_ptr<VMAudioTabItem> create(const ui::Rect& frame);

    bool acceptsFirstResponder() override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    // Where the title and the image go in the bounds (for drawing and tests).
    ui::Rect titleRect() const;
    ui::Rect imageRect() const;

protected:
    explicit VMAudioTabItem(const ui::Rect& frame);

private:
    bool isOn() const { return state() == ui::ControlState::On; }
    ui::ImageRef shownImage() const;
    ui::TextAttributes titleAttributes() const;
    void drawBackground() const;
};
