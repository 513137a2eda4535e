/*
 * Listens for the workspace's power-off notice and, outside a meeting, marks the shutdown, lets
 * the loader clean up and then terminates the application. create() sets up the subscription, and
 * cleanUp(), which the destructor runs too, takes it down.
 */
#include "core/system/VPPTSystemHelper.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "ui/Application.h"
#include "ui/Workspace.h"

std::shared_ptr<VPPTSystemHelper> VPPTSystemHelper::create()
{
    std::shared_ptr<VPPTSystemHelper> helper(new VPPTSystemHelper());
    helper->m_isSystemShuttingDown = false;
    helper->initNotifications();
    return helper;
}

VPPTSystemHelper::~VPPTSystemHelper() { cleanUp(); }

// The power-off notice comes on the workspace's own centre.
void VPPTSystemHelper::initNotifications()
{
    // The callback holds a bare this, which is why the destructor has to cancel the subscription.
    m_subscriptions.observe(ui::kWorkspaceWillPowerOffNotification, nullptr,
                            [this](const base::Notification&) { onSystemWillShutDown(); },
                            &ui::Workspace::sharedWorkspace()->notificationCenter());
    initNotificationsPSO();
}

// During a meeting the meeting's own handling decides.
void VPPTSystemHelper::onSystemWillShutDown()
{
    auto root = ptmanagers::loader();
    if (root && root->isInMeeting())
        return;
    // Set first, so that code run by the loader's cleanup or by terminate() already finds
    // isSystemShuttingDown() true.
    m_isSystemShuttingDown = true;
    if (root)
        root->cleanBeforeShuttingDown();
    if (ui::Application* application = ui::Application::sharedApplication())
        application->terminate();
}

void VPPTSystemHelper::cleanUp()
{
    m_subscriptions.cancelAll();
    m_isSystemShuttingDown = false;
}
