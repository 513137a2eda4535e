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
// moves a window, or arms the answer (a button's title) of the next alert or
// modal panel. Windows are named by their title.
struct UserAction {
    enum class Kind { Click, Key, Menu, Resize, Move, Answer };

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
};

// What the scenario expects at a time: a notification or a business call
// since the last step that was not a check, a window on screen or gone, or a
// view of a window in a state.
struct Expectation {
    enum class Kind { Notification, Call, WindowShown, WindowClosed, View };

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
    std::optional<ui::ControlState> state;
    std::optional<bool> enabled;
    std::optional<bool> hidden;
    // For a window shown: whether it is in full screen, when given.
    std::optional<bool> fullScreen;
};

using ScenarioStep = std::variant<ScenarioEvent, UserAction, Expectation>;

double stepTime(const ScenarioStep& step);

// How a user action or a check went: done or passed, and a line for the
// transcript saying what happened or, failed, what was looked for and what
// was seen instead.
struct StepOutcome {
    bool ok { true };
    std::string text;
};

} // namespace host
