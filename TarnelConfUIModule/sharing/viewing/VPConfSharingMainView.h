#pragma once

#include <memory>

#include "core/VPConfView.h"

// The frame of a received share in its meeting window: light grey framed in
// dark grey behind the render view, and the receiver of the clicks that pass
// through the scroll view, of which it hands double clicks to its controller.
class VPConfSharingMainView : public VPConfView {
public:
    static std::shared_ptr<VPConfSharingMainView> create(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame);

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

protected:
    using VPConfView::VPConfView;
};
