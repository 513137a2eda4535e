/*
 * Each anchor is read from the toolbar view at the time of the call, so a caller that keeps one
 * must ask again after the layout changes. Without a toolbar view the answer is a default
 * rectangle, not an error.
 */
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"

// The button rectangles that tips point at; the toolbar view converts them to
// screen coordinates.

ui::Rect VPConfToolbarController::chatButtonFrame() const
{
    auto toolbar = toolbarView();
    return toolbar ? toolbar->chatButtonFrame() : ui::Rect();
}

ui::Rect VPConfToolbarController::participantButtonFrame() const
{
    auto toolbar = toolbarView();
    return toolbar ? toolbar->participantButtonFrame() : ui::Rect();
}

ui::Rect VPConfToolbarController::audioOptionButtonFrame() const
{
    auto toolbar = toolbarView();
    return toolbar ? toolbar->audioButtonFrame() : ui::Rect();
}

ui::Rect VPConfToolbarController::audioOptionMenuButtonFrame() const
{
    auto toolbar = toolbarView();
    return toolbar ? toolbar->audioOptionMenuButtonFrame() : ui::Rect();
}
