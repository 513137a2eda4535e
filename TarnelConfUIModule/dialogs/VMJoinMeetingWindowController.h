#pragma once

#include <cstdint>
#include <memory>

#include "VCommonUI/VPMaxLengthFormatter.h"
#include "ui/Button.h"
#include "ui/ProgressIndicator.h"
#include "ui/SecureTextField.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// The small window that asks, before a meeting is ready, for the meeting
// password, the user's screen name or both, and then shows "Connecting...".
// It has four faces: 1 name and password, 2 name, 3 password, 4 connecting
// (0 before the first). The start-up object picks the faces; Join sends the
// answer and asks it for the connecting face. Closing it asks whether to leave.
class VMJoinMeetingWindowController : public ui::WindowController, public ui::WindowDelegate, public ui::TextFieldDelegate {
public:
    enum ViewType : int32_t { None = 0, NameAndPassword = 1, NameOnly = 2, PasswordOnly = 3, Loading = 4 };

    static constexpr uint64_t kNameMaxLength = 64;
    // The band under the container that holds the Join button.
    static constexpr double kJoinBandHeight = 35;
    static constexpr int32_t kScreenNameType = 1;

    static std::shared_ptr<VMJoinMeetingWindowController> create();

    // Picks the face for a meeting that needs a password or not; nothing
    // without a conference context.
    void showJoinMeetingInfoView(bool hasPassword, bool isPasswordValid);
    void showNameAndPasswordView();
    void showNameView();
    void showPasswordView();
    void showLoadingView();
    void showPasswordError();
    void hideAllViews();
    void resetView();
    void resetWindowFrame();
    void updateViews();
    void updateJoinButtonStatus();
    void cleanUp();

    void onJoinButtonClicked();
    void onTurnoffVideo();
    void onRememberNameButtonClicked() { }
    void showWindow() override;
    void adjustWindowPosition();

    void controlTextDidChange(ui::TextField& field) override;
    bool windowShouldClose(ui::Window& window) override;
    void windowWillClose(ui::Window& window) override;

    int32_t viewType() const { return m_viewType; }
    float titleBarHeight() const { return m_titleBarHeight; }
    ui::ViewRef containerView() const { return m_containerView; }
    ui::ViewRef nameAndPasswordView() const { return m_nameAndPasswordView; }
    ui::ViewRef loadingView() const { return m_loadingView; }
    ui::TextFieldRef enterPasswordTitle() const { return m_enterPasswordTitle; }
    ui::TextFieldRef passwordLabel() const { return m_passwordLabel; }
    ui::SecureTextFieldRef passwordTextField() const { return m_passwordTextField; }
    ui::TextFieldRef passwordErrorLabel() const { return m_passwordErrorLabel; }
    ui::TextFieldRef nameLabel() const { return m_nameLabel; }
    ui::TextFieldRef nameTextField() const { return m_nameTextField; }
    ui::ButtonRef rememberNameCheckBox() const { return m_rememberNameCheckBox; }
    ui::ButtonRef turnoffVideoButton() const { return m_turnoffVideoButton; }
    ui::TextFieldRef loadingTextField() const { return m_loadingTextField; }
    ui::ProgressIndicatorRef loadingIndicator() const { return m_loadingIndicator; }
    ui::ButtonRef joinButton() const { return m_joinButton; }

protected:
    VMJoinMeetingWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void buildNameAndPasswordView();
    void buildLoadingView();
    void switchToFace(ViewType type);
    void placeControls(ViewType type);
    void readVideoFlag();
    static bool hasSavedName();

    ui::ViewRef m_containerView;
    ui::ViewRef m_nameAndPasswordView;
    ui::TextFieldRef m_enterPasswordTitle;
    ui::TextFieldRef m_passwordLabel;
    ui::SecureTextFieldRef m_passwordTextField;
    ui::TextFieldRef m_passwordErrorLabel;
    ui::TextFieldRef m_nameLabel;
    ui::TextFieldRef m_nameTextField;
    ui::ButtonRef m_rememberNameCheckBox;
    ui::ButtonRef m_turnoffVideoButton;
    ui::ViewRef m_loadingView;
    ui::TextFieldRef m_loadingTextField;
    ui::ProgressIndicatorRef m_loadingIndicator;
    ui::ButtonRef m_joinButton;
    VPMaxLengthFormatterRef m_nameFormatter;
    int32_t m_viewType { None };
    float m_titleBarHeight { 0 };
};
