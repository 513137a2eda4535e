#pragma once

#include <memory>

#include "signin/update/UpdatePromptWindowController.h"

// The window that offers a newer version of the client ("Update now" /
// "Later", with the release note). The sign-in window's controller owns one as
// the optional prompt; the module root owns another as the forced-update window.
class VPNewVersionUpdateWindowController : public UpdatePromptWindowController {
public:
    static std::shared_ptr<VPNewVersionUpdateWindowController> create();

    // Marks a newer version as available and shows the window.
    void newVersionReady();
    virtual void cleanUp();

    ui::TextFieldRef updateTitle() const { return m_updateTitle; }
    ui::TextFieldRef InfoHeader() const { return m_notesHeader; }
    std::shared_ptr<VMButton> okButton() const { return m_yesButton; }
    std::shared_ptr<VMButton> cancelButton() const { return m_noButton; }

protected:
    VPNewVersionUpdateWindowController() = default;
    void loadWindow() override;

private:
    ui::TextFieldRef m_updateTitle;
};
