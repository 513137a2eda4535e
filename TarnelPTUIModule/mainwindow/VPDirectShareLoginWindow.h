#pragma once

#include <memory>
#include <string>

#include "VCommonUI/VMBOLeftIconButton.h"
#include "VCommonUI/VMDirectShareTextField.h"
#include "ui/ProgressIndicator.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/Window.h"
#include "ui/WindowDelegate.h"

class VPDirectShareHelpPanel;

// The window where the user types a room's sharing key (six letters or
// digits, a letter first) or a meeting ID (nine to eleven digits) to share
// the screen to that room. It shows either the entry box (the field, the
// Share button and an error line) or the connecting box (a spinner). Share
// is enabled by the entry's length and first character, and checks the entry
// again when pressed; closing the window cancels the share.
class VPDirectShareLoginWindow : public ui::Window, public ui::WindowDelegate, public ui::TextFieldDelegate {
public:
    static std::shared_ptr<VPDirectShareLoginWindow> create();
    ~VPDirectShareLoginWindow() override;

    // The entry box; YES also brings the window to the front as key window
    // with the keyboard in the field, NO orders the window and the help
    // bubble out.
    virtual void showWindowLogin(bool show);
    // The connecting box; YES orders the window front (not key) and spins,
    // NO orders the help bubble and the window out and stops spinning.
    virtual void showWindowConnecting(bool show);
    // The error state: the message (when not empty) on the error line, the
    // field in the error colours, the window key and in front.
    virtual void showErrorInfo(const std::string& message);
    virtual void clearMeetingNumber();
    // Re-evaluates the entry after each edit: its format, what it is (key or
    // meeting ID) and whether Share is enabled; the error look goes.
    void textFieldValueChanged();
    // Share: the entry goes to the business layer as a meeting ID or a
    // sharing key, and the connecting box shows. An entry that is neither
    // (pasted text can get past the format) sends nothing and shows the
    // error line instead.
    void onlocalProjectButtonClicked();

    void windowWillClose(ui::Window& window) override;
    void controlTextDidChange(ui::TextField& field) override;

    const ui::ViewRef& connectingBox() const { return m_connectingBox; }
    const ui::ViewRef& loginBox() const { return m_loginBox; }
    const ui::ProgressIndicatorRef& animation() const { return m_animation; }
    const VMDirectShareTextFieldRef& meetingNumberFiled() const { return m_meetingNumberFiled; }
    const VMBOLeftIconButtonRef& localShareProjectButton() const { return m_localShareProjectButton; }
    const ui::TextFieldRef& errorInfo() const { return m_errorInfo; }
    // NO: a sharing key; YES: a meeting ID.
    bool meetingType() const { return m_meetingType; }
    const std::shared_ptr<VPDirectShareHelpPanel>& helpPanel() const { return m_helpPanel; }

protected:
    // The ordered-out window without its views; create() builds them.
    VPDirectShareLoginWindow();
    // The views, the help bubble, and their wiring to the window, centred.
    void build();

private:
    void buildConnectingBox();
    void buildLoginBox();
    void buildMeetingNumberField();
    void buildShareButton();
    void wire();
    void showBox(bool login);
    void setEntryFormat(const char* format, const char* characters);
    void showEntryLook(bool error);

    ui::ViewRef m_connectingBox;
    ui::ViewRef m_loginBox;
    ui::ProgressIndicatorRef m_animation;
    VMDirectShareTextFieldRef m_meetingNumberFiled;
    VMBOLeftIconButtonRef m_localShareProjectButton;
    ui::TextFieldRef m_errorInfo;
    bool m_meetingType { false };
    std::shared_ptr<VPDirectShareHelpPanel> m_helpPanel;
};
