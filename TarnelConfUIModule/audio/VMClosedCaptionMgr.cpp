/*
 * Manages three caption windows: one for typing captions, one for reading them and one for
 * options. The first two are created in init and live until cleanUp, while the options window is
 * created when first asked for and thrown away when closed. openCCWindow chooses between typing
 * and reading, and each opener checks its own conditions again because it can also be called
 * directly. Both openers refresh the window's contents before showing it.
 */
#include "audio/VMClosedCaptionMgr.h"

#include "VCommonUI/VMUtil.h"
#include "audio/captions/VMCCRecvWndCtrl.h"
#include "audio/captions/VPCCOptionWindow.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Window.h"

std::shared_ptr<VMClosedCaptionMgr> VMClosedCaptionMgr::create()
{
    std::shared_ptr<VMClosedCaptionMgr> manager(new VMClosedCaptionMgr());
    manager->init();
    return manager;
}

void VMClosedCaptionMgr::init()
{
    m_needShowCCButton = false;
    m_closedCaptionWindowController = VPCloseCaptionWindowController::create();
    m_ccRecvWndCtrl = VMCCRecvWndCtrl::create();
}

void VMClosedCaptionMgr::cleanUp()
{
    m_needShowCCButton = false;
    // Each member is emptied before its window is cleaned up, so a call that comes back into the
    // manager meanwhile finds null instead of a window half torn down.
    if (auto viewer = std::exchange(m_ccRecvWndCtrl, nullptr))
        viewer->cleanUp();
    if (auto typing = std::exchange(m_closedCaptionWindowController, nullptr))
        typing->cleanUp();
    if (auto options = std::exchange(m_ccOptionWindow, nullptr))
        options->cleanUp();
}

// ---- Windows ----

void VMClosedCaptionMgr::openCCWindow()
{
    // There is no second attempt: if typing is refused here but canEditCC() is true, the reading
    // window declines too and nothing opens.
    if (canOpenCCSendWindow())
        try2OpenCCSendWnd();
    else
        try2OpenCCRecvWnd();
}

void VMClosedCaptionMgr::try2OpenCCSendWnd()
{
    auto typing = m_closedCaptionWindowController;
    if (!typing || !canOpenCCSendWindow())
        return;
    if (auto shown = typing->window())
        shown->setLevel(VMUtil::getFloatingWindowLevel());
    typing->updateUI();
    typing->updateCanSaveCCFeature();
    typing->showWindow();
}

void VMClosedCaptionMgr::try2OpenCCRecvWnd()
{
    auto typing = m_closedCaptionWindowController;
    // Someone who can edit captions does not get the reading window.
    if ((typing && typing->canEditCC()) || !m_ccRecvWndCtrl)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    // Either source is enough: with m_needShowCCButton set the window opens even if the helper is
    // missing or says no.
    if (!(helper && helper->canShowCCButton()) && !m_needShowCCButton)
        return;
    // Reached only after all checks have passed, so a refused attempt does not turn receiving on.
    setIsCCRecvTurnOn(true);
    m_ccRecvWndCtrl->updateUI();
    m_ccRecvWndCtrl->updateCanSaveCCFeature();
    m_ccRecvWndCtrl->showWindow();
}

// Closes the typing and reading windows but keeps their controllers for the next opening. The
// options window is not touched.
void VMClosedCaptionMgr::closeCCWindow()
{
    if (m_closedCaptionWindowController)
        m_closedCaptionWindowController->close();
    if (m_ccRecvWndCtrl)
        m_ccRecvWndCtrl->close();
}

// Answers for the typing window only; isCCRecvWndVisible answers for the reading window.
bool VMClosedCaptionMgr::getCCWindowVisible() const
{
    return m_closedCaptionWindowController && m_closedCaptionWindowController->isWindowVisible();
}

bool VMClosedCaptionMgr::isCCRecvWndVisible() const
{
    return m_ccRecvWndCtrl && m_ccRecvWndCtrl->isWindowVisible();
}

// Creates the window on first use, even from a const query such as getCCOptionWindowVisible, so
// callers here use the result without waiting for a show call.
std::shared_ptr<VPCCOptionWindow> VMClosedCaptionMgr::ccOptionWindow() const
{
    if (!m_ccOptionWindow)
        m_ccOptionWindow = VPCCOptionWindow::create();
    return m_ccOptionWindow;
}

bool VMClosedCaptionMgr::getCCOptionWindowVisible() const
{
    auto options = ccOptionWindow();
    return options && options->isVisible();
}

void VMClosedCaptionMgr::showCCOptionWindow(const ui::Rect& buttonFrame)
{
    placeOptionWindow(buttonFrame);
}

// Beside the sharing toolbar while its share leaves the meeting's windows
// out; else centred 5 points above the button, over the meeting window.
void VMClosedCaptionMgr::placeOptionWindow(const ui::Rect& button)
{
    auto options = ccOptionWindow();
    const ui::Size size = options->frame().size;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto share = managers::shareMgr();
    // Also guarantees that share is not null where it is used below.
    const bool besideToolbar = helper && helper->isSendingSharing() && share && !share->isEnableShareVelaWindows();
    // For a button at (300, 200) sized 40 x 30 and a window 200 x 100, the origin is (300 - 80,
    // 200 + 30 + 5) = (220, 235).
    ui::Point origin { button.origin.x - (size.width - button.size.width) / 2, button.origin.y + button.size.height + 5 };
    ui::WindowRef parent;
    if (besideToolbar) {
        // The same button gives (345, 125): 5 points to its right, with the window's top at 225, 5
        // below the button's top at 230.
        origin = { button.origin.x + button.size.width + 5, button.origin.y + button.size.height - size.height - 5 };
        auto fit = share->getFitMgr();
        parent = fit ? fit->toolbarWindow() : nullptr;
    } else if (auto main = managers::mainUIMgr()) {
        parent = main->confWindow();
    }
    options->setFrame(ui::Rect(origin, size), true);
    // A window that already has a parent is only moved and keeps that parent. One without any is
    // attached if a parent was found, and brought to the front either way.
    if (!options->parentWindow()) {
        if (parent)
            parent->addChildWindow(options, ui::WindowOrderingMode::Above);
        options->makeKeyAndOrderFront();
    }
}

void VMClosedCaptionMgr::closeCCOptionWindow()
{
    // A true answer also means m_ccOptionWindow is set, so options needs no null check below.
    if (!getCCOptionWindowVisible())
        return;
    auto options = std::exchange(m_ccOptionWindow, nullptr);
    // Detached while the parent can still be reached through the window, before it is closed and
    // cleaned up.
    if (auto parent = options->parentWindow())
        parent->removeChildWindow(options.get());
    options->close();
    options->cleanUp();
    if (auto toolbar = managers::toolbarController())
        if (auto view = toolbar->toolbarView())
            view->redisplayClosedCaptionButton();
}

void VMClosedCaptionMgr::updateCCRecvWndPosition()
{
    if (isCCRecvWndVisible())
        m_ccRecvWndCtrl->updatePosition();
}

// Unlike updateCCRecvWndPosition, this reaches the reading window even while it is hidden.
void VMClosedCaptionMgr::try2UpdateCCRecvWndPosAndParentWnd()
{
    if (m_ccRecvWndCtrl)
        m_ccRecvWndCtrl->try2UpdatePostionAndParentWnd();
}

void VMClosedCaptionMgr::updateUIWithFontSize(int32_t size)
{
    // A size below 1 asks for the stored setting: 0 with a stored 18 applies 18, while a missing
    // or non-positive setting leaves the window unchanged. A size of 24 is passed on directly,
    // without reading or saving the setting.
    if (size < 1) {
        auto* helper = VPConfHelper::sharedConfHelper();
        if (!helper || !helper->getIntSettingValueForKey("VelaClosedCaptionFontSize", &size) || size < 1)
            return;
    }
    if (m_ccRecvWndCtrl)
        m_ccRecvWndCtrl->updateUIWithFontSize(size);
}
