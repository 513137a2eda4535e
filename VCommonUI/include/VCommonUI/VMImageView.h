#pragma once

#include <memory>

#include "ui/ImageView.h"

class VMImageView;
using VMImageViewRef = std::shared_ptr<VMImageView>;

// The image view of the meeting windows: an image view that shows its image
// at its own size, centred, and lets clicks through to what lies under it.
class VMImageView : public ui::ImageView {
public:
    static VMImageViewRef create(const ui::Rect& frame = {});

    // A picture, not a control: the click belongs to the view below.
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;

protected:
    explicit VMImageView(const ui::Rect& frame);
};
