#include "chatlists/VMChatAlertWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/Singleton.h"
#include "ui/Window.h"

namespace {

base::Singleton<VMChatAlertWindowController>& sharedChatAlert()
{
    // Nothing makes the alert yet: the factory answers nil.
    static auto* shared = new base::Singleton<VMChatAlertWindowController>([] {
        return std::shared_ptr<VMChatAlertWindowController>();
    });
    return *shared;
}

} // namespace

VMChatAlertWindowController* VMChatAlertWindowController::sharedAlert()
{
    return sharedChatAlert().get();
}

void VMChatAlertWindowController::setSharedAlert(std::shared_ptr<VMChatAlertWindowController> alert)
{
    sharedChatAlert().setForTesting(std::move(alert));
}

void VMChatAlertWindowController::closeAlertWindow()
{
    VMChatAlertWindowController* alert = sharedAlert();
    ui::WindowRef window = alert ? alert->window() : nullptr;
    if (!window || !window->isVisible())
        return;
    alert->setDelegate(nullptr);
    if (ui::WindowRef parent = window->sheetParent())
        parent->endSheet(window.get());
    window->close();
}

void VMChatAlertWindowController::setAlertType(int64_t type)
{
    m_alertType = type;
    m_title.clear();
    m_content.clear();
    m_buttonTitles.clear();
    if (type == kRemovedFromGroup) {
        m_title = VPBundleHelper::localizedString("You have been removed from this group.");
        m_buttonTitles = { VPBundleHelper::localizedString("OK") };
    }
}
