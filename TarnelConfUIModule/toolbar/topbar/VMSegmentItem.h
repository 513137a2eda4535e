#pragma once

#include <memory>

#include "VCommonUI/VMButton.h"

// One segment of a VMSegmentView: a button that draws its part of the row's
// shape (rounded outer corners, one shared border line between neighbours)
// in the colour of its state, then its title, its image, or its title with
// the image to its right.
class VMSegmentItem : public VMButton {
public:
    static constexpr double kCornerRadius = 4;
    // The title's left edge, and the gap between title and image, when the
    // image is right of the title.
    static constexpr double kContentLeft = 12;
    static constexpr double kTitleImageGap = 10;

    static std::shared_ptr<VMSegmentItem> create(const ui::Rect& frame = {});

    // Disabled, then pressed, hovered, selected, normal (the first that
    // applies); a state without its colour takes the background colour.
    ui::ColorRef getDisplayBgColor() const override;

    // The background, then by image position: 0 the title, 1 the image, 3
    // the title with the image to its right; other positions nothing more.
    void drawRect(const ui::Rect& dirtyRect) override;
    // The item's part of the row's shape, filled and stroked; nothing when
    // the item is not in a segment view.
    void drawBackground() override;
    void drawRectWithImageRight() override;

protected:
    explicit VMSegmentItem(const ui::Rect& frame) : VMButton(frame) { }
};
