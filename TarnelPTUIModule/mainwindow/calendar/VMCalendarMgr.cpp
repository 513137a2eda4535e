/*
 * Passes the calendar the signed-in profile can use on to the calendar helper, each time the
 * account switch notification arrives. Creating the manager only subscribes; no type is set until
 * the first notification or a direct call to updateCalendarType.
 */
#include "mainwindow/calendar/VMCalendarMgr.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VMCalendarUtilHelper.h"

std::shared_ptr<VMCalendarMgr> VMCalendarMgr::create()
{
    std::shared_ptr<VMCalendarMgr> manager(new VMCalendarMgr());
    manager->init();
    return manager;
}

void VMCalendarMgr::init()
{
    m_subscriptions.observe("Noti_Calendar_Account_Switch", nullptr,
                            [this](const base::Notification& notification) { onCalendarAccountSwitch(notification); });
}

void VMCalendarMgr::onCalendarAccountSwitch(const base::Notification&) { updateCalendarType(); }

void VMCalendarMgr::updateCalendarType()
{
    VPUserProfileAdapter* profile = VPPTAppInterfaceAdapter::sharedUserProfileInstance();
    // Without a profile the helper keeps its previous type.
    if (!profile || !profile->getUserProfile())
        return;
    // Stays if neither calendar is accessible, so the helper's earlier choice is cleared.
    int32_t type = kCalendarNone;
    if (profile->velausCanAccessOutlookCalendar())
        type = kCalendarOutlook;
    else if (profile->velausCanAccessGoogleCalendar())
        type = kCalendarGoogle;
    // With no helper at this moment the type is dropped, not stored for later.
    if (auto helper = ptmanagers::calendarUtilHelper())
        helper->setCalendarType(type);
}
