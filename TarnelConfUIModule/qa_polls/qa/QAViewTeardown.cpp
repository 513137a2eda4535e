/*
 * Strips a view of its direct subviews, looping over a copied list so that the removals cannot
 * disturb the iteration.
 */
#include "qa_polls/qa/QAViewTeardown.h"

#include "ui/Control.h"

void removeQASubviewsDisarmingControls(ui::View& holder)
{
    const auto views = holder.subviews();
    for (const auto& view : views) {
        if (auto control = std::dynamic_pointer_cast<ui::Control>(view)) {
            control->setTarget(nullptr);
            control->setAction(nullptr);
        }
        view->removeFromSuperview();
    }
}
