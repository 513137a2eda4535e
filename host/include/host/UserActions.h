#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/ScenarioStep.h"
#include "ui/Forward.h"

namespace host {

// Takes a scenario's user actions on the application's windows as a person
// would: clicks go to a view's centre (or to the named segment's of a
// segmented control) through the window's hit-testing, keys
// through the application's key handling, menu choices through the main
// menu's validation. An action that cannot be taken (no such window, view or
// menu item; a view that is hidden or covered where the click would land)
// fails with a line naming what it looked for. Typing clicks the field and
// sends its text key by key, replacing what the field held; a password
// field's text is not written out. Choosing a row clicks the text that shows
// in it (or the view of the row named), after scrolling it into view.
// Picking a date chooses it on a date picker as typing or stepping does;
// picking an item clicks the view and chooses the item in the menu that
// opens; a toolbar item is clicked by its label. An armed answer stays until
// the next alert runs or the object goes; the alert it answers is told to
// `report` with its texts and the answer.
class UserActions {
public:
    using Report = std::function<void(const std::string&)>;

    explicit UserActions(Report report = {});
    ~UserActions();
    UserActions(const UserActions&) = delete;
    UserActions& operator=(const UserActions&) = delete;

    StepOutcome perform(const UserAction& action);

private:
    StepOutcome click(const UserAction& action);
    StepOutcome clickSegment(const UserAction& action, const ui::WindowRef& window, const ui::View& view,
                             const std::string& what);
    StepOutcome pressKey(const UserAction& action);
    StepOutcome chooseMenuItem(const UserAction& action);
    StepOutcome resizeOrMove(const UserAction& action);
    StepOutcome armAnswer(const UserAction& action);
    StepOutcome typeText(const UserAction& action);
    StepOutcome chooseRow(const UserAction& action);
    StepOutcome pickDate(const UserAction& action);
    StepOutcome pickMenuItem(const UserAction& action);
    StepOutcome clickToolbarItem(const UserAction& action);

    // The button title the next alert is answered with, shared with the
    // alert script.
    std::shared_ptr<std::optional<std::string>> m_answer;
    bool m_answersAlerts { false };
    Report m_report;
};

} // namespace host
