#pragma once

#include <memory>

#include "VCommonUI/VMTrackingView.h"

// The base of the framework's views that change their look under the
// pointer: a tracking view that is redrawn whenever `hovered` changes and
// that lets go of its tracking area at clean-up.
class VMTrackingBaseView : public VMTrackingView {
public:
    static std::shared_ptr<VMTrackingBaseView> create(const ui::Rect& frame = {});

    void setHovered(bool hovered) override;
    // Stops tracking: the area is removed and the view no longer counts as hovered.
    virtual void cleanup();

protected:
    explicit VMTrackingBaseView(const ui::Rect& frame)
        : VMTrackingView(frame)
    {
    }
};
