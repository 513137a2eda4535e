#pragma once

#include <memory>

#include "dialogs/VPConfirmWindowController.h"
#include "ui/TextField.h"

// Asks for the name and e-mail address a meeting or webinar that requires
// registration needs before the user may join, and sends the registration
// (or its cancellation) to the conference interface. OK is enabled only for
// a non-empty name and a valid address.
class VMRegisterWebinarWindowController : public VPConfirmWindowController, public ui::TextFieldDelegate {
public:
    static std::shared_ptr<VMRegisterWebinarWindowController> create();

    void windowDidLoad() override;
    void controlTextDidChange(ui::TextField& field) override;
    // Closes, then sends the name and address as typed.
    void onOKButtonClicked(ui::Button& sender) override;
    // Sends the cancellation, then closes; without the conference interface
    // nothing happens.
    void onCancelButtonClicked(ui::Button& sender) override;
    // Labels as wide as the wider of them, fields from 5 after them to 15
    // before the right edge.
    void resetContentSizeToFit() override;

    const ui::TextFieldRef& nameLable() const { return m_nameLable; }
    const ui::TextFieldRef& nameTextField() const { return m_nameTextField; }
    const ui::TextFieldRef& emailLabel() const { return m_emailLabel; }
    const ui::TextFieldRef& emailTextField() const { return m_emailTextField; }

protected:
    VMRegisterWebinarWindowController() = default;

private:
    void addFields();

    ui::TextFieldRef m_nameLable;
    ui::TextFieldRef m_nameTextField;
    ui::TextFieldRef m_emailLabel;
    ui::TextFieldRef m_emailTextField;
};
