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

// The leave-breakout window is not built yet: this one only shows its window.
struct LeaveBOWindowStandIn final : VMLeaveBOWindowController {
    static std::shared_ptr<LeaveBOWindowStandIn> make()
    {
        auto made = std::make_shared<LeaveBOWindowStandIn>();
        made->buildWindow();
        return made;
    }
};

// The module's own alert manager; only the leave-breakout window, which the
// module does not make yet, is handed in. Tests call cleanUp at the end.
struct AlertsWithLeaveBOWindow final : VPAlertManager {
    std::shared_ptr<LeaveBOWindowStandIn> leaveBO = LeaveBOWindowStandIn::make();
    std::shared_ptr<VMLeaveBOWindowController> makeLeaveBOAlert() override { return leaveBO; }
    bool leaveBOShowing() const { return leaveBO->window()->isVisible(); }
};

} // namespace confui::test
