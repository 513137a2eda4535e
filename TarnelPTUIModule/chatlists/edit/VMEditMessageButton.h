#pragma once

#include <memory>

#include "ui/Button.h"

// Save and Cancel of the edit panel: a flat title in blue, on a blue
// rounded ground while pressed, on a grey one (with a white title) while
// disabled, as "Saving..." shows.
class VMEditMessageButton : public ui::Button {
public:
    static constexpr double kCornerRadius = 3;
    static constexpr double kHorizontalPadding = 24;
    static constexpr double kHeight = 23;

    static std::shared_ptr<VMEditMessageButton> create(const ui::Rect& frame = {});

    // The title's width and the padding, by 23 points.
    ui::Size fittingSize() const override;
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMEditMessageButton(const ui::Rect& frame);
};
