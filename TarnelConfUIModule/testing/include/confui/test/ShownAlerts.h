#pragma once

#include <string>

#include "dialogs/VPAlertManager.h"
#include "dialogs/alerts/VMAlert.h"
#include "ui/Window.h"

namespace confui::test {

// Whether the alert of the field shows.
inline bool alertShowing(const VPAlertManager& alerts, VPAlertManager::AlertField field)
{
    const auto& alert = alerts.alert(field);
    return alert && alert->window()->isVisible();
}

// The text of the alert manager's one-button notice while it shows; empty
// otherwise.
inline std::string shownNotice(const VPAlertManager& alerts)
{
    return alertShowing(alerts, VPAlertManager::AlertField::OneButton) ? alerts.oneBtnAlert()->contentTextField()->stringValue() : std::string();
}

// The type of the alert manager's common alert while it shows; 0 otherwise.
inline int shownCommonAlertType(const VPAlertManager& alerts)
{
    return alertShowing(alerts, VPAlertManager::AlertField::Common) ? alerts.commonAlert()->type() : 0;
}

} // namespace confui::test
