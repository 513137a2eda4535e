#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Alert.h"
#include "ui/AttributedString.h"

// Told which button of an alert was clicked.
class VPAlertActionDelegate {
public:
    virtual ~VPAlertActionDelegate() = default;
    virtual void buttonDidClickedWithAlertType(int alertType, long buttonTag) = 0;
};

// An alert that a manager shows and forgets about until the user answers: it
// carries an integer type chosen by the manager (so that the manager can find
// and close its own alert later), a title, a content text and buttons with
// tags. Shown with show(), it stays on screen without blocking; a click closes
// it first and then tells the action delegate (type, tag), so a delegate may
// show the next alert from the call. runModal() waits for the answer instead
// (or takes the window system's scripted answer in tests).
class VPAlert : public base::Object {
public:
    static std::shared_ptr<VPAlert> create();
    ~VPAlert() override;

    // Not retained.
    void setActionDelegate(const std::shared_ptr<VPAlertActionDelegate>& delegate) { m_delegate = delegate; }
    std::shared_ptr<VPAlertActionDelegate> actionDelegate() const { return m_delegate.lock(); }

    int alertType() const { return m_alertType; }
    void setAlertType(int alertType) { m_alertType = alertType; }
    const std::string& alertTitle() const { return m_alert->messageText(); }
    void setAlertTitle(std::string title) { m_alert->setMessageText(std::move(title)); }
    const std::string& alertContent() const { return m_alert->informativeText(); }
    void setAlertContent(std::string content);
    // Content with attributes (certificate details); the title replaces the alert's title.
    void setAttributedAlertContent(const ui::AttributedString& content, std::string title);
    const std::optional<ui::AttributedString>& attributedAlertContent() const { return m_attributedContent; }

    // Buttons appear in the order added, the first at the right. The default
    // button answers Return; without one marked, the first is the default.
    ui::ButtonRef addButtonWithTitle(std::string title, long tag, bool isDefault = false);
    const std::vector<ui::ButtonRef>& buttons() const { return m_alert->buttons(); }
    // The button at that place answers Return, and no other; a place past the
    // last button changes nothing.
    void makeDefaultButtonAtIndex(size_t index);
    std::vector<long> buttonTags() const { return m_tags; }

    void show();
    // Shows the alert without blocking, like show(), and once a button answers
    // runs `completion` with its answer (1000 for the first ...) after the
    // delegate; cleanUp() drops it unanswered.
    void showWithCompletion(std::function<void(long response)> completion);
    // The tag of the button that answered; nullopt when the run ended otherwise.
    std::optional<long> runModal();
    // Runs as a sheet on the window (modally without one): the completion
    // runs once with the answer of the button pressed (1000 for the first,
    // 1001 for the second ...); the delegate is not told.
    void beginSheetModalForWindow(const ui::WindowRef& window, std::function<void(long response)> completion);
    bool isVisible() const;
    void close();
    // Closes the alert and forgets the delegate and a pending completion;
    // nothing is told any more.
    void cleanUp();

    ui::WindowRef window() const;
    // The window system's alert underneath, for its accessory view and colours.
    ui::Alert& nativeAlert() { return *m_alert; }

private:
    VPAlert();
    void ensureButton();
    void buttonClicked(ui::Control& button);
    std::optional<long> finish(ui::ModalResponse response);

    ui::AlertRef m_alert;
    std::weak_ptr<VPAlertActionDelegate> m_delegate;
    int m_alertType { 0 };
    std::optional<ui::AttributedString> m_attributedContent;
    std::vector<long> m_tags;
    bool m_runningModal { false };
    std::function<void(long response)> m_shownCompletion;
};

using VPAlertRef = std::shared_ptr<VPAlert>;
