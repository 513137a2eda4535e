/*
 * Window helpers that tell whether the focus is in editable text, set up a question window, and
 * strip scroll view mirrors from a window's view tree.
 */
#include "VCommonUI/VMWindowAdditions.h"

#include "ui/Color.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/View.h"
#include "ui/Window.h"

#include <vector>

bool inTyping(const ui::Window* window)
{
    if (!window)
        return false;
    // With no first responder both casts fail and the answer is false.
    auto responder = window->firstResponder();
    if (auto field = std::dynamic_pointer_cast<ui::TextField>(responder))
        return field->isEditable() && field->isEnabled();
    if (auto text = std::dynamic_pointer_cast<ui::TextView>(responder))
        return text->isEditable();
    return false;
}

void prepareQuestionWindow(const std::shared_ptr<ui::Window>& window, const std::string& title)
{
    window->setOpaque(true);
    window->setBackgroundColor(ui::Color::whiteColor());
    window->setReleasedWhenClosed(true);
    window->setCollectionBehavior(0);
    window->setHidesOnDeactivate(false);
    window->setTitle(title);
    // The window acts as its own delegate if its class implements the interface; otherwise the
    // cast yields null.
    window->setDelegate(std::dynamic_pointer_cast<ui::WindowDelegate>(window));
    // The prepared window starts off screen, so the caller has to bring it up.
    window->orderOut();
}

namespace {

void collectScrollViewMirrors(const ui::ViewRef& view, std::vector<ui::ViewRef>& found)
{
    for (const auto& subview : view->subviews()) {
        // The search does not go below a match, because its subviews leave the window together
        // with it.
        if (subview->identifier() == kNSScrollViewMirrorViewIdentifier)
            found.push_back(subview);
        else
            collectScrollViewMirrors(subview, found);
    }
}

} // namespace

void removeNSScrollViewMirrorViewFromNSWindow(const std::shared_ptr<ui::Window>& window)
{
    if (window)
        removeNSScrollViewMirrorViewFromNSWindow(*window);
}

void removeNSScrollViewMirrorViewFromNSWindow(ui::Window& window)
{
    if (!window.contentView())
        return;
    // Mirrors are gathered first and removed afterwards, since removing one during the walk would
    // change the subview list being iterated.
    std::vector<ui::ViewRef> mirrors;
    collectScrollViewMirrors(window.contentView(), mirrors);
    for (const auto& mirror : mirrors)
        mirror->removeFromSuperview();
}
