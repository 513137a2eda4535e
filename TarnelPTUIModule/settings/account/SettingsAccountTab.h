#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "settings/account/VPEditTextField.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/TextField.h"

class VMPTRoundImageView;
class VMSettingWindowController;
class VPImageView;

// The account pane of the Settings window: the signed-in user's picture,
// name, and e-mail address or kind of sign-in. In the KWM edition the user
// renames themself (first and last name) and picks a new picture here; in
// the others the pane only shows.
class SettingsAccountTab : public base::Object, public ui::TextFieldDelegate, public VPEditTextFieldDelegate {
public:
    static std::shared_ptr<SettingsAccountTab> create(const std::shared_ptr<VMSettingWindowController>& owner);

    ui::ViewRef view() const { return m_view; }

    void initAccountTab();
    void updateAccountTab();
    void relayoutAccountTab(double contentWidth);
    // The second line for a kind of sign-in: its name, or the e-mail address.
    static std::string secondLineForLoginType(int loginType, const std::string& email);

    // Name editing.
    void clickedNameField() override;
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;
    void onUpdateNameButtonClicked();

    // Controls.
    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    const std::shared_ptr<VPEditTextField>& nameTextField() const { return m_nameTextField; }
    const ui::TextFieldRef& emailTextField() const { return m_emailTextField; }
    const ui::TextFieldRef& accountClickablePrompt() const { return m_accountClickablePrompt; }
    const ui::TextFieldRef& firstName() const { return m_firstName; }
    const ui::TextFieldRef& lastName() const { return m_lastName; }
    const ui::ButtonRef& updateNameButton() const { return m_updateNameButton; }
    const ui::ViewRef& separatorLine() const { return m_accountSeperatorLine; }
    const std::shared_ptr<VPImageView>& pictureView() const { return m_pictureView; }

private:
    SettingsAccountTab() = default;
    void loadControls();
    void showNameEditing(bool editing);
    bool isNameField(const ui::TextField& field) const;

    std::weak_ptr<VMSettingWindowController> m_owner;
    ui::ViewRef m_view;
    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    std::shared_ptr<VPImageView> m_pictureView;
    std::shared_ptr<VPEditTextField> m_nameTextField;
    ui::TextFieldRef m_emailTextField;
    ui::TextFieldRef m_accountClickablePrompt;
    ui::TextFieldRef m_firstName;
    ui::TextFieldRef m_lastName;
    ui::ButtonRef m_updateNameButton;
    ui::ViewRef m_accountSeperatorLine;
};
