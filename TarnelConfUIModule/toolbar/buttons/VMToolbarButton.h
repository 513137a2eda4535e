#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// A button of the meeting toolbar: its image above its title.
class VMToolbarButton : public VMButton {
public:
    // The title's row: 17 points high, ending 5 points above the bottom edge.
    static constexpr double kTitleBottom = 22;
    // The image's distance from the top edge.
    static constexpr double kImageTop = 3;

    static std::shared_ptr<VMToolbarButton> create(const ui::Rect& frame = {});

    // The background, then by image position: image only, title only, image
    // above the title, or (any other position) image left of the title.
    void drawRect(const ui::Rect& dirtyRect) override;
    // The image of the state centred horizontally (plus the horizontal
    // adjust) 3 points from the top, the title in its row at the bottom.
    void drawRectWithImageAbove() override;

protected:
    explicit VMToolbarButton(const ui::Rect& frame) : VMButton(frame) { }

    // The title in the row at the bottom, over the whole width.
    void drawTitleInBottomRow() const;
};
