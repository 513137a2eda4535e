#pragma once

#include <memory>
#include <string>

#include "breakout/VMLeaveBOWindowController.h"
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

// The module's own alert manager holding the module's own leave-breakout
// window, at hand for the test. Tests call cleanUp at the end.
struct AlertsWithLeaveBOWindow final : VPAlertManager {
    std::shared_ptr<VMLeaveBOWindowController> leaveBO = VMLeaveBOWindowController::create();
    std::shared_ptr<VMLeaveBOWindowController> makeLeaveBOAlert() override { return leaveBO; }
    bool leaveBOShowing() const { return leaveBO->window()->isVisible(); }
};

} // namespace confui::test
