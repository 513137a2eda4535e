#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "base/Subscriptions.h"
#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/TextField.h"
#include "ui/WindowController.h"

class VMButton;
class VMGradientButton;

// The small window that asks after a meeting "How was your meeting
// experience?": Good sends at once; Bad shows six reasons to tick and a
// Submit button. Left alone for 30 seconds it sends the page it shows by
// itself (Good on the first page). The answer goes to the business layer as
// a quality code, a text and the user's e-mail address. The module root
// makes it once and shows it again after each meeting that asks.
class FeedBackWindowController : public ui::WindowController {
public:
    // How long the window waits before it answers by itself, in seconds.
    static constexpr double kAutoSubmitDelay = 30;

    static std::shared_ptr<FeedBackWindowController> create();
    ~FeedBackWindowController() override;

    // What the module root asks of it.
    virtual bool isWindowVisible();
    virtual void setFeedbackString(const std::string& text) { m_feedbackString = text; }
    const std::optional<std::string>& feedbackString() const { return m_feedbackString; }
    virtual void resetCheckBoxes();
    virtual void center();
    void showWindow() override;
    virtual void close();

    void showEvaluateView();
    void showFeedBackView();
    void adjustWindowFrameWithViewRect(const ui::Rect& rect);
    void onGoodButtonClick();
    void onBadButtonClick();
    void onBackButtonClick();
    void onSubmitButtonClick();
    void onCloseButtonClick();
    void autoSubmitAndClose();
    void updateSubmitButton();
    void sendFeedback();

    // The two pages and their controls.
    const ui::ViewRef& evaluateView() const { return m_evaluateView; }
    const ui::ViewRef& feedBackView() const { return m_feedBackView; }
    const ui::TextFieldRef& titleField() const { return m_titleField; }
    const ui::TextFieldRef& issueField() const { return m_issueField; }
    const std::shared_ptr<VMButton>& goodButton() const { return m_goodButton; }
    const std::shared_ptr<VMButton>& badButton() const { return m_badButton; }
    const std::shared_ptr<VMButton>& backButton() const { return m_backButton; }
    const std::shared_ptr<VMGradientButton>& submitButton() const { return m_submitButton; }
    const std::shared_ptr<VMButton>& evaluateViewCloseButton() const { return m_evaluateViewCloseButton; }
    const std::shared_ptr<VMButton>& feedBackViewCloseButton() const { return m_feedBackViewCloseButton; }
    // The six reasons, in the order their codes are written.
    const std::array<ui::ButtonRef, 6>& reasonCheckBoxes() const { return m_reasons; }

protected:
    FeedBackWindowController() = default;
    void loadWindow() override;
    void windowDidLoad() override;

private:
    void awakeFromNib();
    void loadPages();
    void bindActions();
    void scheduleAutoSubmit();
    void showPage(const ui::ViewRef& page);

    std::optional<std::string> m_feedbackString;
    ui::ViewRef m_evaluateView;
    ui::ViewRef m_feedBackView;
    ui::TextFieldRef m_titleField;
    ui::TextFieldRef m_issueField;
    std::shared_ptr<VMButton> m_evaluateViewCloseButton;
    std::shared_ptr<VMButton> m_feedBackViewCloseButton;
    std::shared_ptr<VMButton> m_goodButton;
    std::shared_ptr<VMButton> m_badButton;
    std::shared_ptr<VMButton> m_backButton;
    std::shared_ptr<VMGradientButton> m_submitButton;
    std::array<ui::ButtonRef, 6> m_reasons {};
    // The pending automatic answer; its own so that it is cancelled alone.
    base::Subscriptions m_autoSubmit;
};
