#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/Button.h"
#include "ui/SecureTextField.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// The window that asks for the user name and password a network proxy
// demands, and passes them (or the refusal) back to the business layer. One
// window serves every request.
class VPProxyAuthenticationController : public ui::WindowController, public ui::TextFieldDelegate {
public:
    static std::shared_ptr<VPProxyAuthenticationController> create();

    // Main thread.
    virtual void showAuthentication(const std::optional<std::string>& host, uint32_t port,
                                    const std::optional<std::string>& description);
    void onOK();
    void onCancel();
    // Key-up in either field.
    void fieldTextChange();
    // OK only with a name and a password.
    void updateLoginButtonStatus();
    void updateInfoString();
    virtual void cleanup();

    const std::optional<std::string>& hostAddress() const { return m_hostAddress; }
    uint64_t hostPort() const { return m_hostPort; }
    const std::optional<std::string>& hostDescription() const { return m_hostDescription; }

    ui::TextFieldRef userName() const { return m_userName; }
    ui::SecureTextFieldRef password() const { return m_password; }
    ui::TextFieldRef infoLabel() const { return m_infoLabel; }
    ui::ButtonRef loginButton() const { return m_loginButton; }
    ui::ButtonRef cancelButton() const { return m_cancelButton; }

    void controlKeyUp(ui::TextField& field, const ui::Event& event) override;

protected:
    VPProxyAuthenticationController() = default;
    void loadWindow() override;

private:
    void awakeFromNib();
    void answer(bool cancel);

    std::optional<std::string> m_hostAddress;
    uint64_t m_hostPort { 0 };
    std::optional<std::string> m_hostDescription;
    ui::TextFieldRef m_userName;
    ui::SecureTextFieldRef m_password;
    ui::TextFieldRef m_infoLabel;
    ui::TextFieldRef m_nameLabel;
    ui::TextFieldRef m_passLabel;
    ui::ButtonRef m_loginButton;
    ui::ButtonRef m_cancelButton;
};
