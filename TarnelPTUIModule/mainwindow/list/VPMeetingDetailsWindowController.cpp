/*
 * Shows one meeting's details and passes the button actions on. The meeting number is the state
 * that ties it together: showMeetingDetails stores it, updateMeetingInfo looks the meeting up by
 * it, and the buttons hand it to the list helper or the main window. The label setters write
 * straight to controls made in loadWindow, so the window has to be loaded before they are called.
 * Each button handler ends in cleanup, which closes the window.
 */
#include "mainwindow/list/VPMeetingDetailsWindowController.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/CalendarFormat.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPMeetingItemAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "mainwindow/list/MeetingListTexts.h"
#include "ui/BindAction.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace {

constexpr double kDetailsWidth = 400;
constexpr double kDetailsHeight = 240;

ui::TextFieldRef mlDetailsLabel(const ui::WindowRef& window, double y)
{
    auto label = ui::TextField::labelWithString({});
    // The labels leave 20 free on either side, which makes them 360 wide; loadWindow stacks them
    // 30 apart.
    label->setFrame(ui::Rect(20, y, kDetailsWidth - 40, 20));
    window->contentView()->addSubview(label);
    return label;
}

ui::ButtonRef mlDetailsButton(const ui::WindowRef& window, double x, const char* title)
{
    auto button = ui::Button::buttonWithTitle(VPBundleHelper::localizedString(title));
    // With starts at 20, 145 and 270 the 110 wide buttons have gaps of 15 and end at 380, 20 short
    // of the window's width. Changing the width here means moving those starts.
    button->setFrame(ui::Rect(x, 14, 110, 32));
    window->contentView()->addSubview(button);
    return button;
}

} // namespace

std::shared_ptr<VPMeetingDetailsWindowController> VPMeetingDetailsWindowController::create()
{
    // Held by a shared_ptr from the start, since loadWindow binds the buttons through self(); the
    // protected constructor rules out std::make_shared.
    return std::shared_ptr<VPMeetingDetailsWindowController>(new VPMeetingDetailsWindowController());
}

void VPMeetingDetailsWindowController::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kDetailsWidth, kDetailsHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    m_labelTopic = mlDetailsLabel(window, 200);
    m_labelStartTime = mlDetailsLabel(window, 170);
    m_labelDuration = mlDetailsLabel(window, 140);
    m_labelMeetingNumber = mlDetailsLabel(window, 110);
    m_labelPassword = mlDetailsLabel(window, 80);
    m_startButton = mlDetailsButton(window, 20, "Start");
    m_editButton = mlDetailsButton(window, 145, "Edit");
    m_deleteButton = mlDetailsButton(window, 270, "Delete");
    setWindow(window);
    const auto self = this->self<VPMeetingDetailsWindowController>();
    ui::bindAction(m_startButton, self, &VPMeetingDetailsWindowController::onStartMeeting, "onStartMeeting:");
    ui::bindAction(m_editButton, self, &VPMeetingDetailsWindowController::onEditMeeting, "onEditMeeting:");
    ui::bindAction(m_deleteButton, self, &VPMeetingDetailsWindowController::onDeleteMeeting, "onDeleteMeeting:");
}

void VPMeetingDetailsWindowController::windowDidLoad()
{
    ui::WindowRef w = window();
    // The pop-up level comes from the shared utility helper; without one the window keeps its
    // default level.
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        w->setLevel(util->getPopUpWindowLevel());
    w->setReleasedWhenClosed(true);
    w->center();
}

void VPMeetingDetailsWindowController::showMeetingDetails(int64_t meetingNumber)
{
    m_meetingNumber = meetingNumber;
    // Called for its effect: it loads the window, without which the label pointers used by
    // updateMeetingInfo would still be null.
    window();
    // Centres at each showing, so a window moved by the user returns to the middle.
    adjustWindowRect();
    updateMeetingInfo();
    showWindow();
}

void VPMeetingDetailsWindowController::adjustWindowRect()
{
    const auto screen = ui::Screen::mainScreen();
    ui::WindowRef w = window();
    if (!screen || !w)
        return;
    const ui::Size size = w->frame().size;
    const ui::Size area = screen->frame().size;
    // Half of the free space goes on each side. On a 1440 by 900 screen a 400 by 240 frame gets
    // the origin (520, 330).
    w->setFrameOrigin(ui::Point((area.width - size.width) / 2, (area.height - size.height) / 2));
}

void VPMeetingDetailsWindowController::updateMeetingInfo()
{
    VPMeetingListHelper* helper = meetinglist::listHelper();
    const auto item = helper ? helper->getMeetingInfoByNumber(m_meetingNumber) : nullptr;
    // A meeting whose own number is 0 counts as not found.
    if (!item || item->getMeetingNumber() == 0)
        return;
    updatemeetingTopic(item->getMeetingTopic().value_or(""));
    const auto start = item->getStartTime();
    // A meeting without a start time clears the label, so no earlier date remains there.
    updatemeetingStartTime(start ? base::defaultDateDescription(*start, base::TimeZone::localTimeZone()) : std::string());
    // The number is passed as text although the key says "%d"; localizedFormat turns that into
    // "%@" first.
    updatemeetingDuration(meetinglist::localizedFormat("Duration: %d minutes", { std::to_string(item->getDurationInMinutes()) }));
    updatemeetingNumber(meetinglist::localizedFormat("Meeting ID: %@", { std::to_string(item->getMeetingNumber()) }));
    updatemeetingPassword(item->getMeetingPassword().value_or(""));
}

void VPMeetingDetailsWindowController::updatemeetingTopic(const std::string& text) { m_labelTopic->setStringValue(text); }

void VPMeetingDetailsWindowController::updatemeetingStartTime(const std::string& text) { m_labelStartTime->setStringValue(text); }

void VPMeetingDetailsWindowController::updatemeetingDuration(const std::string& text) { m_labelDuration->setStringValue(text); }

void VPMeetingDetailsWindowController::updatemeetingNumber(const std::string& text) { m_labelMeetingNumber->setStringValue(text); }

void VPMeetingDetailsWindowController::updatemeetingPassword(const std::string& password)
{
    m_labelPassword->setStringValue(meetinglist::localizedFormat("Meeting Password: %@", { password }));
    // Set in both directions at each update: a label hidden for a meeting without a password
    // reappears for the next one that has it.
    m_labelPassword->setHidden(password.empty());
}

void VPMeetingDetailsWindowController::onStartMeeting()
{
    if (VPMeetingListHelper* helper = meetinglist::listHelper())
        helper->onStartMeeting(m_meetingNumber);
    // Closes the window even when there was no helper to start the meeting.
    cleanup();
}

void VPMeetingDetailsWindowController::onEditMeeting()
{
    // Editing goes to the main window controller, unlike starting and deleting, which go to the
    // list helper.
    if (auto main = ptmanagers::mainWindowController())
        main->editMeetingItem(m_meetingNumber);
    cleanup();
}

void VPMeetingDetailsWindowController::onDeleteMeeting()
{
    // Passes the number straight to the helper, the same call that VMMeetingItemDeletingConfirm
    // makes after its question.
    if (VPMeetingListHelper* helper = meetinglist::listHelper())
        helper->onDeleteMeeting(m_meetingNumber);
    cleanup();
}

void VPMeetingDetailsWindowController::cleanup()
{
    // window() would load a window that was never shown, so the check comes first.
    if (isWindowLoaded())
        window()->close();
}
