#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/TextViewDelegate.h"

namespace base {
class Notification;
}
class VMSettingWindowController;

// The feedback pane of the Settings window: the user types a text and sends
// it to the business layer; the pane waits for the outcome with the send
// button disabled, then shows it in place of the input for 10 seconds. It
// also points to the support page.
class SettingsFeedbackTab : public base::Object, public ui::TextViewDelegate {
public:
    // How long the outcome stays, in seconds.
    static constexpr double kResultShowTime = 10;

    static std::shared_ptr<SettingsFeedbackTab> create(const std::shared_ptr<VMSettingWindowController>& owner);

    ui::ViewRef view() const { return m_feedbackView; }

    void initFeedbackTab();
    void updateFeedbackTab();
    void layoutFeedBackView(double width);
    void sendFeedback();
    void sendFeedbackCompleteNotification(const base::Notification& notification);
    void hideResultField();
    // Tab in the text moves the keyboard on to the next control.
    bool doCommandBySelector(ui::TextView& textView, std::string_view selector) override;

    // Controls.
    const std::shared_ptr<ui::TextView>& feedbackField() const { return m_feedbackField; }
    const ui::ViewRef& feedbackInputContainer() const { return m_feedbackInputContainer; }
    const ui::TextFieldRef& resultField() const { return m_resultField; }
    const ui::ButtonRef& sendButton() const { return m_sendButton; }
    const ui::TextFieldRef& feedbackTitleInfo() const { return m_feedbackTitleInfo; }
    const ui::TextFieldRef& supportField() const { return m_supportField; }
    const ui::TextFieldRef& supportLinkTextField() const { return m_supportLinkTextField; }

private:
    SettingsFeedbackTab() = default;
    void loadControls();

    std::weak_ptr<VMSettingWindowController> m_owner;
    ui::ViewRef m_feedbackView;
    ui::TextFieldRef m_feedbackTitleInfo;
    ui::ViewRef m_feedbackInputContainer;
    ui::ScrollViewRef m_feedbackScrollView;
    std::shared_ptr<ui::TextView> m_feedbackField;
    ui::TextFieldRef m_resultField;
    ui::ButtonRef m_sendButton;
    ui::TextFieldRef m_supportField;
    ui::TextFieldRef m_supportLinkTextField;
    base::Subscriptions m_subscriptions;
};
