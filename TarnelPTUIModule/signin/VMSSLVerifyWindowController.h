#pragma once

#include <memory>

#include "business/CertificateRecords.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

// Asks whether to trust a server whose certificate no trusted authority
// issued: it shows the certificate and answers the business layer's pending
// verification with Trust or Don't Trust. It keeps its own copy of the event
// shown last, and the answer always goes with that one.
class VMSSLVerifyWindowController : public ui::WindowController {
public:
    static constexpr const char* kEmptyValue = "****";
    static constexpr double kDontTrustMinWidth = 108;
    static constexpr double kTrustMinWidth = 86;
    static constexpr double kButtonInset = 10;
    static constexpr double kButtonGap = 10;
    static constexpr double kButtonBottom = 13;

    // Loads the window at once.
    static std::shared_ptr<VMSSLVerifyWindowController> create();

    void showWindowWithEvent(const VelaCertEvent_s& event);
    void onOkButtonClicked();
    void onCancelButtonClicked();
    // Detaches both buttons from their actions, then closes the window.
    virtual void cleanUp();
    // Sizes both buttons to their titles (at least 108 and 86 wide) and
    // stands them at the bottom right, "Don't Trust" outermost.
    void resetControlsSizeToFit();

    const VelaCertEvent_s& verifyEvent() const { return m_verifyEvent; }
    ui::TextFieldRef titleTextField() const { return m_titleTextField; }
    ui::TextFieldRef discriptionTextField() const { return m_discriptionTextField; }
    ui::TextFieldRef issuedToTextField() const { return m_issuedToTextField; }
    ui::TextFieldRef issuedByTextField() const { return m_issuedByTextField; }
    ui::TextFieldRef serialNumberTextField() const { return m_serialNumberTextField; }
    ui::TextFieldRef fingerPrintTextField() const { return m_fingerPrintTextField; }
    ui::ButtonRef okButton() const { return m_okButton; }
    ui::ButtonRef cancelButton() const { return m_cancelButton; }

protected:
    VMSSLVerifyWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    ui::TextFieldRef addRow(const ui::ViewRef& content, double y, ui::TextFieldRef& label, const char* title);
    void answer(bool trust);

    VelaCertEvent_s m_verifyEvent;
    ui::TextFieldRef m_titleTextField;
    ui::TextFieldRef m_discriptionTextField;
    ui::TextFieldRef m_issuedToLabel;
    ui::TextFieldRef m_issuedToTextField;
    ui::TextFieldRef m_issuedByLabel;
    ui::TextFieldRef m_issuedByTextField;
    ui::TextFieldRef m_serialNumberLabel;
    ui::TextFieldRef m_serialNumberTextField;
    ui::TextFieldRef m_fingerPrintLabel;
    ui::TextFieldRef m_fingerPrintTextField;
    ui::ButtonRef m_okButton;
    ui::ButtonRef m_cancelButton;
};
