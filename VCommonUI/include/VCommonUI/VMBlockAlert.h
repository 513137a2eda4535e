#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "ui/Button.h"
#include "ui/Color.h"

class VPAlert;

// An alert that stands in the user's way until it is answered. Every shown
// one is kept on a process-wide list until it closes, so that a step that
// must start from a clear screen (signing in) can close them all at once.
// Made with its buttons, it also runs as a sheet whose completion hears which
// button answered (1000, 1001 or 1002, in the order given). An alert may
// carry an identifier, under which a manager finds its own shown alert again
// rather than stacking a second one.
class VMBlockAlert : public base::Object {
public:
    using CompletionHandler = std::function<void(long response)>;

    static std::shared_ptr<VMBlockAlert> create();
    // Two buttons, or three with a third title.
    static std::shared_ptr<VMBlockAlert> alertWithFirstButton(const std::string& first, const std::string& second,
                                                              const std::optional<std::string>& third);
    ~VMBlockAlert() override;

    // Title, content, buttons and action delegate are the alert's.
    VPAlert& alert() { return *m_alert; }

    // Shows the alert without waiting and lists it.
    void show();
    // Closes the alert and takes it off the list.
    void close();
    // Closes the alert without an answer: a pending completion never runs.
    void forceClose();
    bool isVisible() const;

    void setMessageText(const std::string& text);
    void setInformativeText(const std::string& text);
    // The colour of both texts.
    void setTextColor(const ui::ColorRef& color);
    void setAccessoryView(const ui::ViewRef& view);
    // The accessory view alone takes the texts' place (the buttons stay).
    void setOnlyAccessoryView(bool only) { m_onlyAccessoryView = only; }
    bool onlyAccessoryView() const { return m_onlyAccessoryView; }
    const std::vector<ui::ButtonRef>& buttons() const;
    // That button answers Return instead of the first.
    void makePrimaryButtonAtIndex(size_t index);
    // Runs as a sheet on the window; the handler runs once with the answer of
    // the button pressed. A disabled button cannot answer. Without a window
    // the alert is shown and listed without blocking, and the handler runs
    // when a button answers (never when the alert is force-closed).
    void showSheetModalForWindow(const ui::WindowRef& window, CompletionHandler handler);

    const std::string& identifier() const { return m_identifier; }
    void setIdentifier(std::string identifier) { m_identifier = std::move(identifier); }
    // The shown alert carrying that identifier; nil when none is listed.
    static std::shared_ptr<VMBlockAlert> fetchAlertWithIdentifier(const std::string& identifier);

    // Closes every listed alert.
    static void forceCloseAllAlerts();
    static std::vector<std::shared_ptr<VMBlockAlert>> shownAlerts();

protected:
    VMBlockAlert() = default;

private:
    void listAsShown();

    std::shared_ptr<VPAlert> m_alert;
    bool m_onlyAccessoryView { false };
    std::string m_identifier;
};
