#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Value.h"
#include "sim/Operation.h"
#include "ui/ControlState.h"
#include "ui/Event.h"
#include "ui/ViewSearch.h"

namespace host {

// Which module's sink a scenario event goes to.
enum class SinkTarget { PreMeeting, InMeeting };

// One sink event to raise: when (seconds after the modules are up), on which
// sink, which event kind (a name of the sink event catalog) and its arguments
// in the order of the kind's parameters.
struct ScenarioEvent {
    double time { 0 };
    SinkTarget target { SinkTarget::PreMeeting };
    std::string kind;
    base::Array arguments;
};

// What a person does at a time of the scenario: clicks a view of a window
// (found by identifier, title and/or class), presses a key with modifiers in
// a window, chooses an item of the main menu by its title path, resizes or
// moves a window, arms the answer (a button's title) of the next alert or
// modal panel, types text into a field (found as a click finds its view) or
// chooses the row of a table or list that shows a text (and, when a view is
// named, clicks that view of the row), picks a day and time on a date picker
// or an item of the menu a view opens (a pop-up button), or clicks an item of
// a window's toolbar by its label. Windows are named by
// their title.
struct UserAction {
    enum class Kind { Click, Key, Menu, Resize, Move, Answer, Type, Choose, Pick, Toolbar };

    double time { 0 };
    Kind kind { Kind::Click };
    std::string window;
    ui::ViewQuery view;
    uint16_t keyCode { 0 };
    std::string characters;
    ui::ModifierFlags modifiers { 0 };
    // The key as the scenario wrote it, modifiers first ("Shift+Command+A").
    std::string keyText;
    std::vector<std::string> menuPath;
    double x { 0 };
    double y { 0 };
    double width { 0 };
    double height { 0 };
    std::string button;
    // Clicks of a click action: 2 is a double click.
    int clickCount { 1 };
    // For a click on a segmented control: the label of the segment clicked.
    std::optional<std::string> segment;
    // What a type action types; the text a choose action looks for in a row;
    // the label of the toolbar item a toolbar action clicks; the title of the
    // menu item a pick action chooses.
    std::string text;
    // For a pick action: the item of the menu the view opens (its title in
    // `text`), or else the day, counted from today, and the time of day in
    // minutes after midnight.
    bool pickItem { false };
    int pickDays { 0 };
    int pickMinutes { 0 };
    // For a choose action: whether `view` names a view of the row to click.
    bool viewInRow { false };
};

// What the scenario expects at a time: a notification or a business call
// since the last step that was not a check, a window on screen or gone, a
// view of a window (or of a row of its tables) in a state, a table or list
// of a window showing just the given rows, a media file under the run's
// recording folder with its streams and length, or the general pasteboard
// holding a text that contains the given one.
struct Expectation {
    enum class Kind { Notification, Call, WindowShown, WindowClosed, View, Rows, File, Pasteboard };

    double time { 0 };
    Kind kind { Kind::Notification };
    std::string notification;
    // The call's operation, resolved from its interface's and operation's names.
    sim::OperationKey operation;
    std::string interfaceName;
    std::string operationName;
    // Text the call's arguments must contain, when given.
    std::optional<std::string> arguments;
    std::string window;
    ui::ViewQuery view;
    std::optional<std::string> title;
    // The text a text field shows (never a password field's); for a
    // pasteboard check, the text its string must contain.
    std::optional<std::string> text;
    std::optional<ui::ControlState> state;
    std::optional<bool> enabled;
    std::optional<bool> hidden;
    // For a view check: the view is one of the row (of a table or list) that
    // shows this text.
    std::optional<std::string> row;
    // For a rows check: a text each row shows, row by row.
    std::vector<std::string> rows;
    // For a window shown: whether it is in full screen, when given.
    std::optional<bool> fullScreen;
    // For a file: its path under the run's recording folder (relative, never
    // leaving it), the kinds of stream it must hold ("video", "audio") and
    // how many seconds it plays, when given.
    std::string file;
    std::vector<std::string> streams;
    std::optional<double> duration;
    // For a window shown or closed, a view and a file: how many seconds the
    // check waits for it; the steps after it wait with it. None checks at once.
    std::optional<double> within;
};

// Where a stage of the scenario begins: its title goes to the transcript, so
// that a reader finds the stages of a long run.
struct StageMark {
    double time { 0 };
    std::string title;
};

using ScenarioStep = std::variant<ScenarioEvent, UserAction, Expectation, StageMark>;

double stepTime(const ScenarioStep& step);

// How a user action or a check went: done or passed, and a line for the
// transcript saying what happened or, failed, what was looked for and what
// was seen instead.
struct StepOutcome {
    bool ok { true };
    std::string text;
};

} // namespace host
