#pragma once

#include <memory>
#include <string_view>

#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/PopUpButton.h"
#include "ui/TextField.h"
#include "ui/View.h"

// The upper box of the notifications tab: managing blocked users, bouncing
// the Dock icon when a message arrives (once or continuously), going away
// after idle minutes, and showing code snippets. The options are user
// defaults, except the away minutes, which the business layer's setting
// helper keeps (-1: off). The view reads them when made and at updateUI.
class InstantMessageView : public ui::View, public ui::ComboBoxDelegate {
public:
    // The minutes the combo box offers, by index.
    static constexpr int kOfflineMinutes[] = { 2, 5, 10, 15, 30, 60 };
    static constexpr int kDefaultOfflineMinutes = 15;

    static std::shared_ptr<InstantMessageView> create(const ui::Rect& frame);

    bool isFlipped() const override { return true; }

    void initSubviews();
    void adjustTimeButtonLocation();
    void updateButtonState(ui::Button& button, std::string_view key);
    void updateUserDefault(ui::Button& button, std::string_view key);
    void updateCodeSnippetBtn();
    void updateUI(bool chatEnabled);
    void cleanUp();

    // Actions.
    void onLinkPreviewSelected(ui::Button& sender);
    void onCodeSnippetSelected(ui::Button& sender);
    void onOfflineMinutesSelected(ui::Button& sender);
    void onBlockUserClicked(ui::Button& sender);
    void onBounceIconClicked(ui::Button& sender);
    void selectBouceTimes(ui::Control& sender);

    // The combo box's delegate calls.
    void controlTextDidChange(ui::TextField& field) override;
    void comboBoxSelectionDidChange(ui::ComboBox& box) override;

    const ui::BoxRef& instantBox() const { return m_instantBox; }
    const ui::TextFieldRef& blockUserField() const { return m_blockUserField; }
    const ui::ButtonRef& blockUserButton() const { return m_blockUserButton; }
    const ui::ButtonRef& bounceButton() const { return m_bounceButton; }
    const ui::PopUpButtonRef& bouceTypeButton() const { return m_bouceTypeButton; }
    const ui::ButtonRef& offlineTimeButton() const { return m_offlineTimeButton; }
    const ui::ComboBoxRef& offlineTimeBox() const { return m_offlineTimeBox; }
    const ui::ButtonRef& codeSnippetButton() const { return m_codeSnippetButton; }
    const ui::ButtonRef& linkPreviewButton() const { return m_linkPreviewButton; }

private:
    explicit InstantMessageView(const ui::Rect& frame);
    void makeBlockUserControls();
    void makeBounceControls();
    void makeOfflineControls();
    void makeOptionCheckBoxes();
    void bindActions();
    void loadStoredValues();
    void storeOfflineMinutes(int minutes);
    double boxWidth() const;

    ui::BoxRef m_instantBox;
    ui::TextFieldRef m_blockUserField;
    ui::ButtonRef m_blockUserButton;
    ui::ButtonRef m_bounceButton;
    ui::PopUpButtonRef m_bouceTypeButton;
    ui::ButtonRef m_offlineTimeButton;
    ui::ComboBoxRef m_offlineTimeBox;
    ui::ButtonRef m_codeSnippetButton;
    ui::ButtonRef m_linkPreviewButton;
};
