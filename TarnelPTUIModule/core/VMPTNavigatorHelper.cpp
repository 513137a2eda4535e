/*
 * Turns a navigator click, or a request from elsewhere in the module, into a selected button and a
 * page in the main window. Page calls all end in selectAndShow(), while layout, style and clean-up
 * calls pass to the controller. The controller is held weakly, so each forward locks it for the
 * length of the call and does nothing once it is gone.
 */
#include "core/VMPTNavigatorHelper.h"

#include "core/PTManagers.h"
#include "core/VMPTNavigatorController.h"
#include "core/VMPTNavigatorItemView.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"

namespace {
VPMainWindowController* mainWindowController() { return ptmanagers::mainWindowController().get(); }

// The page is passed as a pointer to a main window method. The button is selected first, and stays
// selected even when there is no main window to show the page.
void selectAndShow(VMPTNavigatorItemView& sender, void (VPMainWindowController::*page)())
{
    sender.makeItemSelected();
    if (VPMainWindowController* main = mainWindowController())
        (main->*page)();
}
} // namespace

std::shared_ptr<VMPTNavigatorHelper> VMPTNavigatorHelper::create() { return std::shared_ptr<VMPTNavigatorHelper>(new VMPTNavigatorHelper()); }

// The lock ends with this line, so the raw pointer is good only while someone else owns the
// controller; use it at once and do not store it.
VMPTNavigatorController* VMPTNavigatorHelper::navigatorController() const { return m_navigatorController.lock().get(); }

void VMPTNavigatorHelper::navigateToMeeting(VMPTNavigatorItemView& sender)
{
    selectAndShow(sender, &VPMainWindowController::navigateToMeeting);
}

void VMPTNavigatorHelper::navigateToMeetingList(VMPTNavigatorItemView& sender)
{
    selectAndShow(sender, &VPMainWindowController::navigateToMeetingList);
}

void VMPTNavigatorHelper::navigateToContacts(VMPTNavigatorItemView& sender)
{
    // Bound to the IM button. It opens the same buddies page as navigateToFavorites(), which is
    // bound to the Contacts button; only the button that becomes selected differs.
    selectAndShow(sender, &VPMainWindowController::navigateToBuddies);
}

void VMPTNavigatorHelper::navigateToFavorites(VMPTNavigatorItemView& sender)
{
    selectAndShow(sender, &VPMainWindowController::navigateToBuddies);
}

void VMPTNavigatorHelper::navigateToChats(VMPTNavigatorItemView& sender)
{
    selectAndShow(sender, &VPMainWindowController::navigateToChats);
}

void VMPTNavigatorHelper::navigateToSIPCalls(VMPTNavigatorItemView& sender)
{
    selectAndShow(sender, &VPMainWindowController::navigateToSIPCalls);
}

void VMPTNavigatorHelper::navigateToMeetingListView()
{
    auto controller = m_navigatorController.lock();
    // A missing controller and a missing button both give null here, and then neither the
    // selection nor the page changes.
    if (auto item = controller ? controller->meetingListNavigatorItem() : nullptr)
        navigateToMeetingList(*item);
}

void VMPTNavigatorHelper::navigateToSIPCallsView()
{
    auto controller = m_navigatorController.lock();
    if (auto item = controller ? controller->SIPCallNavigatorItem() : nullptr)
        navigateToSIPCalls(*item);
}

void VMPTNavigatorHelper::relayoutItemViews()
{
    if (auto controller = m_navigatorController.lock())
        controller->relayoutItemViews();
}

void VMPTNavigatorHelper::adjustToIMStyle(bool google)
{
    if (auto controller = m_navigatorController.lock())
        controller->adjustToIMStyle(google);
}

void VMPTNavigatorHelper::adjustToVelausStyle()
{
    if (auto controller = m_navigatorController.lock())
        controller->adjustToVelausStyle();
}

void VMPTNavigatorHelper::adjustToContactsOnlyStyle()
{
    if (auto controller = m_navigatorController.lock())
        controller->adjustToContactsOnlyStyle();
}

void VMPTNavigatorHelper::adjustToLarkspanStyle()
{
    if (auto controller = m_navigatorController.lock())
        controller->adjustToLarkspanStyle();
}

void VMPTNavigatorHelper::adjustToKWMStyle()
{
    if (auto controller = m_navigatorController.lock())
        controller->adjustToKWMStyle();
}

void VMPTNavigatorHelper::cleanup()
{
    // The controller may clear this helper's reference during the call; the local pointer keeps it
    // alive until the call returns.
    if (auto controller = m_navigatorController.lock())
        controller->cleanup();
}
