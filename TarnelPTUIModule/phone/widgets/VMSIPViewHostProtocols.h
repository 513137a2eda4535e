#pragma once

#include <string>

namespace ui {
class Control;
class SegmentedControl;
class TextField;
} // namespace ui

// What the phone tab's small views ask of the view that contains them. A
// view calls its superview only when the superview takes the protocol; the
// call view and the contact search list take them.

// The dial view's buttons: toggle mute, show the keypad, leave the keypad.
class VMSIPDialViewHost {
public:
    virtual ~VMSIPDialViewHost() = default;
    virtual void onMuteBtnClicked(ui::Control& sender) = 0;
    virtual void onKeypadBtnClicked(ui::Control& sender) = 0;
    virtual void onHideKeypadBtnClicked(ui::Control& sender) = 0;
};

// The number field: its focus, the delete key's visibility and deletions.
class VMSIPInputFieldHost {
public:
    virtual ~VMSIPInputFieldHost() = default;
    virtual void onFirstResponderChanged(ui::TextField& field) = 0;
    virtual void checkDialBtnEnabledStatus() = 0;
    virtual void onTextFieldExtendButtonClicked(ui::TextField& field) = 0;
};

// The "Keypad" / "Call History" switch: a segment was chosen.
class VMSegmentedViewHost {
public:
    virtual ~VMSegmentedViewHost() = default;
    virtual void onSegmentedControlClicked(ui::SegmentedControl& control) = 0;
};

// The "Call Failed" toast was clicked.
class VMToastViewHost {
public:
    virtual ~VMToastViewHost() = default;
    virtual void closeCallFailedToast() = 0;
};

// The password entry's "Send".
class VMPwdInputViewHost {
public:
    virtual ~VMPwdInputViewHost() = default;
    virtual void onSendBtnClickedWithString(const std::string& password) = 0;
};

// The registration error area: register again with a new password.
class VMSIPErrorViewHost {
public:
    virtual ~VMSIPErrorViewHost() = default;
    virtual void onTry2RegisterWithNewPwd(const std::string& password) = 0;
};

// The superview of `view` as the protocol, or null when it does not take it.
template <class Host, class View>
Host* sipViewHostOf(const View& view)
{
    return dynamic_cast<Host*>(view.superview().get());
}
