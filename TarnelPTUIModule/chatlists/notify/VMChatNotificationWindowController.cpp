#include "chatlists/VMChatNotificationWindowController.h"

#include "VCommonUI/VMPTRoundImageView.h"
#include "chatlists/notify/VMChatNotificationView.h"
#include "chatlists/notices/NoticeWindowStyle.h"
#include "chatlists/notify/VMChatNotificationWindow.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/TextField.h"

namespace {

constexpr double kBubbleWidth = 300;
constexpr double kBubbleHeight = 64;
const ui::Rect kImageFrame(12, 12, 40, 40);
const ui::Rect kUserNameFrame(62, 34, 226, 18);
const ui::Rect kMessageFrame(62, 12, 226, 18);

// The frame of the screen the module's windows are on, and of the system's
// main screen; empty when there is none.
ui::Rect moduleScreenFrame()
{
    std::shared_ptr<ui::Screen> screen;
    if (auto loader = ptmanagers::loader())
        screen = loader->getPTScreen();
    if (!screen)
        screen = ui::Screen::mainScreen();
    return screen ? screen->frame() : ui::Rect();
}

ui::Rect mainScreenFrame()
{
    std::shared_ptr<ui::Screen> screen = ui::Screen::mainScreen();
    return screen ? screen->frame() : ui::Rect();
}

} // namespace

std::shared_ptr<VMChatNotificationWindowController> VMChatNotificationWindowController::create()
{
    std::shared_ptr<VMChatNotificationWindowController> controller(new VMChatNotificationWindowController());
    controller->init();
    return controller;
}

VMChatNotificationWindowController::~VMChatNotificationWindowController() { cleanUp(); }

void VMChatNotificationWindowController::init()
{
    window();
    m_imageView->setActionID(weakSelf<VMChatNotificationWindowController>());
}

void VMChatNotificationWindowController::loadWindow()
{
    const ui::Rect content(0, 0, kBubbleWidth, kBubbleHeight);
    auto window = VMChatNotificationWindow::create(content);
    auto view = VMChatNotificationView::create(content);
    window->setContentView(view);
    m_imageView = VMPTRoundImageView::create(kImageFrame);
    m_fromUserName = chat_notices::noticeLabel(kUserNameFrame, ui::Font::boldSystemFontOfSize(13));
    m_message = chat_notices::noticeLabel(kMessageFrame, ui::Font::systemFontOfSize(12));
    view->addSubview(m_imageView);
    view->addSubview(m_fromUserName);
    view->addSubview(m_message);
    setWindow(window);
}

void VMChatNotificationWindowController::setUserName(const std::string& name) { m_fromUserName->setStringValue(name); }

void VMChatNotificationWindowController::setMessage(const std::string& message) { m_message->setStringValue(message); }

void VMChatNotificationWindowController::setImage(const ui::ImageRef& image)
{
    m_imageView->setImage(image);
    m_imageView->setNeedsDisplay(true);
}

// Slides in from beyond the right edge of the module's screen, 35 points
// below its top (menu bar included) and 20 points from its right edge. A
// bubble already up only gets its 4 s again.
void VMChatNotificationWindowController::popupBubble()
{
    if (!m_chatMgr.lock())
        return;
    startTimer(kDisplaySeconds);
    ui::WindowRef bubble = window();
    if (bubble->isVisible())
        return;
    const ui::Rect screen = moduleScreenFrame();
    const ui::Size size = bubble->frame().size;
    const double y = screen.maxY() - size.height - kTopMargin;
    bubble->setFrameOrigin(ui::Point(screen.maxX(), y));
    showWindow();
    bubble->setFrame(ui::Rect(screen.maxX() - size.width - kRightMargin, y, size.width, size.height), true, true);
}

// Out towards the right edge of the system's main screen, whichever screen
// the bubble came in on.
void VMChatNotificationWindowController::onTimer()
{
    ui::WindowRef bubble = window();
    const ui::Rect screen = mainScreenFrame();
    const ui::Size size = bubble->frame().size;
    bubble->setFrame(ui::Rect(screen.maxX(), screen.maxY() - size.height - kTopMargin, size.width, size.height), true,
                     true);
    bubble->close();
    stopTimer();
}

// The timer is left running: when it fires it closes the closed window again.
void VMChatNotificationWindowController::mouseClicked()
{
    window()->close();
    auto chat = m_chatMgr.lock();
    if (chat && !m_sessionID.empty())
        chat->openSessionWindow(m_sessionID);
}

void VMChatNotificationWindowController::mouseEntered() { stopTimer(); }

void VMChatNotificationWindowController::mouseExited() { startTimer(kAfterExitSeconds); }

void VMChatNotificationWindowController::cleanUp()
{
    stopTimer();
    m_subscriptions.cancelAll();
}

void VMChatNotificationWindowController::startTimer(double seconds)
{
    stopTimer();
    m_timer = m_subscriptions.timer(seconds, false, [this](base::Timer&) { onTimer(); });
}

void VMChatNotificationWindowController::stopTimer()
{
    if (auto timer = std::exchange(m_timer, nullptr))
        timer->invalidate();
}
