#pragma once

#include <memory>

#include "ui/BezierPath.h"
#include "ui/View.h"

// The cloud-recording tip's background: a translucent black rounded box with
// a white rim.
class VMCMRTipBgView : public ui::View {
public:
    static std::shared_ptr<VMCMRTipBgView> create(const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    // The rounded box with its edges on whole points.
    ui::BezierPathRef getBackgroundPath() const;

protected:
    using ui::View::View;
};
