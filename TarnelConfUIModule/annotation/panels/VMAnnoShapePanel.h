#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "annotation/panels/VMAnnoPanel.h"
#include "annotation/panels/VMAnnoPanelDelegates.h"

class VMAnnoShapePanel;
using VMAnnoShapePanelRef = std::shared_ptr<VMAnnoShapePanel>;

// The panel of the Draw button: fifteen pen, highlighter, line, shape and
// stamp tools, each button tagged with its tool type. Drawing components of
// version 300 and later get all of them in three rows of five; versions 200
// to 299 get the eight basic tools in two rows of four. A click tells the
// delegate the tool type; the delegate starts it and orders the panel out.
class VMAnnoShapePanel : public VMAnnoPanel {
public:
    static constexpr double kButtonSide = 40;
    static constexpr double kMargin = 5;

    static VMAnnoShapePanelRef create();

    std::shared_ptr<VMAnnoShapePanelDelegate> shapeDelegate() const { return m_shapeDelegate.lock(); }
    // Not retained.
    void setShapeDelegate(const std::weak_ptr<VMAnnoShapePanelDelegate>& delegate) { m_shapeDelegate = delegate; }

    // Marks the current tool and lays the panel out for the delegate's
    // drawing component. On screen the panel keeps its origin and takes the
    // new size; off screen it goes to the origin, where the tool window
    // places it when it shows it.
    void updateUIWithCurrentTool(int32_t toolType);
    // (0, 0, 210, 130) for a component above version 299, else (0, 0, 170, 90).
    ui::Rect getContentRect() const;
    ui::Rect getFrameRect() const;
    void onShapeButtonClicked(VMButton& sender);
    void cleanUp();

protected:
    VMAnnoShapePanel();

private:
    struct Tool;
    void initSubviews();
    bool addButtonWithImage(const Tool& tool, const ui::Rect& frame);
    void layOutThreeRows();
    void layOutTwoRows();
    void markCurrentTool(int32_t toolType);

    std::weak_ptr<VMAnnoShapePanelDelegate> m_shapeDelegate;
};
