#pragma once

#include <memory>

#include "ui/View.h"

// The strip over the bottom of the camera preview that says a solid-colour
// background is needed: black at 60 % opacity under its text.
class VPSettingVideoVBSuitColorTipView : public ui::View {
public:
    static std::shared_ptr<VPSettingVideoVBSuitColorTipView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VPSettingVideoVBSuitColorTipView(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};
