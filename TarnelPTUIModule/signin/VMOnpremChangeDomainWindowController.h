#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// For clients that work against an on-premises server: the user types a new
// server domain, the business layer takes it, and the client restarts itself
// (a new instance first, then this one quits) so that the domain takes effect.
class VMOnpremChangeDomainWindowController : public ui::WindowController {
public:
    static std::shared_ptr<VMOnpremChangeDomainWindowController> create();

    // Centres the window on the main screen, key and in front.
    virtual void showSelf();
    void onClickChangeDomain();
    // Closes the window.
    virtual void cleanup();

    ui::TextFieldRef tipTextField() const { return m_tipTextField; }
    ui::TextFieldRef domainText() const { return m_domainText; }
    ui::TextFieldRef inputDomainTextField() const { return m_inputDomainTextField; }
    ui::ButtonRef changeButton() const { return m_changeButton; }

protected:
    VMOnpremChangeDomainWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void relaunch();

    ui::TextFieldRef m_tipTextField;
    ui::TextFieldRef m_domainText;
    ui::TextFieldRef m_inputDomainTextField;
    ui::ButtonRef m_changeButton;
};
