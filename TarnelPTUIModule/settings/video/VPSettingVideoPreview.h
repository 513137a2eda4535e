#pragma once

#include <memory>

#include "ui/View.h"

// The live camera preview of the Settings window's video pane: the view the
// video interface draws the camera into. While the user picks the key colour
// of a virtual background it shows the crosshair, and a click into it hands
// the point (fractions of its width and height, y from the top) to the
// Settings window, which it finds through the sign-in window's controller.
class VPSettingVideoPreview : public ui::View {
public:
    static std::shared_ptr<VPSettingVideoPreview> create(const ui::Rect& frame);

    void resetCursorRects() override;
    void mouseUp(const ui::Event& event) override;

protected:
    explicit VPSettingVideoPreview(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
