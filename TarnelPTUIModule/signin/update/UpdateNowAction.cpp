/*
 * Passes an update request to the main window when there is one, and otherwise opens a download
 * window that is made on first use and kept for later requests. bringRunningDownloadForward is a
 * separate check, made by a caller before startUpdate.
 */
#include "signin/UpdateNowAction.h"

#include <utility>

#include "VCommonUI/VMUtil.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/VPLoginWindowController.h"
#include "signin/VPUpdateDownloadWindowController.h"
#include "ui/Window.h"

UpdateNowAction::DownloadWindowMaker UpdateNowAction::defaultDownloadWindowMaker()
{
    return [] { return VPUpdateDownloadWindowController::create(); };
}

bool UpdateNowAction::bringRunningDownloadForward()
{
    ui::WindowRef running = VPUpdateDownloadWindowController::findWindow(&ui::Window::isVisible);
    if (!running)
        return false;
    running->center();
    running->makeKeyAndOrderFront();
    return true;
}

void UpdateNowAction::startUpdate()
{
    if (auto main = ptmanagers::mainWindowController()) {
        main->startUpdate();
        return;
    }
    if (!m_downloadWindowcontroller && m_downloadWindowMaker) {
        m_downloadWindowcontroller = m_downloadWindowMaker();
        if (m_downloadWindowcontroller)
            if (ui::WindowRef download = m_downloadWindowcontroller->window())
                download->setLevel(VMUtil::getFloatingWindowLevel());
    }
    if (!m_downloadWindowcontroller)
        return;
    // The download starts first, so the window appears with its texts and progress already reset.
    m_downloadWindowcontroller->startDownload();
    m_downloadWindowcontroller->showWindow();
}

void UpdateNowAction::cleanUp()
{
    // Emptying the member first lets a second call do nothing; a later startUpdate makes a fresh
    // window.
    if (auto download = std::exchange(m_downloadWindowcontroller, nullptr))
        download->cleanUp();
}
