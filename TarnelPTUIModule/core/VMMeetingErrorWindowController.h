#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"
#include "ui/WindowDelegate.h"

// The window that tells the user why joining or starting a meeting failed,
// or why a meeting ended, and offers the next step: sign in, switch account,
// join from the web client, or close. One window, reused for every failure.
class VMMeetingErrorWindowController : public ui::WindowController, public ui::WindowDelegate {
public:
    static constexpr double kButtonMargin = 20;
    static constexpr double kMinimumButtonWidth = 80;

    static std::shared_ptr<VMMeetingErrorWindowController> create();
    ~VMMeetingErrorWindowController() override;

    // `webURL`: the web client's address that came with the failure, if any.
    void showWithErrorCode(int32_t code, int32_t maxCount, int32_t errNo, const std::optional<std::string>& webURL);
    // Reasons without a text of their own show nothing.
    void showLeaveMeetingReason(int32_t reason);
    void onOKButtonClicked();
    void onCancelButtonClicked();
    void onVelaWillBecomeActive();
    void onVelaWillResignActive();
    void windowWillClose(ui::Window& window) override;
    // Lays the shown buttons out from the right edge, at least 80 wide each.
    void relayout();
    void cleanUp();

    // Edition hooks. Return answers OK and the Cancel button has no key.
    virtual void updateButtonStatePSO();
    // The expulsion texts of 3052 and 3064, else the general text with the code.
    virtual std::string errorMsgWithErrorCodePSO(int32_t code);

    int32_t errorCode() const { return m_errorCode; }
    const std::optional<std::string>& webClientURL() const { return m_webClientURL; }
    ui::TextFieldRef titleTextField() const { return m_titleTextField; }
    ui::TextFieldRef contentTextField() const { return m_contentTextField; }
    ui::ButtonRef okButton() const { return m_okButton; }
    ui::ButtonRef cancelButton() const { return m_cancelButton; }

protected:
    VMMeetingErrorWindowController() = default;
    void loadWindow() override;

private:
    struct Prompt {
        std::string title;
        std::string content;
        std::string cancelTitle;
        std::string okTitle;
        bool okShown { false };
    };

    void init();
    Prompt promptForErrorCode(int32_t code, int32_t maxCount, int32_t errNo);
    Prompt webJoinPrompt(int32_t errNo);
    Prompt signInHintPrompt(std::string title);
    void present(const Prompt& prompt);
    // Quits a module started to join from the web, else offers joining by ID,
    // when the service's web services are out of reach.
    void fallBackWhenWebServiceUnreachable();
    void closeWindow();

    ui::ImageViewRef m_imageView;
    ui::TextFieldRef m_titleTextField;
    ui::TextFieldRef m_contentTextField;
    ui::ButtonRef m_okButton;
    ui::ButtonRef m_cancelButton;
    int32_t m_errorCode { 0 };
    std::optional<std::string> m_webClientURL;
    base::Subscriptions m_subscriptions;
};
