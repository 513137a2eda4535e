#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/TextField.h"

// Told which button of an alert window the user pressed, by the button's
// integer value: its place in the list of buttons, from 0.
class VMAlertWindowDelegate {
public:
    virtual ~VMAlertWindowDelegate() = default;
    virtual void onAlertBtnClicked(long value) = 0;
};

// A small confirmation panel, usually shown as a sheet: a bold title, a
// description, and a row of buttons at the bottom right in the order given
// (the last one answers Return, the first Escape). Each button reports its
// place in that order to the private delegate, so with "Cancel" and
// "Confirm" a confirmation reports 1.
class VMAlertWindow : public ui::Panel {
public:
    static constexpr double kButtonWidth = 82;
    static constexpr double kButtonHeight = 32;

    static std::shared_ptr<VMAlertWindow> create(const ui::Rect& contentRect);

    std::string alertTitle() const { return m_titleField->stringValue(); }
    void setAlertTitle(const std::string& title);
    ui::AttributedString alertDescription() const { return m_descriptionField->attributedStringValue(); }
    void setAlertDescription(const ui::AttributedString& description);
    void setButtonTitles(const std::vector<std::string>& titles);
    const std::vector<ui::ButtonRef>& buttons() const { return m_buttons; }

    std::shared_ptr<VMAlertWindowDelegate> privateDelegate() const { return m_privateDelegate.lock(); }
    // Not retained.
    void setPrivateDelegate(const std::shared_ptr<VMAlertWindowDelegate>& delegate) { m_privateDelegate = delegate; }
    // Drops the delegate and the buttons' actions.
    void cleanUp();

private:
    explicit VMAlertWindow(const ui::Rect& contentRect);
    void initSubviews();
    void buttonClicked(ui::Button& button);
    void layoutButtons();

    ui::TextFieldRef m_titleField;
    ui::TextFieldRef m_descriptionField;
    std::vector<ui::ButtonRef> m_buttons;
    std::weak_ptr<VMAlertWindowDelegate> m_privateDelegate;
};
