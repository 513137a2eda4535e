/*
 * Asks before deleting, with one window that is reused for meetings and recorded files.
 * showDeletingConfirmWindow stores the target's number and kind, loads the window if needed, sets
 * the question, shows the window and then places it. onDelete reads the stored target later, when
 * the button is pressed, so a second showing replaces the target of the first. The buttons end in
 * closeConfirmWindow, which keeps the window for the next time.
 */
#include "mainwindow/list/VMMeetingItemDeletingConfirm.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "ui/BindAction.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kConfirmWidth = 360;
constexpr double kConfirmHeight = 130;

} // namespace

std::shared_ptr<VMMeetingItemDeletingConfirm> VMMeetingItemDeletingConfirm::create()
{
    // std::make_shared cannot reach the protected constructor. The object must be owned by a
    // shared_ptr because loadWindow takes a shared pointer to it through self().
    return std::shared_ptr<VMMeetingItemDeletingConfirm>(new VMMeetingItemDeletingConfirm());
}

void VMMeetingItemDeletingConfirm::loadWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, kConfirmWidth, kConfirmHeight), ui::WindowStyle::Titled);
    // The window is shown again after being closed, so closing must not release it.
    window->setReleasedWhenClosed(false);
    m_warningImg = ui::ImageView::create(ui::Rect(20, 62, 48, 48));
    m_InfoText = ui::TextField::wrappingLabelWithString({});
    m_InfoText->setFrame(ui::Rect(84, 62, 256, 48));
    m_okButton = ui::Button::buttonWithTitle({});
    m_okButton->setFrame(ui::Rect(260, 14, 80, 32));
    m_cancelButton = ui::Button::buttonWithTitle({});
    m_cancelButton->setFrame(ui::Rect(170, 14, 80, 32));
    for (const ui::ViewRef& view : { ui::ViewRef(m_warningImg), ui::ViewRef(m_InfoText), ui::ViewRef(m_okButton),
                                     ui::ViewRef(m_cancelButton) })
        window->contentView()->addSubview(view);
    setWindow(window);
    const auto self = this->self<VMMeetingItemDeletingConfirm>();
    ui::bindAction(m_okButton, self, &VMMeetingItemDeletingConfirm::onDelete, "onDelete:");
    ui::bindAction(m_cancelButton, self, &VMMeetingItemDeletingConfirm::onCancel, "onCancel:");
}

void VMMeetingItemDeletingConfirm::windowDidLoad()
{
    initLocalStrings();
    window()->setLevel(ui::WindowLevel::ModalPanel);
    updateInfoText();
    m_warningImg->setImage(VPBundleHelper::resBundleImageForResource("warningIcon", "png"));
}

void VMMeetingItemDeletingConfirm::initLocalStrings()
{
    m_okButton->setTitle(VPBundleHelper::localizedString("Yes"));
    m_cancelButton->setTitle(VPBundleHelper::localizedString("No"));
    // Runs last on purpose: it overwrites the two titles just set, and in the other order the
    // generic ones would win.
    initLocalStringsPSO();
}

void VMMeetingItemDeletingConfirm::initLocalStringsPSO()
{
    m_okButton->setTitle(VPBundleHelper::localizedString("MeetingItemDeletingConfirm"));
    m_cancelButton->setTitle(VPBundleHelper::localizedString("MeetingItemDeletingCancel"));
}

void VMMeetingItemDeletingConfirm::showDeletingConfirmWindow(int64_t number, int type)
{
    // Any type other than kTypeMeeting is taken as a recorded file, and onDelete then calls the
    // history deletion.
    m_isMeeintList = type == kTypeMeeting;
    m_itemNumber = number;
    // Called for its effect: the first call loads the window and its controls, which the steps
    // below use.
    window();
    // Loading already sets the question, but a window loaded earlier may still show the one for
    // the other kind.
    updateInfoText();
    showWindow();
    adjustWindowLocation();
}

void VMMeetingItemDeletingConfirm::updateInfoText()
{
    const char* key = m_isMeeintList ? "Do you want to delete this meeting?" : "Do you want to delete this recorded file?";
    m_infoString = VPBundleHelper::localizedString(key, key);
    // Before the window is loaded there is no text field; the string is kept, and windowDidLoad
    // calls this again.
    if (m_InfoText)
        m_InfoText->setStringValue(m_infoString);
}

void VMMeetingItemDeletingConfirm::onDelete()
{
    // Without a list helper nothing is deleted, yet the window still closes.
    if (VPMeetingListHelper* helper = meetinglist::listHelper()) {
        if (m_isMeeintList)
            helper->onDeleteMeeting(m_itemNumber);
        else
            helper->onDeleteHistory(m_itemNumber);
    }
    closeConfirmWindow();
}

void VMMeetingItemDeletingConfirm::closeConfirmWindow()
{
    // Asking window() on an unloaded controller would build the window just to close it.
    if (isWindowLoaded())
        window()->close();
}

void VMMeetingItemDeletingConfirm::cleanup() { closeConfirmWindow(); }

void VMMeetingItemDeletingConfirm::adjustWindowLocation()
{
    auto root = ptmanagers::loader();
    // Without a main window there is nothing to centre on, and the window keeps its place.
    if (!root || !root->isPTMainWindowAvailable() || !isWindowLoaded())
        return;
    const ui::Rect main = root->getMeetingListEditController()->window()->frame();
    ui::WindowRef own = window();
    const ui::Rect frame = own->frame();
    std::shared_ptr<ui::Screen> screen = own->screen();
    // The window may be on no screen; the main screen then supplies the limits, and an empty
    // rectangle if there is none either.
    if (!screen)
        screen = ui::Screen::mainScreen();
    const ui::Rect area = screen ? screen->frame() : ui::Rect();
    // Lines up the two centres. A main window at x 100, 1000 wide, and a 360 wide frame give 100 +
    // 500 - 180 = 420.
    double x = main.origin.x + main.size.width / 2 - frame.size.width / 2;
    double y = main.origin.y + main.size.height / 2 - frame.size.height / 2;
    const double rightLimit = area.origin.x + area.size.width - kScreenMargin;
    // Keeps the right edge inside the margin. On a screen from 0 to 1440 the limit is 1430, so a
    // 360 wide frame starts at 1070 at most.
    if (x + frame.size.width > rightLimit)
        x = rightLimit - frame.size.width;
    x = std::max(x, kScreenMargin);
    // Holds the frame's origin at least 100 above the origin of the screen area.
    y = std::max(y, area.origin.y + kBottomMargin);
    own->setFrameOrigin(ui::Point(x, y));
}
