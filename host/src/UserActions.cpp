/*
 * Plays the part of a person at the screen: perform() takes one action, hands it to the handler
 * for its kind and returns an outcome whose text tells what was done or why it could not be. A
 * handler that acts on a window first looks it up by title, and one that clicks a view also checks
 * that a click would reach it before sending one. The armed alert answer is kept from one action
 * to the next: armAnswer stores it and installs a script that uses it up, so it must be armed
 * before the action that opens the alert.
 */
#include "host/UserActions.h"

#include <algorithm>
#include <functional>

#include "ScreenWindows.h"
#include "UserActionSupport.h"
#include "ui/Alert.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/SyntheticEvents.h"
#include "ui/TextField.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host {

namespace user_actions {

StepOutcome failedAction(std::string text) { return { false, std::move(text) }; }

std::string inWindow(const std::string& title) { return " in window '" + title + "'"; }

StepOutcome missingWindow(const std::string& title)
{
    return failedAction("no window '" + title + "' on screen (on screen: " + ScreenWindows::titles() + ")");
}

ui::ViewRef findShownFirst(const ui::WindowRef& window, const ui::ViewQuery& query)
{
    // A person acts on the one they see: a shown match before a hidden one,
    // which is found only to say why it cannot be used.
    auto view = ui::ViewSearch::find(window, [&](const ui::View& candidate) {
        return ui::ViewSearch::matches(candidate, query) && !candidate.isHiddenOrHasHiddenAncestor();
    });
    // The second search drops the shown condition, so the result may be hidden; callers pass it to
    // whyUnreachable, which then says so. Null means that nothing matches at all.
    return view ? view : ui::ViewSearch::find(window, query);
}

// The reason is a phrase without a subject, which callers put after "it" or the class name of the
// view.
std::string whyUnreachable(const ui::View& view)
{
    if (view.isHiddenOrHasHiddenAncestor())
        return "is hidden";
    auto window = view.window();
    auto content = window ? window->contentView() : nullptr;
    if (!content)
        return "is in no window";
    // The centre is that of the part that shows: a view 100 high with only 60 to 100 scrolled into
    // sight is tested at 80, not at 50.
    const ui::Rect visible = view.visibleRect();
    if (visible.isEmpty())
        return "shows no part of itself";
    const ui::Point centre = view.convertPointToView({ visible.midX(), visible.midY() }, nullptr);
    // The window hit-tests its content view with the point in its base coordinates.
    auto hit = content->hitTest(centre);
    // The hit may be a view deep inside this one, such as a label in a row, so its ancestors are
    // climbed until this view turns up.
    for (auto ancestor = hit; ancestor; ancestor = ancestor->superview())
        if (ancestor.get() == &view)
            return {};
    return "is covered by " + (hit ? ui::ViewSearch::classNameOf(*hit) : std::string("nothing that takes clicks"));
}

ui::ViewRef shownViewIn(const ui::ViewRef& root, const ui::ViewQuery& query)
{
    ui::ViewRef target;
    // Depth first, a view before its subviews, and the first match ends the search. It is a
    // std::function because the lambda calls itself; a null root gives a null result.
    std::function<void(const ui::ViewRef&)> search = [&](const ui::ViewRef& view) {
        if (target || !view)
            return;
        if (ui::ViewSearch::matches(*view, query) && !view->isHiddenOrHasHiddenAncestor())
            target = view;
        for (const auto& subview : view->subviews())
            search(subview);
    };
    search(root);
    return target;
}

void bringToFront(ui::Window& window)
{
    // A window that is already key is left as it is, so the order of the windows does not change.
    if (!window.isKeyWindow())
        window.makeKeyAndOrderFront();
}

} // namespace user_actions

namespace {

using namespace user_actions;

// "alert "Leave the meeting?" ("You can join again later.") answered "Leave"".
std::string describeAnswer(const ui::Alert& alert, ui::ModalResponse answer)
{
    std::string text = "alert \"" + alert.messageText() + "\"";
    if (!alert.informativeText().empty())
        text += " (\"" + alert.informativeText() + "\")";
    // The first button's code gives index 0, the next code 1. A code below the first wraps to a
    // huge size_t, so it fails the bounds check below and reads "OK", as does an alert that lists
    // no buttons.
    const auto index = static_cast<size_t>(answer - ui::kAlertFirstButtonReturn);
    const auto& buttons = alert.buttons();
    return text + " answered \"" + (index < buttons.size() ? buttons[index]->title() : std::string("OK")) + "\"";
}

// The code of the alert's button with the title; the first button's when none has it.
ui::ModalResponse alertAnswer(ui::Alert& alert, const std::string& title)
{
    const auto& buttons = alert.buttons();
    // With buttons "Leave" and "Cancel", the title "Cancel" gives the first button's code plus 1.
    // Of two equal titles the first wins.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->title() == title)
            return ui::kAlertFirstButtonReturn + static_cast<ui::ModalResponse>(i);
    return ui::kAlertFirstButtonReturn;
}

} // namespace

// The answer lives in a shared pointer so that the alert script can watch it through a weak one
// without holding this object.
UserActions::UserActions(Report report)
    : m_answer(std::make_shared<std::optional<std::string>>())
    , m_report(std::move(report))
{
}

UserActions::~UserActions()
{
    // The script is global to alerts, so it is taken down only if this object has put one up.
    if (m_answersAlerts)
        ui::Alert::setScript({});
}

StepOutcome UserActions::perform(const UserAction& action)
{
    using Kind = UserAction::Kind;
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a handler. Pick splits on whether a menu item or a date is meant.
    switch (action.kind) {
    case Kind::Click: return click(action);
    case Kind::Key: return pressKey(action);
    case Kind::Menu: return chooseMenuItem(action);
    case Kind::Resize:
    case Kind::Move: return resizeOrMove(action);
    case Kind::Answer: return armAnswer(action);
    case Kind::Type: return typeText(action);
    case Kind::Choose: return chooseRow(action);
    case Kind::Pick: return action.pickItem ? pickMenuItem(action) : pickDate(action);
    case Kind::Toolbar: return clickToolbarItem(action);
    }
    return failedAction("unknown action");
}

StepOutcome UserActions::click(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    auto view = findShownFirst(window, action.view);
    const std::string what = action.view.description() + inWindow(action.window);
    if (!view)
        return failedAction("no " + what);
    if (auto why = whyUnreachable(*view); !why.empty())
        return failedAction("cannot click " + what + ": it " + why);
    // Raising the window comes after the checks, so a refused click leaves the window order alone.
    // Other windows do not affect those checks, which hit-test only the window's own content.
    bringToFront(*window);
    if (action.segment)
        return clickSegment(action, window, *view, what);
    // A button found by something other than its title is also named by it.
    std::string titled;
    // The title is read before the click, since the click may change it.
    if (auto title = ui::ViewSearch::titleOf(*view); title && !title->empty() && action.view.title != title)
        titled = " ('" + *title + "')";
    ui::SyntheticEvents::clickView(*view, action.clickCount);
    static constexpr const char* kClicks[] = { "clicks ", "double-clicks ", "triple-clicks " };
    // The clamp keeps the index within the three words: a count of 2 takes index 1, "double-clicks
    // ", and a count of 5 reads as a triple click.
    return { true, std::string("user ") + kClicks[std::clamp(action.clickCount, 1, 3) - 1] + what + titled };
}

StepOutcome UserActions::pressKey(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    // The key goes to the window, not to a chosen view, and success means only that it was sent,
    // not that anything took it.
    ui::SyntheticEvents::pressKey(window, action.keyCode, action.characters, action.modifiers);
    return { true, "user presses " + action.keyText + inWindow(action.window) };
}

StepOutcome UserActions::chooseMenuItem(const UserAction& action)
{
    std::string path;
    // The titles "File" and "Close" read "File > Close".
    for (const auto& title : action.menuPath)
        path += (path.empty() ? "" : " > ") + title;
    auto* application = ui::Application::sharedApplication();
    auto menu = application ? application->mainMenu() : nullptr;
    if (!menu)
        return failedAction("cannot choose " + path + ": the application has no main menu");
    std::string why;
    if (!menu->chooseItemAtPath(action.menuPath, &why))
        return failedAction("cannot choose " + path + ": " + why);
    return { true, "user chooses " + path + " in the menu bar" };
}

StepOutcome UserActions::resizeOrMove(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    if (action.kind == UserAction::Kind::Move) {
        // Only the text drops the fractions, so a move to 10.7 is carried out as given and
        // reported as 10.
        window->moveByUser({ action.x, action.y });
        return { true, "user moves window '" + action.window + "' to " + std::to_string(int(action.x)) + ", "
                           + std::to_string(int(action.y)) };
    }
    window->resizeByUser({ action.width, action.height });
    // The window is described after the resize, so the text comes from the window itself and not
    // from the size asked for.
    return { true, "user resizes window " + ScreenWindows::describe(*window) };
}

// Nothing is clicked here: the answer waits until an alert runs. Arming again before that replaces
// the waiting answer.
StepOutcome UserActions::armAnswer(const UserAction& action)
{
    *m_answer = action.button;
    m_answersAlerts = true;
    // The script answers every alert; once the armed answer is used, the
    // first (default) button answers, as it does for a person pressing Return.
    std::weak_ptr<std::optional<std::string>> armed = m_answer;
    // The script captures a weak pointer and a copy of the report, never this object. When the
    // answer is gone, the lock fails and the title stays empty.
    ui::Alert::setScript([armed, report = m_report](ui::Alert& alert) {
        auto answer = armed.lock();
        // The title is copied out before the reset below, which empties the optional it comes
        // from.
        const std::string title = answer && answer->has_value() ? **answer : std::string();
        if (answer)
            answer->reset();
        // The answer is used up even when this alert has no such button: with "Leave" armed, an
        // alert offering only "OK" takes it and gets its first button, and the next alert no
        // longer sees "Leave".
        const ui::ModalResponse response = alertAnswer(alert, title);
        if (report)
            report(describeAnswer(alert, response));
        return response;
    });
    return { true, "user will answer the next alert with '" + action.button + "'" };
}

} // namespace host
