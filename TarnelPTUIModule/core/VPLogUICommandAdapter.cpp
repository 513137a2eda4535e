#include "core/VPLogUICommandAdapter.h"

#include "business/ITNPTAppAPI.h"
#include "core/AdapterText.h"

using CommandLog = ITNPTAppUICommandLogAPI;

std::shared_ptr<VPLogUICommandAdapter> VPLogUICommandAdapter::create()
{
    return std::shared_ptr<VPLogUICommandAdapter>(new VPLogUICommandAdapter());
}

void VPLogUICommandAdapter::report(void (CommandLog::*operation)(int32_t, const Qor::CStringT<char>&), int command,
                                   std::string_view param)
{
    if (ITNPTAppAPI* app = getLogUICommand())
        (app->uiCommandLog()->*operation)(command, qorTextFromString(param));
}

void VPLogUICommandAdapter::iconTray(int command, std::string_view param) { report(&CommandLog::IconTray, command, param); }
void VPLogUICommandAdapter::settingDlg(int command, std::string_view param) { report(&CommandLog::SettingDlg, command, param); }
void VPLogUICommandAdapter::buddyList(int command, std::string_view param) { report(&CommandLog::BuddyList, command, param); }
void VPLogUICommandAdapter::chatWindow(int command, std::string_view param) { report(&CommandLog::ChatWindow, command, param); }
void VPLogUICommandAdapter::MainWindow(int command, std::string_view param) { report(&CommandLog::MainWindow, command, param); }

void VPLogUICommandAdapter::bubbleWindow(int command, std::string_view param)
{
    report(&CommandLog::BubbleWindow, command, param);
}

void VPLogUICommandAdapter::loginWindow(int command, std::string_view param)
{
    report(&CommandLog::LoginWindow, command, param);
}

void VPLogUICommandAdapter::inviteBuddyWindow(int command, std::string_view param)
{
    report(&CommandLog::InviteBuddyWindow, command, param);
}

void VPLogUICommandAdapter::CallingWindow(int command, std::string_view param)
{
    report(&CommandLog::CallingWindow, command, param);
}

void VPLogUICommandAdapter::startGroupVideo(int command, uint32_t buddyCount, uint32_t emailCount)
{
    if (ITNPTAppAPI* app = getLogUICommand())
        app->uiCommandLog()->StartGroupVideo(command, buddyCount, emailCount);
}
