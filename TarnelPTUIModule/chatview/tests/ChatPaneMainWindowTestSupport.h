#pragma once

#include <memory>

#include "chatwindows/VMPTIMContentViewController.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/VPLoginWindowController.h"

namespace ptui::test {

// The user signed in as far as the real main window, whose contacts panel
// (not built yet) is the recording one given. The window is cleaned up by
// close(), or when this goes.
class SignedInMainWindow {
public:
    explicit SignedInMainWindow(std::shared_ptr<VMPTIMContentViewController> panel)
    {
        auto& login = *ptmanagers::loginController();
        login.setMakers({ [this, panel] {
                             VPMainWindowController::Makers made;
                             made.imContent = [panel] { return panel; };
                             m_main = VPMainWindowController::create(made);
                             return m_main;
                         },
                          nullptr });
        login.createMainWindow();
    }
    ~SignedInMainWindow() { close(); }
    SignedInMainWindow(const SignedInMainWindow&) = delete;
    SignedInMainWindow& operator=(const SignedInMainWindow&) = delete;

    void close()
    {
        if (m_main)
            m_main->cleanUp();
        m_main.reset();
    }

private:
    std::shared_ptr<VPMainWindowController> m_main;
};

} // namespace ptui::test
