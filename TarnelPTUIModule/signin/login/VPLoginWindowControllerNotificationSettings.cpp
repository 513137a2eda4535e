/*
 * Passes changes of notification preferences on to the window that shows or uses them. Four
 * handlers give the setting window a key telling it which part of its notification view to
 * refresh, while the snooze handler unwraps the new duration as an integer and hands it to the
 * main window. If the controller asked for is null, the handler does nothing.
 */
#include "signin/VPLoginWindowController.h"

#include "mainwindow/VPMainWindowController.h"
#include "settings/VMSettingWindowController.h"

void VPLoginWindowController::generalNotificationSettingChanged()
{
    if (VMSettingWindowController* settings = settingWindowController())
        settings->updateNotificationViewUI("GeneralNotify");
}

void VPLoginWindowController::dndScheduleSettingChanged()
{
    if (VMSettingWindowController* settings = settingWindowController())
        settings->updateNotificationViewUI("DndSchedule");
}

void VPLoginWindowController::inCallNotificationSettingChanged()
{
    if (VMSettingWindowController* settings = settingWindowController())
        settings->updateNotificationViewUI("InCall");
}

void VPLoginWindowController::groupNotificationSettingChanged()
{
    if (VMSettingWindowController* settings = settingWindowController())
        settings->updateNotificationViewUI("GroupSetting");
}

void VPLoginWindowController::snoozeDurationSettingChanged(const base::Value& duration)
{
    if (VPMainWindowController* main = mainWindowController())
        main->snoozeSettingChanged(duration.longLongValue());
}
