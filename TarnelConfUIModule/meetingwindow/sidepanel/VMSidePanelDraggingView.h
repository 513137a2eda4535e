#pragma once

#include <memory>

#include "ui/View.h"

class VMSidePanelDraggingView;
using VMSidePanelDraggingViewRef = std::shared_ptr<VMSidePanelDraggingView>;

// What shows while the user drags the side panel's left edge: a light grey
// bar 5 points wide along its own left edge, over its full height.
class VMSidePanelDraggingView : public ui::View {
public:
    static constexpr double kBarWidth = 5;

    static VMSidePanelDraggingViewRef create(const ui::Rect& frame = {});
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMSidePanelDraggingView(const ui::Rect& frame);
};
