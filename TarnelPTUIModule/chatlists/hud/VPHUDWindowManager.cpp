/*
 * Decides whether a pop-up appears and where, and owns it while it is up. A model is filtered,
 * then either updates the pop-up already shown for its friend or gets a new controller, which is
 * placed and stored. m_controllers exists from resetManager until the next cleanup; outside that
 * time pop-ups go to m_unlisted, which placement and the friend search do not look at. Controllers
 * refer back weakly and ask for their own removal when they close.
 */
#include "chatlists/VPHUDWindowManager.h"

#include <algorithm>

#include "base/Singleton.h"
#include "chatlists/VPHUDWindowModel.h"
#include "chatlists/VPHUDWindowController.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

base::Singleton<VPHUDWindowManager>& sharedManager()
{
    static base::Singleton<VPHUDWindowManager> instance([] {
        struct Made final : VPHUDWindowManager { };
        // The manager must be owned by a shared pointer, because it hands weak references of
        // itself to the controllers.
        return std::shared_ptr<VPHUDWindowManager>(std::make_shared<Made>());
    });
    return instance;
}

// The visible frame of the first screen of the system's list (the main
// screen when the list is empty); empty when there is none.
ui::Rect firstScreenVisibleFrame()
{
    const auto screens = ui::Screen::screens();
    std::shared_ptr<ui::Screen> screen = screens.empty() ? ui::Screen::mainScreen() : screens.front();
    return screen ? screen->visibleFrame() : ui::Rect();
}

} // namespace

VPHUDWindowManager* VPHUDWindowManager::sharedInstance() { return sharedManager().get(); }

void VPHUDWindowManager::setSharedInstanceForTesting(std::shared_ptr<VPHUDWindowManager> manager)
{
    sharedManager().setForTesting(std::move(manager));
}

// Pop-ups still up when the manager goes close with it.
VPHUDWindowManager::~VPHUDWindowManager()
{
    cleanUp();
    // The member is emptied before the walk, so no removal can change the vector being walked.
    for (const ControllerRef& controller : std::exchange(m_unlisted, {}))
        controller->cleanUp();
}

void VPHUDWindowManager::showWithHUDWindowModel(const std::shared_ptr<VPHUDWindowModel>& model)
{
    // Presence messages are dropped during the quiet time after resetManager; other messages still
    // come through.
    if (!model || (m_ignoreNormalMessage && model->isPresenceChangeMessage))
        return;
    if (model->isPTChatMessage)
        if (ControllerRef shown = hudWindowControllerWithFriendId(model->friendId)) {
            // The existing pop-up keeps its place and gets the new text with a fresh display time.
            shown->updateDescFieldForChatMessage(model->desc);
            return;
        }
    ControllerRef controller = VPHUDWindowController::create(model, weakSelf<VPHUDWindowManager>());
    // Placed before it is stored; otherwise it would find itself as the latest pop-up and be
    // positioned relative to itself.
    placeWindow(controller);
    if (model->isPTChatMessage) {
        // A chat message's pop-up is not brought to the front here. After the delay its click is
        // carried out for it, which starts the fade and runs the model's action. The weak
        // reference lets the pop-up close and go before that.
        std::weak_ptr<VPHUDWindowController> weak = controller;
        m_subscriptions.afterDelay(kChatMessageClickDelay, [weak] {
            if (auto shown = weak.lock())
                shown->clickView();
        });
    } else {
        // Shows the window even when the application is not the active one.
        controller->window()->orderFrontRegardless();
    }
    keep(controller);
}

void VPHUDWindowManager::keep(const ControllerRef& controller)
{
    if (m_controllers)
        m_controllers->push_back(controller);
    else
        m_unlisted.push_back(controller);
}

// Top right of the first screen's visible frame; then directly below the
// latest pop-up while it fits, else a new column to its left, at the top.
// Gaps that closing pop-ups leave are not filled.
void VPHUDWindowManager::placeWindow(const ControllerRef& controller) const
{
    ui::WindowRef window = controller->window();
    const ui::Rect screen = firstScreenVisibleFrame();
    const ui::Size size = window->frame().size;
    // The y axis points up, so the top row is the upper screen edge less the window's height and
    // the margin.
    const double topRow = screen.origin.y + screen.height() - size.height - kTopMargin;
    ui::Point origin(screen.origin.x + screen.width() - size.width - kRightMargin, topRow);
    if (ControllerRef last = lastObjectInControllers()) {
        const ui::Rect previous = last->window()->frame();
        // On a screen starting at 0, a previous pop-up at y 100 and a new one 84 high give 16,
        // which fits. The next would land at 16 - 84 = -68, so it opens a new column at the top,
        // one window width to the left.
        if (previous.origin.y - size.height >= screen.origin.y)
            origin = ui::Point(previous.origin.x, previous.origin.y - size.height);
        else
            origin = ui::Point(previous.origin.x - size.width, topRow);
    }
    window->setFrameOrigin(origin);
}

void VPHUDWindowManager::resetManager()
{
    cleanupHudWindows();
    // The cleanup leaves no list at all; creating an empty one is what makes later pop-ups listed.
    m_controllers.emplace();
    ignoreMessageAtStart();
}

void VPHUDWindowManager::ignoreMessageAtStart()
{
    // A further reset during the quiet time starts it over instead of letting the older timer end
    // it early.
    if (m_timer)
        m_timer->invalidate();
    m_ignoreNormalMessage = true;
    m_timer = m_subscriptions.timer(kIgnoreSeconds, false, [this](base::Timer&) { onTimer(); });
}

void VPHUDWindowManager::onTimer() { m_ignoreNormalMessage = false; }

void VPHUDWindowManager::cleanUp()
{
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
    cleanupHudWindows();
}

void VPHUDWindowManager::cleanupHudWindows()
{
    if (!m_controllers)
        return;
    // Each cleanUp asks to be removed from the list: walk a copy.
    const std::vector<ControllerRef> listed = *m_controllers;
    // The newest pop-up closes first.
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        (*it)->cleanUp();
    // From here until the next resetManager, new pop-ups are kept in m_unlisted.
    m_controllers.reset();
}

VPHUDWindowManager::ControllerRef VPHUDWindowManager::hudWindowControllerWithFriendId(const std::string& friendId) const
{
    // An empty ID matches nothing, so chat messages without a friend each get a pop-up of their
    // own.
    if (friendId.empty() || !m_controllers)
        return nullptr;
    for (const ControllerRef& controller : *m_controllers)
        if (controller->model() && controller->model()->friendId == friendId)
            return controller;
    return nullptr;
}

VPHUDWindowManager::ControllerRef VPHUDWindowManager::lastObjectInControllers() const
{
    if (!m_controllers)
        return nullptr;
    for (auto it = m_controllers->rbegin(); it != m_controllers->rend(); ++it)
        if ((*it)->model())
            return *it;
    return nullptr;
}

void VPHUDWindowManager::removeHudWindowItem(const VPHUDWindowController* controller)
{
    // Compares addresses and searches both lists, as the pop-up may be in either. Erasing can
    // release the manager's last reference, which is why the controller's cleanUp holds one
    // itself.
    auto same = [controller](const ControllerRef& listed) { return listed.get() == controller; };
    if (m_controllers)
        std::erase_if(*m_controllers, same);
    std::erase_if(m_unlisted, same);
}
