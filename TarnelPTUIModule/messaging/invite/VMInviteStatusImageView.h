#pragma once

#include <memory>

#include "ui/BezierPath.h"
#include "ui/ImageView.h"

// An image view masked to a circle: its layer is opaque white, and a circular
// shape inside its bounds inset by half a point masks it.
class VMInviteStatusImageView : public ui::ImageView {
public:
    static std::shared_ptr<VMInviteStatusImageView> create(const ui::Rect& frame);
    // The same set-up for a view loaded from a nib.
    static std::shared_ptr<VMInviteStatusImageView> initWithCoder(const ui::Rect& frame) { return create(frame); }

    // The shape that masks the layer: only what lies inside shows.
    const ui::BezierPathRef& maskPath() const { return m_maskPath; }

protected:
    explicit VMInviteStatusImageView(const ui::Rect& frame);

private:
    void setupMask();

    ui::BezierPathRef m_maskPath;
};
