#include "host/ScenarioChecks.h"

#include <algorithm>
#include <string>

#include "ScreenWindows.h"
#include "base/Notification.h"
#include "host/NotificationTracer.h"
#include "sim/CallLog.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/SecureTextField.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host {

namespace {

StepOutcome failedCheck(std::string text) { return { false, std::move(text) }; }

const char* stateWord(ui::ControlState state)
{
    switch (state) {
    case ui::ControlState::On: return "on";
    case ui::ControlState::Off: return "off";
    case ui::ControlState::Mixed: return "mixed";
    }
    return "?";
}

// The text a text field or text view shows; nothing for another view, or a
// password field.
std::optional<std::string> shownTextOf(const ui::View& view)
{
    if (auto* textView = dynamic_cast<const ui::TextView*>(&view))
        return textView->string();
    auto* field = dynamic_cast<const ui::TextField*>(&view);
    if (!field || dynamic_cast<const ui::SecureTextField*>(&view))
        return std::nullopt;
    return field->stringValue();
}

// The view's properties a check can name, as "title 'Mute', state off, enabled, shown".
std::string describeViewState(const ui::View& view)
{
    std::string text;
    if (auto title = ui::ViewSearch::titleOf(view))
        text += "title '" + *title + "', ";
    if (auto shown = shownTextOf(view))
        text += "text '" + *shown + "', ";
    if (auto* button = dynamic_cast<const ui::Button*>(&view))
        text += std::string("state ") + stateWord(button->state()) + ", ";
    if (auto* control = dynamic_cast<const ui::Control*>(&view))
        text += control->isEnabled() ? "enabled, " : "disabled, ";
    return text + (view.isHiddenOrHasHiddenAncestor() ? "hidden" : "shown");
}

bool viewIsAsExpected(const ui::View& view, const Expectation& expectation)
{
    if (expectation.title && ui::ViewSearch::titleOf(view) != expectation.title)
        return false;
    if (expectation.text && shownTextOf(view) != expectation.text)
        return false;
    auto* button = dynamic_cast<const ui::Button*>(&view);
    if (expectation.state && (!button || button->state() != *expectation.state))
        return false;
    auto* control = dynamic_cast<const ui::Control*>(&view);
    if (expectation.enabled && (!control || control->isEnabled() != *expectation.enabled))
        return false;
    return !expectation.hidden || view.isHiddenOrHasHiddenAncestor() == *expectation.hidden;
}

std::string describeExpectedState(const Expectation& expectation)
{
    std::string text;
    if (expectation.title)
        text += "title '" + *expectation.title + "', ";
    if (expectation.text)
        text += "text '" + *expectation.text + "', ";
    if (expectation.state)
        text += std::string("state ") + stateWord(*expectation.state) + ", ";
    if (expectation.enabled)
        text += *expectation.enabled ? "enabled, " : "disabled, ";
    if (expectation.hidden)
        text += *expectation.hidden ? "hidden, " : "shown, ";
    return text.empty() ? "there" : text.substr(0, text.size() - 2);
}

} // namespace

ScenarioChecks::ScenarioChecks(sim::CallLog& calls)
    : m_calls(calls)
{
    m_listener = m_calls.addListener([this](const sim::CallRecord& call) { m_callsSeen.add(call); });
    // The empty name observes every name.
    m_subscriptions.observe("", nullptr, [this](const base::Notification& notification) {
        m_notifications.add(notification.name(), [&] { return NotificationTracer::describe(notification); });
    });
}

ScenarioChecks::~ScenarioChecks() { m_calls.removeListener(m_listener); }

void ScenarioChecks::stepTaken()
{
    m_callsSeen.clear();
    m_notifications.clear();
}

StepOutcome ScenarioChecks::check(const Expectation& expectation) const
{
    using Kind = Expectation::Kind;
    switch (expectation.kind) {
    case Kind::Notification: return checkNotification(expectation);
    case Kind::Call: return checkCall(expectation);
    case Kind::WindowShown:
    case Kind::WindowClosed: return checkWindow(expectation);
    case Kind::View: return checkView(expectation);
    }
    return failedCheck("unknown check");
}

StepOutcome ScenarioChecks::checkNotification(const Expectation& expectation) const
{
    const std::string& name = expectation.notification;
    if (auto text = m_notifications.find(name))
        return { true, "sees notification " + *text };
    return failedCheck("expected notification " + name + " but saw: " + m_notifications.seen());
}

StepOutcome ScenarioChecks::checkCall(const Expectation& expectation) const
{
    const std::string what = expectation.interfaceName + "::" + expectation.operationName;
    if (auto text = m_callsSeen.find(expectation.operation, expectation.arguments))
        return { true, "sees business call " + *text };
    const std::string with = expectation.arguments ? " with arguments containing \"" + *expectation.arguments + "\"" : "";
    return failedCheck("expected business call " + what + with + " but saw on " + expectation.interfaceName + ": "
                       + m_callsSeen.seenOn(expectation.interfaceName));
}

StepOutcome ScenarioChecks::checkWindow(const Expectation& expectation) const
{
    auto window = ScreenWindows::titled(expectation.window);
    if (expectation.kind == Expectation::Kind::WindowShown) {
        if (!window)
            return failedCheck("expected window '" + expectation.window + "' on screen but saw: "
                               + ScreenWindows::titlesWithTexts());
        if (!expectation.fullScreen)
            return { true, "sees window " + ScreenWindows::describe(*window) + " on screen" };
        const auto state = [](bool fullScreen) { return fullScreen ? std::string("in full screen") : std::string("not in full screen"); };
        if (window->isFullScreen() != *expectation.fullScreen)
            return failedCheck("expected window '" + expectation.window + "' " + state(*expectation.fullScreen) + " but it is "
                               + state(window->isFullScreen()));
        return { true, "sees window " + ScreenWindows::describe(*window) + " " + state(*expectation.fullScreen) };
    }
    if (!window)
        return { true, "sees window '" + expectation.window + "' closed" };
    return failedCheck("expected window '" + expectation.window + "' closed but it is on screen");
}

StepOutcome ScenarioChecks::checkView(const Expectation& expectation) const
{
    auto window = ScreenWindows::titled(expectation.window);
    if (!window)
        return failedCheck("expected window '" + expectation.window + "' on screen but saw: " + ScreenWindows::titles());
    const std::string what = expectation.view.description() + " in window '" + expectation.window + "'";
    auto view = ui::ViewSearch::find(window, expectation.view);
    if (!view) {
        // What the window shows instead tells why: an error text, another page.
        const std::string shown = ScreenWindows::shownTexts(*window);
        return failedCheck("expected " + what + " but there is none"
                           + (shown.empty() ? std::string() : " (the window shows " + shown + ")"));
    }
    if (!viewIsAsExpected(*view, expectation))
        return failedCheck("expected " + what + " " + describeExpectedState(expectation) + " but saw "
                           + describeViewState(*view));
    return { true, "sees " + what + " " + describeExpectedState(expectation) };
}

} // namespace host
