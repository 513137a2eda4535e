// Typing into a field and choosing a row of a table or list by its text.
#include "host/UserActions.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ScreenWindows.h"
#include "TableRows.h"
#include "UserActionSupport.h"
#include "base/Strings.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/KeyNames.h"
#include "ui/SecureTextField.h"
#include "ui/SyntheticEvents.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/View.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"

namespace host {

namespace {

using namespace user_actions;

// The UTF-8 characters of a text, one key each.
std::vector<std::string> typedKeys(const std::string& text)
{
    std::vector<std::string> keys;
    for (size_t i = 0; i < text.size();) {
        const size_t length = std::max<size_t>(base::decodeUtf8(text, i).size, 1);
        keys.push_back(text.substr(i, length));
        i += length;
    }
    return keys;
}

// A point of the row (in the window's base coordinates) where a click reaches
// the table and not a control of the row: blank space of the row, as a person
// clicks to choose one. Nothing when controls cover the row.
std::optional<ui::Point> blankPointOfRow(const ui::TableView& table, long row)
{
    auto window = table.window();
    auto content = window ? window->contentView() : nullptr;
    if (!content)
        return std::nullopt;
    const ui::Rect rect = table.rectOfRow(row);
    for (double x = rect.minX() + 2; x < rect.maxX(); x += 4) {
        const ui::Point point = table.convertPointToView({ x, rect.midY() }, nullptr);
        auto hit = content->hitTest(point);
        if (hit && (hit.get() == &table || !dynamic_cast<ui::Control*>(hit.get())))
            return point;
    }
    return std::nullopt;
}

} // namespace

StepOutcome UserActions::typeText(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    auto view = findShownFirst(window, action.view);
    const std::string what = action.view.description() + inWindow(action.window);
    auto field = std::dynamic_pointer_cast<ui::TextField>(view);
    auto textView = std::dynamic_pointer_cast<ui::TextView>(view);
    if (!field && !textView)
        return failedAction(view ? "cannot type into " + what + ": it is a " + ui::ViewSearch::classNameOf(*view)
                                       + ", not a text field or text view"
                                 : "no " + what);
    if (field ? !field->isEditable() : !textView->isEditable())
        return failedAction("cannot type into " + what + ": it is not editable");
    if (auto why = whyUnreachable(*view); !why.empty())
        return failedAction("cannot type into " + what + ": it " + why);
    bringToFront(*window);
    ui::SyntheticEvents::clickView(*view);
    if (window->firstResponder().get() != view.get())
        return failedAction("cannot type into " + what + ": a click did not give it the keyboard");
    // What the view held is replaced, as after selecting all of it.
    if (field)
        field->selectText();
    else
        textView->selectAll();
    if (action.text.empty())
        ui::SyntheticEvents::pressKey(window, ui::KeyCode::Delete, "\x7f", 0);
    for (const auto& key : typedKeys(action.text)) {
        const auto code = key.size() == 1 ? ui::KeyNames::keyCodeForCharacter(key[0]) : std::nullopt;
        ui::SyntheticEvents::pressKey(window, code.value_or(0), key, 0);
    }
    const bool secret = dynamic_cast<ui::SecureTextField*>(field.get()) != nullptr;
    const std::string typed = secret ? std::to_string(typedKeys(action.text).size()) + " characters of a password"
                                     : "'" + action.text + "'";
    const std::string held = field ? field->stringValue() : textView->string();
    if (!secret && held != action.text)
        return failedAction("typed '" + action.text + "' into " + what + " but it holds '" + held + "'");
    return { true, "user types " + typed + " into " + what };
}

StepOutcome UserActions::chooseRow(const UserAction& action)
{
    auto window = ScreenWindows::titled(action.window);
    if (!window)
        return missingWindow(action.window);
    long row = -1;
    ui::ViewRef shown;
    std::string seen;
    auto table = table_rows::tableWithRow(window, action.text, row, shown, seen);
    const std::string what = "row '" + action.text + "'" + inWindow(action.window);
    if (!table) {
        std::string items;
        if (auto chosen = chooseGridItem(window, action, items))
            return *chosen;
        return failedAction("no " + what + " (rows: " + (seen.empty() ? std::string("none") : seen) + ")"
                            + (items.empty() ? "" : " (items: " + items + ")"));
    }
    table->scrollRowToVisible(row);
    bringToFront(*window);
    if (!action.viewInRow) {
        const auto point = blankPointOfRow(*table, row);
        if (!point)
            return failedAction("cannot choose " + what + ": controls cover all of it");
        ui::SyntheticEvents::click(window, *point);
        if (!table->isRowSelected(row))
            return failedAction("chose " + what + " but the table did not select it");
        return { true, "user chooses " + what };
    }
    // The pointer comes from outside the window over the row first, as a
    // person's does on the way to its button: a row that shows its buttons
    // only under the pointer shows them.
    const ui::Rect rowRect = table->rectOfRow(row);
    ui::SyntheticEvents::moveMouse(window, { -1, -1 });
    ui::SyntheticEvents::moveMouse(window, blankPointOfRow(*table, row)
                                               .value_or(table->convertPointToView({ rowRect.midX(), rowRect.midY() }, nullptr)));
    auto target = shownViewIn(table->rowViewAtRow(row, true), action.view);
    if (!target)
        return failedAction("no " + action.view.description() + " shown in " + what);
    if (auto why = whyUnreachable(*target); !why.empty())
        return failedAction("cannot choose " + what + ": its " + ui::ViewSearch::classNameOf(*target) + " " + why);
    ui::SyntheticEvents::clickView(*target);
    return { true, "user chooses " + what + " and clicks its " + action.view.description() };
}

} // namespace host
