#pragma once

#include <memory>

#include "ui/View.h"

// The view a shared camera is rendered into: it fills the camera window's
// content and tells the window's controller each new size, so the video
// interface renders at that size.
class VMShareCameraView : public ui::View {
public:
    static std::shared_ptr<VMShareCameraView> create(const ui::Rect& frame);

    void setFrame(const ui::Rect& frame) override;

protected:
    explicit VMShareCameraView(const ui::Rect& frame);
};
