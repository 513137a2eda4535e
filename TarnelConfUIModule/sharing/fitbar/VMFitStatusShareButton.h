#pragma once

#include <memory>
#include <optional>

#include "VCommonUI/VMImageBackgroundButton.h"

// The action button of the share bars (Stop Share, View Options): its state's
// background image over the whole button, then the image and the title side
// by side, both 3 points above the middle, the image left or right of the
// title. It keeps no state of its own.
class VMFitStatusShareButton : public VMImageBackgroundButton {
public:
    static constexpr double kTitleRowHeight = 17;

    static std::shared_ptr<VMFitStatusShareButton> create(const ui::Rect& frame = {});

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMFitStatusShareButton(const ui::Rect& frame) : VMImageBackgroundButton(frame) { }

private:
    void drawImageLeft(const ui::ImageRef& image);
    void drawImageRight(const ui::ImageRef& image);
    // The title in its state's colour at `x`, `width` wide; its measured width.
    double drawTitle(double x, std::optional<double> width);
    void drawImage(const ui::ImageRef& image, double x);
};
