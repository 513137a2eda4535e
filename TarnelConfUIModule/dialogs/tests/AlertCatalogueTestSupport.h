#pragma once

// The alert catalogue's tests: the meeting's own alert manager, the windows
// it makes and the managers its buttons reach, in the module brought up over
// the simulated conference. Participants a test adds are found by id; the
// local user's role, share and recording are what the conference says.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/alerts/VMAlert.h"
#include "sim/SimConfApp.h"
#include "sim/SimUser.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace confui::test {

class AlertCatalogueTest : public DialogMeetingTest {
protected:
    void SetUp() override
    {
        DialogMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        alerts = managers::alertManager();
        ASSERT_NE(alerts, nullptr) << "the meeting has no alert manager";
    }
    void TearDown() override
    {
        alerts = nullptr;
        DialogMeetingTest::TearDown();
    }

    void addUser(uint32_t userId, const char* name, bool coHost = false)
    {
        auto& user = confApp().addUser(userId);
        user.info().screenName = Qor::CStringT<char>(name);
        user.info().coHost = coHost;
    }
    static std::string text(const char* key) { return VPBundleHelper::localizedString(key); }
    // The alert of that field while it is on screen; null otherwise.
    VMAlert* shown(VPAlertManager::AlertField field) const
    {
        const auto& alert = alerts->alert(field);
        return alert && alert->window()->isVisible() ? alert.get() : nullptr;
    }
    static std::string message(const VMAlert& alert) { return alert.contentTextField()->stringValue(); }

    // The meeting's own alert manager.
    std::shared_ptr<VPAlertManager> alerts;
};

} // namespace confui::test
