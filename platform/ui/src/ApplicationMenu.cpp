// The main menu's part in the routing of key events.
#include "ui/Application.h"
#include "ui/Menu.h"

namespace ui {

bool Application::performMenuKeyEquivalent(const Event& event)
{
    // A copy: the item's action may replace the main menu.
    auto menu = m_mainMenu;
    return menu && menu->performKeyEquivalent(event);
}

} // namespace ui
