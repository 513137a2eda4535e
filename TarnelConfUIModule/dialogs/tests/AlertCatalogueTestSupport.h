#pragma once

// The alert catalogue's tests: an alert manager whose claim-host window
// records what it is asked, and a user helper whose host role a test sets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DialogsTestSupport.h"
#include "confui/test/MainWindowStandIns.h"
#include "sim/SimConfApp.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VMUserHelper.h"
#include "dialogs/alerts/VMAlert.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMClaimHostWindowController.h"
#include "ui/Window.h"

namespace confui::test {

class RecordingClaimHostWindow final : public VMClaimHostWindowController {
public:
    static std::shared_ptr<RecordingClaimHostWindow> make()
    {
        std::shared_ptr<RecordingClaimHostWindow> controller(new RecordingClaimHostWindow());
        auto window = ui::Window::create(ui::Rect(0, 0, 300, 160), ui::WindowStyle::Titled);
        window->setReleasedWhenClosed(false);
        controller->setWindow(window);
        return controller;
    }
    void resetClaimHostKeyView() override { events.push_back("fresh entry"); }
    void showHostKeyError(const std::string& text) override { events.push_back("error: " + text); }
    std::vector<std::string> events;
};

class CatalogueAlertManager final : public VPAlertManager {
public:
    std::shared_ptr<RecordingClaimHostWindow> claimHost = RecordingClaimHostWindow::make();

protected:
    std::shared_ptr<VMClaimHostWindowController> makeClaimHostAlert() override { return claimHost; }
};

// The alert catalogue's set-up, kept by a fixture on the meeting window's
// stand-ins: an alert manager whose claim-host window records what it is
// asked, and a user helper whose host role a test sets.
struct AlertCatalogue {
    std::shared_ptr<DialogUserHelper> users;
    std::shared_ptr<CatalogueAlertManager> alerts;

    // After the fixture's set-up: the query helper writes into `journal`.
    void install(Journal& journal, WindowTestHelper& helper)
    {
        users = std::shared_ptr<DialogUserHelper>(new DialogUserHelper());
        VMUserHelper::setSharedInstance(users);
        alerts = std::shared_ptr<CatalogueAlertManager>(new CatalogueAlertManager());
        helper.journal = &journal;
    }
    // Before the fixture's tear-down.
    void uninstall()
    {
        alerts->cleanUp();
        VMUserHelper::setSharedInstance(nullptr);
    }
    static void addUser(sim::SimConfApp& confApp, uint32_t userId, const char* name, bool coHost = false)
    {
        auto& user = confApp.addUser(userId);
        user.info().screenName = Qor::CStringT<char>(name);
        user.info().coHost = coHost;
    }
    static std::string text(const char* key) { return VPBundleHelper::localizedString(key); }
    VMAlert* shown(VPAlertManager::AlertField field) const
    {
        const auto& alert = alerts->alert(field);
        return alert && alert->window()->isVisible() ? alert.get() : nullptr;
    }
    static std::string message(const VMAlert& alert) { return alert.contentTextField()->stringValue(); }
};

} // namespace confui::test
