#pragma once

#include <memory>
#include <string>

#include "phone/widgets/VMSIPViewHostProtocols.h"
#include "ui/Button.h"
#include "ui/ProgressIndicator.h"
#include "ui/SecureTextField.h"
#include "ui/TextField.h"
#include "ui/View.h"

// One centred red line telling why the phone could not register.
class VMErrorPromptView : public ui::View {
public:
    static std::shared_ptr<VMErrorPromptView> create(const ui::Rect& frame);
    ~VMErrorPromptView() override;

    bool isFlipped() const override { return true; }
    void updateUI(const std::string& text);
    void cleanUp();
    const ui::TextFieldRef& errorField() const { return m_errorField; }

protected:
    using ui::View::View;

private:
    ui::TextFieldRef m_errorField;
};

// The password entry shown when the registrar refused the password: a tip,
// the secure field, "Send" while there is text, and a spinner while the new
// password is tried.
class VMPwdInputView : public ui::View, public ui::TextFieldDelegate {
public:
    static std::shared_ptr<VMPwdInputView> create(const ui::Rect& frame);
    ~VMPwdInputView() override;

    bool isFlipped() const override { return true; }
    void controlTextDidChange(ui::TextField& field) override;
    void onSendBtnClicked(ui::Control& sender);
    void resetViews();
    void cleanUp();

    const ui::TextFieldRef& tipLabel() const { return m_tipLabel; }
    const ui::SecureTextFieldRef& pwdField() const { return m_pwdField; }
    const ui::ButtonRef& sendBtn() const { return m_sendBtn; }
    const ui::ProgressIndicatorRef& waitingIndicator() const { return m_waitingIndicator; }

protected:
    using ui::View::View;

private:
    void initSubViews();

    ui::TextFieldRef m_tipLabel;
    ui::SecureTextFieldRef m_pwdField;
    ui::ButtonRef m_sendBtn;
    ui::ProgressIndicatorRef m_waitingIndicator;
};

// The phone tab's area for a failed registration: the simple error line, or
// for a refused password (401, 403, 407) the password entry, whose new
// password goes on to the superview.
class VMSIPErrorView : public ui::View, public VMPwdInputViewHost {
public:
    static std::shared_ptr<VMSIPErrorView> create(const ui::Rect& frame);
    ~VMSIPErrorView() override;

    bool isFlipped() const override { return true; }
    void updateUI(const std::string& text);
    void updateUIStyleByErrCode(int code);
    void resetViews();
    void onSendBtnClickedWithString(const std::string& password) override;
    void cleanUp();

    const std::shared_ptr<VMErrorPromptView>& simpleErrView() const { return m_simpleErrView; }
    const std::shared_ptr<VMPwdInputView>& pwdErrView() const { return m_pwdErrView; }

protected:
    using ui::View::View;

private:
    void initComponents();

    std::shared_ptr<VMErrorPromptView> m_simpleErrView;
    std::shared_ptr<VMPwdInputView> m_pwdErrView;
};
