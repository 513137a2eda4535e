/*
 * Judges one expectation of a scenario against what has happened or what is there now, and puts
 * the verdict into a sentence for the transcript. Notifications and business calls are gathered as
 * they happen by two observers the constructor sets up, while windows, views, rows, files and the
 * pasteboard are looked at when check is asked. willCheck passes on a call check's operation and
 * arguments ahead of the play, and stepTaken empties both records so that a check sees what came
 * since the latest step. A failed outcome tells what was expected and what was seen instead.
 */
#include "host/ScenarioChecks.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "LaunchedPrograms.h"
#include "ScreenWindows.h"
#include "ScenarioJson.h"
#include "TableRows.h"
#include "base/Notification.h"
#include "host/NotificationTracer.h"
#include "media/MovieFiles.h"
#include "sim/CallLog.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/Pasteboard.h"
#include "ui/SecureTextField.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host {

namespace {

StepOutcome failedCheck(std::string text) { return { false, std::move(text) }; }

// The words are the ones the scenario reader accepts for "state", so a message reads like the
// scenario's own text.
const char* stateWord(ui::ControlState state)
{
    switch (state) {
    case ui::ControlState::On: return "on";
    case ui::ControlState::Off: return "off";
    case ui::ControlState::Mixed: return "mixed";
    }
    // A value outside the three cases still gives a word, so callers can append the result without
    // a null test.
    return "?";
}

// The text a text field or text view shows; nothing for another view, or a
// password field.
std::optional<std::string> shownTextOf(const ui::View& view)
{
    if (auto* textView = dynamic_cast<const ui::TextView*>(&view))
        return textView->string();
    auto* field = dynamic_cast<const ui::TextField*>(&view);
    // The secure field is ruled out by a cast of its own, since a text returned here is written
    // into failure messages by describeViewState.
    if (!field || dynamic_cast<const ui::SecureTextField*>(&view))
        return std::nullopt;
    return field->stringValue();
}

// The view's properties a check can name, as "title 'Mute', state off, enabled, shown".
std::string describeViewState(const ui::View& view)
{
    // Each part ends in ", " because "hidden" or "shown" follows in any case, so nothing has to be
    // trimmed here as it is in describeExpectedState.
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

// Only the properties the expectation names are compared, and all of those must hold. A property
// the view cannot have, such as a state on a view that is no button, fails the check; an
// expectation that names none accepts the view as it is.
bool viewIsAsExpected(const ui::View& view, const Expectation& expectation)
{
    // Both sides are optionals: a view without a title gives an empty one, which differs from the
    // title asked for and so fails without a test of its own.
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
    // A `hidden` of false is a demand too: neither the view nor an ancestor may be hidden. Left
    // out, it accepts both.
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
    // The parts end in ", ", so the last two characters go: "title 'Mute', enabled, " becomes
    // "title 'Mute', enabled". With no property named the word "there" fills the sentence, as only
    // the view's presence was asked for.
    return text.empty() ? "there" : text.substr(0, text.size() - 2);
}

// How far a file's length may be from the one expected: the last frame of
// a stream and the rounding of its time base.
constexpr double kDurationTolerance = 0.5;
// How long a file check that may wait lets the started programs run, in real
// time, before each look: on virtual time its looks come at once, and this
// keeps the wait in all to about the check's own seconds.
constexpr double kProgramWaitSeconds = 0.1;

std::string secondsText(double seconds)
{
    char text[32];
    // One decimal, so 12.04 reads "12.0 s". snprintf writes no further than the buffer, so a very
    // long number would be cut short.
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

// "video and audio, 12.0 s"
std::string describeStreams(int video, int audio, std::optional<double> seconds)
{
    // A number appears only above one: two video streams and one audio stream give "2 video and
    // audio". For an expectation the counts are 0 or 1 and only tell which kinds were named.
    std::vector<std::string> kinds;
    if (video)
        kinds.push_back(video > 1 ? std::to_string(video) + " video" : "video");
    if (audio)
        kinds.push_back(audio > 1 ? std::to_string(audio) + " audio" : "audio");
    std::string text = kinds.empty() ? "no video or audio" : kinds.size() == 1 ? kinds[0] : kinds[0] + " and " + kinds[1];
    return seconds ? text + ", " + secondsText(*seconds) : text;
}

// The file under the folder, or nothing when it does not stay under it
// (a link that leads out).
std::optional<std::filesystem::path> fileUnder(const std::filesystem::path& folder, const std::string& relative)
{
    // Both paths are made canonical before they are compared, so links are followed first and a
    // link inside the folder shows where it really leads. weakly_canonical accepts a path whose
    // last parts do not exist, so a missing file gets through here and checkFile can report it as
    // missing.
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(folder, error);
    // The second call is skipped after a failure of the first, because a success would clear the
    // error code and hide that failure.
    const auto file = error ? std::filesystem::path() : std::filesystem::weakly_canonical(root / relative, error);
    if (error)
        return std::nullopt;
    const auto inside = file.lexically_relative(root);
    // With the root /run, the file /run/a/b.mp4 gives "a/b.mp4" and is accepted, while
    // /other/c.mp4 gives "../other/c.mp4" and is refused. An empty result means there is no
    // relative path between the two.
    if (inside.empty() || *inside.begin() == "..")
        return std::nullopt;
    return file;
}

} // namespace

ScenarioChecks::ScenarioChecks(sim::CallLog& calls)
    : m_calls(calls)
{
    m_listener = m_calls.addListener([this](const sim::CallRecord& call) { m_callsSeen.add(call); });
    // The empty name observes every name.
    m_subscriptions.observe("", nullptr, [this](const base::Notification& notification) {
        // The description is handed over as a function that refers to the notification by
        // reference, so it may be called only while the notification is being delivered.
        m_notifications.add(notification.name(), [&] { return NotificationTracer::describe(notification); });
    });
}

// The listener holds `this`, so it has to go before the object does. The call log is kept by
// reference and used here once more, so it must outlive this object.
ScenarioChecks::~ScenarioChecks() { m_calls.removeListener(m_listener); }

// Only call checks need this. The player calls it for the checks of the whole scenario before it
// schedules a step, so the record of calls knows what to look for before the first step runs.
void ScenarioChecks::willCheck(const Expectation& expectation)
{
    if (expectation.kind == Expectation::Kind::Call)
        m_callsSeen.watch(expectation.operation, expectation.arguments);
}

// The player calls this just before it raises an event or performs a user action, so what that
// step causes is kept and what an earlier one caused cannot satisfy a later check. Checks do not
// clear the records, so several in a row see the same ones.
void ScenarioChecks::stepTaken()
{
    m_callsSeen.clear();
    m_notifications.clear();
}

// A check leaves the records of calls and notifications as they are, so the player can ask the
// same expectation again while it waits for it to hold.
StepOutcome ScenarioChecks::check(const Expectation& expectation) const
{
    using Kind = Expectation::Kind;
    switch (expectation.kind) {
    case Kind::Notification: return checkNotification(expectation);
    case Kind::Call: return checkCall(expectation);
    case Kind::WindowShown:
    case Kind::WindowClosed: return checkWindow(expectation);
    case Kind::View: return checkView(expectation);
    case Kind::Rows: return checkRows(expectation);
    case Kind::File: return checkFile(expectation);
    case Kind::Pasteboard: return checkPasteboard(expectation);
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
    // The lookup goes by the operation's key, which the scenario reader resolved from the two
    // names; the names themselves serve only the messages here.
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
        // Without a demand about full screen, being on screen is enough. With one, true and false
        // are both demands and are compared with the window's present state.
        if (!expectation.fullScreen)
            return { true, "sees window " + ScreenWindows::describe(*window) + " on screen" };
        const auto state = [](bool fullScreen) { return fullScreen ? std::string("in full screen") : std::string("not in full screen"); };
        if (window->isFullScreen() != *expectation.fullScreen)
            return failedCheck("expected window '" + expectation.window + "' " + state(*expectation.fullScreen) + " but it is "
                               + state(window->isFullScreen()));
        return { true, "sees window " + ScreenWindows::describe(*window) + " " + state(*expectation.fullScreen) };
    }
    // Closed means that no window of this title is found, so a window that was never opened passes
    // as well.
    if (!window)
        return { true, "sees window '" + expectation.window + "' closed" };
    return failedCheck("expected window '" + expectation.window + "' closed but it is on screen");
}

StepOutcome ScenarioChecks::checkView(const Expectation& expectation) const
{
    auto window = ScreenWindows::titled(expectation.window);
    if (!window)
        return failedCheck("expected window '" + expectation.window + "' on screen but saw: " + ScreenWindows::titles());
    // A row narrows the search to the views of that row. The window found above is handed on, so
    // the other method need not look for it again.
    if (expectation.row)
        return checkViewOfRow(expectation, window);
    const std::string what = expectation.view.description() + " in window '" + expectation.window + "'";
    auto view = ui::ViewSearch::find(window, expectation.view);
    if (!view) {
        // What the window shows instead tells why: an error text, another page.
        const std::string shown = ScreenWindows::shownTexts(*window);
        return failedCheck("expected " + what + " but there is none"
                           + (shown.empty() ? std::string() : " (the window shows " + shown + ")"));
    }
    if (!viewIsAsExpected(*view, expectation)) {
        // A control left disabled or a text not shown often has its reason on
        // the window (a service's error line beside a disabled button).
        const std::string shown = ScreenWindows::shownTexts(*window);
        return failedCheck("expected " + what + " " + describeExpectedState(expectation) + " but saw " + describeViewState(*view)
                           + (shown.empty() ? std::string() : " (the window shows " + shown + ")"));
    }
    return { true, "sees " + what + " " + describeExpectedState(expectation) };
}

// The row is found as the choose action finds it; of its views that match,
// a shown one is checked before a hidden one.
StepOutcome ScenarioChecks::checkViewOfRow(const Expectation& expectation, const ui::WindowRef& window) const
{
    const std::string inRow = "row '" + *expectation.row + "' in window '" + expectation.window + "'";
    long row = -1;
    ui::ViewRef shown;
    std::string seen;
    // The row's number comes back through `row` and the rows met on the way through `seen`, which
    // the failure message lists. `shown` is an argument the call asks for; this check does not
    // read it.
    auto table = table_rows::tableWithRow(window, *expectation.row, row, shown, seen);
    if (!table)
        return failedCheck("expected " + inRow + " but there is none (rows: " + (seen.empty() ? std::string("none") : seen) + ")");
    ui::ViewRef found;
    // Walks the view and its subviews depth first; it is a std::function because a lambda cannot
    // call itself by name. The first hidden match is kept only until a shown one replaces it, and
    // after a shown match the remaining calls return at once.
    std::function<void(const ui::ViewRef&)> search = [&](const ui::ViewRef& view) {
        if (!view || (found && !found->isHiddenOrHasHiddenAncestor()))
            return;
        if (ui::ViewSearch::matches(*view, expectation.view) && (!found || !view->isHiddenOrHasHiddenAncestor()))
            found = view;
        for (const auto& subview : view->subviews())
            search(subview);
    };
    // A null row view needs no test here: the search returns on it and `found` stays empty, which
    // is reported as no such view.
    search(table->rowViewAtRow(row, true));
    const std::string what = expectation.view.description() + " of " + inRow;
    if (!found)
        return failedCheck("expected " + what + " but there is none (the row shows '" + table_rows::rowText(*table, row) + "')");
    if (!viewIsAsExpected(*found, expectation))
        return failedCheck("expected " + what + " " + describeExpectedState(expectation) + " but saw " + describeViewState(*found));
    return { true, "sees " + what + " " + describeExpectedState(expectation) };
}

// Some shown table or list of the window has just as many rows, each showing
// its text, in order.
StepOutcome ScenarioChecks::checkRows(const Expectation& expectation) const
{
    auto window = ScreenWindows::titled(expectation.window);
    if (!window)
        return failedCheck("expected window '" + expectation.window + "' on screen but saw: " + ScreenWindows::titles());
    const std::string expected = table_rows::quotedRows(expectation.rows);
    std::string seen;
    // The tables are tried one after another until one matches. The rows of those that do not are
    // gathered in `seen`, so a failure lists them all, separated by "; ".
    for (const auto& table : table_rows::shownTables(window)) {
        std::vector<std::string> lines;
        for (long row = 0; row < table->numberOfRows(); ++row)
            lines.push_back(table_rows::rowText(*table, row));
        // The sizes are compared first because std::equal is given no end for the expected rows
        // and would read past it when the table has more. A row matches when it contains the
        // expected text, so "Room" accepts a row showing "Room 1".
        const bool same = lines.size() == expectation.rows.size()
            && std::equal(lines.begin(), lines.end(), expectation.rows.begin(),
                          [](const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; });
        if (same)
            return { true, "sees a list in window '" + expectation.window + "' showing rows " + expected };
        seen += std::string(seen.empty() ? "" : "; ") + (lines.empty() ? std::string("no rows") : table_rows::quotedRows(lines));
    }
    return failedCheck("expected a table or list in window '" + expectation.window + "' showing rows " + expected + " but saw: "
                       + (seen.empty() ? std::string("no table or list") : seen));
}

StepOutcome ScenarioChecks::checkFile(const Expectation& expectation) const
{
    const auto& kinds = expectation.streams;
    // 0 or 1 and not a count: naming a kind asks for at least one stream of it, so a file with two
    // audio streams satisfies "audio", and naming a kind twice asks for no more.
    const int video = std::find(kinds.begin(), kinds.end(), "video") != kinds.end() ? 1 : 0;
    const int audio = std::find(kinds.begin(), kinds.end(), "audio") != kinds.end() ? 1 : 0;
    std::string what = "file '" + expectation.file + "'";
    if (video || audio)
        what += " with " + describeStreams(video, audio, std::nullopt);
    if (expectation.duration)
        what += " of " + secondsText(*expectation.duration);
    // File checks need a folder set with setRecordingFolder beforehand; without one they fail
    // before any file is looked at.
    if (m_recordingFolder.empty())
        return failedCheck("expected " + what + " but the run has no recording folder");
    // A check without "within" is made once and does not pause for the programs.
    if (expectation.within)
        LaunchedPrograms::waitForAll(kProgramWaitSeconds);
    // The scenario reader has already refused ".." in the text, but only the file system shows
    // where a link leads, so the path is resolved anew at each look.
    const auto path = fileUnder(m_recordingFolder, expectation.file);
    if (!path)
        return failedCheck("expected " + what + " but the path leads out of the run's recording folder");
    std::error_code error;
    // The overload with an error code does not throw; when the file cannot be examined the answer
    // is false and it is reported as not there.
    if (!std::filesystem::is_regular_file(*path, error))
        return failedCheck("expected " + what + " but there is no such file in " + m_recordingFolder.string());
    // The file has to be readable as media even when the expectation names no streams and no
    // duration.
    const auto found = media::probeMedia(*path);
    if (!found)
        return failedCheck("expected " + what + " but libavformat cannot read it");
    const std::string seen = found->formatName + " with " + describeStreams(found->videoStreams, found->audioStreams, found->durationSeconds);
    const bool streamsHeld = found->videoStreams >= video && found->audioStreams >= audio;
    // With 12.0 s expected, 11.5 s and 12.5 s are accepted and 12.6 s is not. Without an expected
    // duration any length will do.
    const bool lengthRight = !expectation.duration || std::abs(found->durationSeconds - *expectation.duration) <= kDurationTolerance;
    if (!streamsHeld || !lengthRight)
        return failedCheck("expected " + what + " but saw " + seen);
    return { true, "sees file '" + expectation.file + "': " + seen };
}

// The pasteboard's text is quoted as far as the transcript's limit for
// values, so a long invitation does not fill the line.
StepOutcome ScenarioChecks::checkPasteboard(const Expectation& expectation)
{
    // Dereferenced without a test: the scenario reader requires a text that is not empty for this
    // kind of check. A caller that builds the expectation itself must set it too.
    const std::string& wanted = *expectation.text;
    const ui::Pasteboard* pasteboard = ui::Pasteboard::generalPasteboard();
    // No pasteboard and a pasteboard without text both end up as an empty optional and get the
    // same message.
    const auto held = pasteboard ? pasteboard->stringForType(ui::kPasteboardTypeString) : std::nullopt;
    const std::string what = "the pasteboard holding text with " + scenario_json::quotedText(wanted);
    if (!held)
        return failedCheck("expected " + what + " but it holds no text");
    // Holding the wanted text somewhere is enough; the pasteboard may have more around it.
    if (held->find(wanted) == std::string::npos)
        return failedCheck("expected " + what + " but it holds " + scenario_json::quotedText(*held));
    return { true, "sees " + what };
}

} // namespace host
