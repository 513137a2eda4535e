/*
 * Reads and clears the alerts a user can currently see, by walking the application's windows.
 * Reporting and dismissing share one filter, which keeps visible windows whose controller is a
 * VMAlert, so a hidden alert is neither listed nor ordered out.
 */
#include "confui/test/AlertsOnScreen.h"

#include "dialogs/alerts/VMAlert.h"
#include "ui/Application.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {

namespace {

std::vector<std::shared_ptr<VMAlert>> visibleAlerts()
{
    // Holds its own references, so callers act on the alerts after the walk over the windows has
    // ended.
    std::vector<std::shared_ptr<VMAlert>> shown;
    for (const auto& window : ui::Application::sharedApplication()->windows())
        if (auto alert = window && window->isVisible() ? std::dynamic_pointer_cast<VMAlert>(window->windowController()) : nullptr)
            shown.push_back(alert);
    return shown;
}

std::vector<std::string> buttonTitles(const VMAlert& alert)
{
    std::vector<std::string> titles;
    for (const auto& button : { alert.okButton(), alert.cancelButton(), alert.thirdButton() })
        if (button && !button->isHidden())
            titles.push_back(button->title());
    return titles;
}

} // namespace

std::vector<AlertOnScreen> alertsOnScreen()
{
    std::vector<AlertOnScreen> shown;
    for (const auto& alert : visibleAlerts()) {
        auto text = alert->contentTextField();
        // An alert without a text field reports an empty text, and one without a jid an empty jid.
        shown.push_back({ text ? text->stringValue() : std::string(), alert->userId(), alert->jid().value_or(""), alert->type(),
                          buttonTitles(*alert) });
    }
    return shown;
}

void dismissAlertsOnScreen()
{
    for (const auto& alert : visibleAlerts())
        alert->window()->orderOut();
}

} // namespace confui::test
