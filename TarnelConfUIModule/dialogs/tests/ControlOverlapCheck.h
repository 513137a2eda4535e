#pragma once

// Whether a dialog's controls stand clear of each other: every shown control
// (buttons, check boxes, text fields, image views) of a window, in the
// window's coordinates, against every other that is not its ancestor.

#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Geometry.h"
#include "ui/ImageView.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace confui::test {

struct ShownControl {
    const ui::View* view { nullptr };
    ui::Rect frame;
};

inline void collectShownControls(const ui::View& view, std::vector<ShownControl>& into)
{
    if (view.isHidden())
        return;
    if (dynamic_cast<const ui::Control*>(&view) || dynamic_cast<const ui::ImageView*>(&view))
        into.push_back({ &view, view.convertRectToView(view.bounds(), nullptr) });
    for (const auto& subview : view.subviews())
        collectShownControls(*subview, into);
}

inline std::string describeShownControl(const ShownControl& control)
{
    std::string text = ui::ViewSearch::classNameOf(*control.view);
    if (auto title = ui::ViewSearch::titleOf(*control.view); title && !title->empty())
        text += " '" + *title + "'";
    const ui::Rect& f = control.frame;
    return text + " (" + std::to_string(int(f.origin.x)) + ", " + std::to_string(int(f.origin.y)) + ", "
           + std::to_string(int(f.size.width)) + " x " + std::to_string(int(f.size.height)) + ")";
}

// One line per pair of shown controls whose frames share some area; empty
// when they all stand clear (controls that only touch do not overlap).
inline std::vector<std::string> overlappingControls(const ui::Window& window)
{
    std::vector<ShownControl> controls;
    if (auto content = window.contentView())
        collectShownControls(*content, controls);
    std::vector<std::string> overlaps;
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const ShownControl& a = controls[i];
            const ShownControl& b = controls[j];
            if (a.view->isDescendantOf(b.view) || b.view->isDescendantOf(a.view))
                continue;
            const ui::Rect common = ui::rectIntersection(a.frame, b.frame);
            if (common.size.width > 0 && common.size.height > 0)
                overlaps.push_back(describeShownControl(a) + " overlaps " + describeShownControl(b));
        }
    }
    return overlaps;
}

} // namespace confui::test
