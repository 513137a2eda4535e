#pragma once

#include <memory>
#include <string>

#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMButton;
class VMFormatTextField;

// The window in which a participant claims the host role with the meeting's
// six-digit host key, or chooses to sign in to claim it. The key is sent to
// the business layer and never kept; the answer comes back through the
// alert manager, which closes the window or shows the error in it.
class VMClaimHostWindowController : public ui::WindowController, public ui::TextFieldDelegate {
public:
    static constexpr const char* kHostKeyFormat = "######";
    static constexpr const char* kHostKeyCharacters = "0123456789";

    static std::shared_ptr<VMClaimHostWindowController> create();

    void windowDidLoad() override;
    // A fresh entry: the key field cleared, the hint shown, OK hidden.
    virtual void resetClaimHostKeyView();
    // OK shown, the key field enabled, a non-empty text shown as the error.
    virtual void showHostKeyError(const std::string& text);
    void resetHostKeyTextField();
    void onOKButtonClicked();
    // "Login to Claim Host".
    void onCancelButtonClicked();
    void controlTextDidChange(ui::TextField& field) override;
    void resetButtonSizeToFit();
    virtual void cleanUp();

    const ui::TextFieldRef& hostKeyLabel() const { return m_hostKeyLabel; }
    const std::shared_ptr<VMFormatTextField>& hostKeyTextField() const { return m_hostKeyTextField; }
    const ui::TextFieldRef& hostKeyTipLabel() const { return m_hostKeyTipLabel; }
    const ui::TextFieldRef& orLabel() const { return m_orLabel; }
    const std::shared_ptr<VMButton>& okButton() const { return m_okButton; }
    const std::shared_ptr<VMButton>& cancelButton() const { return m_cancelButton; }

protected:
    VMClaimHostWindowController() = default;

private:
    void buildWindow();
    void showHint(const std::string& text, bool error);

    ui::TextFieldRef m_hostKeyLabel;
    std::shared_ptr<VMFormatTextField> m_hostKeyTextField;
    ui::TextFieldRef m_hostKeyTipLabel;
    ui::TextFieldRef m_orLabel;
    std::shared_ptr<VMButton> m_okButton;
    std::shared_ptr<VMButton> m_cancelButton;
};
