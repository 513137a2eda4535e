/*
 * Finds the first object from the key window's first responder upwards that accepts a named
 * action, and performs the action on it. Without a key window, a selector or a taker, nothing is
 * sent.
 */
#include "ui/ResponderChain.h"

#include <set>

#include "ui/ActionResponder.h"
#include "ui/Application.h"
#include "ui/Responder.h"
#include "ui/Window.h"

namespace ui {

ActionResponder* targetForAction(std::string_view selector)
{
    Application* application = Application::sharedApplication();
    WindowRef key = application ? application->keyWindow() : nullptr;
    if (!key || selector.empty())
        return nullptr;
    ResponderRef link = key->firstResponder();
    // A window with no first responder starts the chain itself.
    if (!link)
        link = key;
    // A chain set up in a circle must not walk forever.
    std::set<const Responder*> visited;
    // Inserting fails for a responder already seen, which ends the walk.
    while (link && visited.insert(link.get()).second) {
        if (auto* responder = dynamic_cast<ActionResponder*>(link.get()); responder && responder->respondsToAction(selector))
            return responder;
        link = link->nextResponder();
    }
    return nullptr;
}

bool sendActionAlongChain(std::string_view selector)
{
    ActionResponder* target = targetForAction(selector);
    if (!target)
        return false;
    target->performAction(selector);
    return true;
}

} // namespace ui
