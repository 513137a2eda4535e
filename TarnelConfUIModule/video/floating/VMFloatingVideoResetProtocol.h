#pragma once

#include "ui/Event.h"
#include "ui/Geometry.h"

// What the floating video window's own views ask of it: the single video
// passes presses and drags on so that the window moves, the grip proposes
// new frames and asks whether a resize runs, and the tracking view reports
// the pointer entering and leaving.
class VMFloatingVideoResetProtocol {
public:
    virtual void mouseDown(const ui::Event& event) = 0;
    virtual void mouseDragged(const ui::Event& event) = 0;
    virtual void mouseUp(const ui::Event& event) = 0;
    virtual void onmouseEntered() = 0;
    virtual void onmouseExited() = 0;
    // A frame proposed by the grip; the window keeps its shape and limits.
    virtual void drag2Frame(const ui::Rect& rect) = 0;
    virtual void stopDragging() = 0;
    virtual bool isInDragging() const = 0;
    virtual void showDraggingArea(bool show) = 0;

protected:
    ~VMFloatingVideoResetProtocol() = default;
};
