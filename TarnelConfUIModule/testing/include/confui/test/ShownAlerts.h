#pragma once

#include <string>

#include "dialogs/VPAlertManager.h"
#include "dialogs/alerts/VMAlert.h"
#include "ui/Window.h"

namespace confui::test {

// The text of the alert manager's one-button notice while it shows; empty
// otherwise.
inline std::string shownNotice(const VPAlertManager& alerts)
{
    const auto& notice = alerts.oneBtnAlert();
    return notice && notice->window()->isVisible() ? notice->contentTextField()->stringValue() : std::string();
}

// The type of the alert manager's common alert while it shows; 0 otherwise.
inline int shownCommonAlertType(const VPAlertManager& alerts)
{
    const auto& common = alerts.commonAlert();
    return common && common->window()->isVisible() ? common->type() : 0;
}

} // namespace confui::test
