#include "confui/test/AlertsOnScreen.h"

#include "dialogs/alerts/VMAlert.h"
#include "ui/Application.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {

std::vector<AlertOnScreen> alertsOnScreen()
{
    std::vector<AlertOnScreen> shown;
    for (const auto& window : ui::Application::sharedApplication()->windows()) {
        auto alert = window && window->isVisible() ? std::dynamic_pointer_cast<VMAlert>(window->windowController()) : nullptr;
        if (!alert)
            continue;
        auto text = alert->contentTextField();
        shown.push_back({ text ? text->stringValue() : std::string(), alert->userId(), alert->jid().value_or(""), alert->type() });
    }
    return shown;
}

} // namespace confui::test
