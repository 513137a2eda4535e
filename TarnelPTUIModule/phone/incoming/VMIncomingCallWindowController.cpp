#include "phone/incoming/VMIncomingCallWindowController.h"

#include "core/PTManagers.h"
#include "core/VPPTMediaHelper.h"
#include "core/VPPTUtilHelper.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPCallItem.h"
#include "ui/Screen.h"
#include "ui/WindowConstants.h"

std::shared_ptr<VMIncomingWindow> VMIncomingWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMIncomingWindow>(new VMIncomingWindow(contentRect));
}

VMIncomingWindow::VMIncomingWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}

std::shared_ptr<VMIncomingCallWindowController> VMIncomingCallWindowController::create()
{
    std::shared_ptr<VMIncomingCallWindowController> controller(new VMIncomingCallWindowController());
    controller->window();
    return controller;
}

VMIncomingCallWindowController::~VMIncomingCallWindowController() { cleanUp(); }

void VMIncomingCallWindowController::loadWindow()
{
    auto screen = ui::Screen::mainScreen();
    const ui::Size screenSize = screen ? screen->frame().size : ui::Size();
    const ui::Rect contentRect((screenSize.width - kWindowWidth) / 2, (screenSize.height - kWindowHeight) / 2, kWindowWidth,
                               kWindowHeight);
    auto window = VMIncomingWindow::create(contentRect);
    window->setReleasedWhenClosed(false);
    window->setMovableByWindowBackground(true);
    window->setHasShadow(true);
    window->setOpaque(false);
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        window->setLevel(util->getPopUpWindowLevel());
    window->setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces);
    m_incomingCallView = VMIncomingCallView::create(ui::Rect(0, 0, kWindowWidth, kWindowHeight));
    window->setContentView(m_incomingCallView);
    setWindow(window);
}

void VMIncomingCallWindowController::updateUI()
{
    if (m_incomingCallItem && m_incomingCallView)
        m_incomingCallView->updateUI();
}

// The shown call is answered whatever the phone's active call is, and the
// window closes whatever the phone answers.
void VMIncomingCallWindowController::onAcceptBtnClicked()
{
    auto sip = ptmanagers::sipCallHelper();
    if (sip && m_incomingCallItem)
        sip->acceptCall(m_incomingCallItem->callID);
    close();
}

void VMIncomingCallWindowController::onDeclineBtnClicked()
{
    auto sip = ptmanagers::sipCallHelper();
    if (sip && m_incomingCallItem)
        sip->declineCall(m_incomingCallItem->callID);
    close();
}

void VMIncomingCallWindowController::close()
{
    if (VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper())
        media->stopRinging();
    m_incomingCallItem.reset();
    ui::WindowController::close();
}

void VMIncomingCallWindowController::cleanUp()
{
    m_incomingCallItem.reset();
    if (!m_incomingCallView)
        return;
    m_incomingCallView->cleanUp();
    m_incomingCallView->removeFromSuperview();
    m_incomingCallView.reset();
}
