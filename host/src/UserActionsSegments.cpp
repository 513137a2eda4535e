// A click on one segment of a segmented control, named by its label: at the
// segment's centre, where a person clicks the part of the control they mean.
#include <string>

#include "UserActionSupport.h"
#include "host/UserActions.h"
#include "ui/SegmentedControl.h"
#include "ui/SyntheticEvents.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host {

using namespace user_actions;

// Called by click() once the view is known to be reachable and its window is in front, so neither
// is checked again here. The action must name a segment, as it is dereferenced at once.
StepOutcome UserActions::clickSegment(const UserAction& action, const ui::WindowRef& window, const ui::View& view,
                                      const std::string& what)
{
    const std::string segment = "segment '" + *action.segment + "' of " + what;
    const auto* control = dynamic_cast<const ui::SegmentedControl*>(&view);
    if (!control)
        return failedAction("cannot click " + segment + ": it is a " + ui::ViewSearch::classNameOf(view)
                            + ", not a segmented control");
    std::string labels;
    // The first segment with exactly this label decides, even if it is disabled. The labels passed
    // over are gathered for the failure text, which is used only when none matched.
    for (long index = 0; index < control->segmentCount(); ++index) {
        const std::string label = control->labelForSegment(index);
        if (label != *action.segment) {
            labels += (labels.empty() ? "'" : ", '") + label + "'";
            continue;
        }
        if (!control->isEnabledForSegment(index))
            return failedAction("cannot click " + segment + ": it is disabled");
        // The null view converts to the window's base coordinates, which the click takes. A
        // segment from 100 to 160 across is clicked at 130.
        const ui::Rect rect = control->convertRectToView(control->rectForSegment(index), nullptr);
        ui::SyntheticEvents::click(window, { rect.midX(), rect.midY() });
        return { true, "user clicks " + segment };
    }
    return failedAction("no " + segment + " (segments: " + (labels.empty() ? std::string("none") : labels) + ")");
}

} // namespace host
