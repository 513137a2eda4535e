/*
 * Turns one JSON object of a scenario into a UserAction or an Expectation. The two functions at
 * the end find the word under "do" or "expect" in a table, set the kind and pass on to a switch
 * that reads the fields belonging to it. Each kind first refuses the keys it does not know, so a
 * misspelt optional key is an error and not silently ignored; "time" is accepted there but not
 * read. A fault throws through fail with `where` in front, so a half-read step is not returned.
 */
#include "ScenarioStepReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <utility>

#include "ScenarioJson.h"
#include "sim/RecordedOperations.h"
#include "ui/KeyNames.h"

namespace host {

using namespace scenario_json;

namespace {

// readModifiers looks the scenario's words up here and lists them by hand in its message, so a new
// word has to be added in both places.
constexpr std::array<std::pair<std::string_view, ui::ModifierFlags>, 4> kModifierWords { {
    { "shift", ui::Modifier::Shift },
    { "control", ui::Modifier::Control },
    { "option", ui::Modifier::Option },
    { "command", ui::Modifier::Command },
} };

ui::ViewQuery readViewQueryFrom(const base::Value* view, const std::string& where)
{
    if (!view || !view->dictionary())
        fail(where + "\"view\" must be an object naming the view by \"identifier\", \"title\", \"class\" and/or \"tag\"");
    const base::Dictionary& fields = *view->dictionary();
    requireKnownKeys(fields, { "identifier", "title", "class", "tag" }, where + "view: ");
    ui::ViewQuery query { optionalText(fields, "identifier", where), optionalText(fields, "title", where),
                          optionalText(fields, "class", where), std::nullopt };
    if (const base::Value* tag = member(fields, "tag")) {
        // A tag that is not a number becomes 0.5, which is not whole, so the one test below
        // refuses both cases.
        const double number = tag->isNumber() ? tag->doubleValue() : 0.5;
        // 7.0 passes and 7.5 does not; negative tags are accepted. The bound of 1e9 keeps the
        // conversion below within even a 32-bit long.
        const bool whole = std::isfinite(number) && std::floor(number) == number && std::abs(number) < 1e9;
        if (!whole)
            fail(where + "\"tag\" must be a whole number");
        query.tag = static_cast<long>(tag->doubleValue());
    }
    // A query without any of the four would single out no view. Members given as null count as
    // left out here too.
    if (!query.identifier && !query.title && !query.className && !query.tag)
        fail(where + "\"view\" names no \"identifier\", \"title\", \"class\" or \"tag\"");
    return query;
}

ui::ViewQuery readViewQuery(const base::Dictionary& json, const std::string& where)
{
    return readViewQueryFrom(member(json, "view"), where);
}

// A text that must be there; empty is allowed only when `mayBeEmpty`.
std::string requiredTextMember(const base::Dictionary& json, std::string_view key, bool mayBeEmpty, const std::string& where)
{
    // A member that is missing and one that is not a text both give null, so one message covers
    // them.
    const std::string* text = textMember(json, key);
    if (!text || (!mayBeEmpty && text->empty()))
        fail(where + "\"" + std::string(key) + "\" must be " + (mayBeEmpty ? "a text" : "a text that is not empty"));
    return *text;
}

void readType(const base::Dictionary& json, UserAction& action, const std::string& where)
{
    requireKnownKeys(json, { "time", "do", "window", "view", "text" }, where);
    action.window = requiredText(json, "window", where);
    action.view = readViewQuery(json, where);
    // Only here may the text be empty: typing nothing is still a text, while an empty row, item or
    // segment would name nothing.
    action.text = requiredTextMember(json, "text", true, where);
}

void readChoose(const base::Dictionary& json, UserAction& action, const std::string& where)
{
    requireKnownKeys(json, { "time", "do", "window", "row", "view" }, where);
    action.window = requiredText(json, "window", where);
    // The row's text goes into the same field as a typed text, a menu item or a toolbar item; the
    // action's kind tells which it is.
    action.text = requiredTextMember(json, "row", false, where);
    // Tells choosing the row itself from acting on a view inside it. action.view is filled only
    // when this is true.
    action.viewInRow = member(json, "view") != nullptr;
    if (action.viewInRow)
        action.view = readViewQuery(json, where);
}

// "item": the title of the menu item chosen in the menu the view opens; or
// "date": { "days": 1, "time": "10:00" }: a day from today (0 to 366) and a
// time of day as hours and minutes.
void readPick(const base::Dictionary& json, UserAction& action, const std::string& where)
{
    requireKnownKeys(json, { "time", "do", "window", "view", "date", "item" }, where);
    action.window = requiredText(json, "window", where);
    action.view = readViewQuery(json, where);
    // The item is looked at first, and a date beside it is refused, so an action carries one of
    // the two. pickItem tells which; for an item the days and minutes are not set here.
    if (member(json, "item")) {
        if (member(json, "date"))
            fail(where + "a pick names a menu \"item\" or a \"date\", not both");
        action.pickItem = true;
        action.text = requiredTextMember(json, "item", false, where);
        return;
    }
    const base::Value* date = member(json, "date");
    if (!date || !date->dictionary())
        fail(where + "a pick names a menu \"item\", or a \"date\": an object with \"days\" from today and a \"time\" such as \"10:00\"");
    requireKnownKeys(*date->dictionary(), { "days", "time" }, where + "date: ");
    const base::Value* days = member(*date->dictionary(), "days");
    // Missing days and days that are not a number become -1 and fail the range test. That test is
    // negated so that a NaN, which compares false with everything, is refused as well.
    const double count = days && days->isNumber() ? days->doubleValue() : -1;
    if (!(count >= 0 && count <= 366 && std::floor(count) == count))
        fail(where + "\"days\" must be a whole number of days from today, 0 to 366");
    const std::string time = requiredText(*date->dictionary(), "time", where);
    int hours = -1;
    int minutes = -1;
    // The length is tested first, so the indexes after it exist: "09:30" has the right shape and
    // "9:30", with four characters, does not. The casts are needed because std::isdigit must not
    // be given a negative value.
    const bool shaped = time.size() == 5 && time[2] == ':' && std::isdigit(static_cast<unsigned char>(time[0]))
                        && std::isdigit(static_cast<unsigned char>(time[1])) && std::isdigit(static_cast<unsigned char>(time[3]))
                        && std::isdigit(static_cast<unsigned char>(time[4]));
    if (shaped) {
        hours = (time[0] - '0') * 10 + (time[1] - '0');
        minutes = (time[3] - '0') * 10 + (time[4] - '0');
    }
    // A text of the right shape can still be no time of day: "24:00" and "10:60" are refused here.
    if (!shaped || hours > 23 || minutes > 59)
        fail(where + "\"time\" must be a time of day as \"HH:MM\" (00:00 to 23:59), not " + quotedText(time));
    action.pickDays = static_cast<int>(count);
    // Minutes since midnight: "10:30" gives 10 * 60 + 30 = 630.
    action.pickMinutes = hours * 60 + minutes;
}

// Seconds a check may wait: more than none, at most an hour.
std::optional<double> readWithin(const base::Dictionary& json, const std::string& where)
{
    const base::Value* within = member(json, "within");
    if (!within)
        return std::nullopt;
    // A value that is not a number becomes -1 and is refused with the others out of range; the
    // negated test catches a NaN too.
    const double seconds = within->isNumber() ? within->doubleValue() : -1;
    if (!(seconds > 0 && seconds <= 3600))
        fail(where + "\"within\" must be a number of seconds above 0 and at most 3600");
    return seconds;
}

std::vector<std::string> readTexts(const base::Dictionary& json, std::string_view key, const std::string& where)
{
    const base::Value* list = member(json, key);
    // A list left out and an empty list both give no texts. Callers that need at least one, such
    // as the menu path and the rows, test for that themselves.
    if (!list)
        return {};
    if (!list->array())
        fail(where + "\"" + std::string(key) + "\" must be a list of texts");
    std::vector<std::string> texts;
    for (const auto& item : *list->array()) {
        // One wrong or empty entry refuses the whole list, so callers may read the first character
        // of a text without a test.
        if (!item.isString() || item.string()->empty())
            fail(where + "\"" + std::string(key) + "\" must be a list of texts");
        texts.push_back(*item.string());
    }
    return texts;
}

void readModifiers(const base::Dictionary& json, UserAction& action, const std::string& where)
{
    for (const auto& word : readTexts(json, "modifiers", where)) {
        auto found = std::find_if(kModifierWords.begin(), kModifierWords.end(),
                                  [&](const auto& entry) { return entry.first == word; });
        if (found == kModifierWords.end())
            fail(where + "unknown modifier " + quotedText(word) + " (known: shift, control, option, command)");
        // The flags add up, and the words build the front of the key's text in the order given:
        // "command" and "shift" give "Command+Shift+", to which readKey adds the key.
        action.modifiers |= found->second;
        action.keyText += std::string(1, char(std::toupper(word[0]))) + word.substr(1) + "+";
    }
}

void readKey(const base::Dictionary& json, UserAction& action, const std::string& where)
{
    requireKnownKeys(json, { "time", "do", "window", "key", "modifiers" }, where);
    action.window = requiredText(json, "window", where);
    const std::string key = requiredText(json, "key", where);
    // A single character is looked up as the character it types, a longer text as the name of a
    // key. requiredText has already refused an empty one, so key[0] is there.
    const auto code = key.size() == 1 ? ui::KeyNames::keyCodeForCharacter(key[0]) : ui::KeyNames::keyCodeNamed(key);
    if (!code)
        fail(where + "unknown key " + quotedText(key) + " (a letter, a digit or Return, Tab, Space, Delete, Escape, Enter, "
                     "ForwardDelete, Left, Right, Down, Up)");
    // Read before the characters are worked out, because Shift decides the case of a letter below.
    readModifiers(json, action, where);
    action.keyCode = *code;
    const bool shifted = action.modifiers & ui::Modifier::Shift;
    // For a letter the case written in the scenario does not count: "A" without Shift types "a",
    // and "a" with Shift types "A". A named key takes its characters from the key table.
    action.characters = key.size() == 1 ? std::string(1, char(shifted ? std::toupper(key[0]) : std::tolower(key[0])))
                                        : ui::KeyNames::charactersOfKey(*code);
    // Comes after the modifiers, so "command" with the key "q" reads "Command+q".
    action.keyText += key;
}

// 1 (a click) unless "count" says 2 or 3.
int readClickCount(const base::Dictionary& json, const std::string& where)
{
    const base::Value* count = member(json, "count");
    if (!count)
        return 1;
    // 2.0 is accepted and 2.5 is not. A NaN is unequal to its own floor and so is refused by the
    // same comparison. The range makes the conversion below exact.
    if (!count->isNumber() || count->doubleValue() != std::floor(count->doubleValue()) || count->doubleValue() < 1
        || count->doubleValue() > 3)
        fail(where + "\"count\" must be 1, 2 or 3 clicks");
    return static_cast<int>(count->doubleValue());
}

// The kind must be set before this is called, as it decides which keys are accepted and which
// fields of the action are filled. The other fields keep their initial values.
void readActionFields(const base::Dictionary& json, UserAction& action, const std::string& where)
{
    using Kind = UserAction::Kind;
    switch (action.kind) {
    case Kind::Click:
        requireKnownKeys(json, { "time", "do", "window", "view", "count", "segment" }, where);
        action.window = requiredText(json, "window", where);
        action.view = readViewQuery(json, where);
        action.clickCount = readClickCount(json, where);
        // Without the key the segment stays unset, which differs from an empty text; an empty one
        // is refused.
        if (member(json, "segment"))
            action.segment = requiredTextMember(json, "segment", false, where);
        break;
    case Kind::Key: readKey(json, action, where); break;
    case Kind::Menu:
        requireKnownKeys(json, { "time", "do", "path" }, where);
        // A path left out gives an empty list, so the test below covers both a missing and an
        // empty path.
        action.menuPath = readTexts(json, "path", where);
        if (action.menuPath.empty())
            fail(where + "has no \"path\" of menu titles");
        break;
    case Kind::Resize:
    case Kind::Move: {
        // Both kinds are a window and two numbers, so one flag picks the keys and the fields they
        // go to. The accepted keys depend on it as well: a move that gives "width" is refused as
        // an unknown key.
        const bool resize = action.kind == Kind::Resize;
        requireKnownKeys(json, { "time", "do", "window", resize ? "width" : "x", resize ? "height" : "y" }, where);
        action.window = requiredText(json, "window", where);
        (resize ? action.width : action.x) = requiredPoints(json, resize ? "width" : "x", where);
        (resize ? action.height : action.y) = requiredPoints(json, resize ? "height" : "y", where);
        // requiredPoints lets zero and negative numbers through, which suit a position but not a
        // size.
        if (resize && (action.width <= 0 || action.height <= 0))
            fail(where + "a window's size must be positive");
        break;
    }
    case Kind::Answer:
        requireKnownKeys(json, { "time", "do", "button" }, where);
        action.button = requiredText(json, "button", where);
        break;
    case Kind::Type: readType(json, action, where); break;
    case Kind::Choose: readChoose(json, action, where); break;
    case Kind::Pick: readPick(json, action, where); break;
    case Kind::Toolbar:
        requireKnownKeys(json, { "time", "do", "window", "item" }, where);
        action.window = requiredText(json, "window", where);
        action.text = requiredTextMember(json, "item", false, where);
        break;
    }
}

std::optional<ui::ControlState> readState(const base::Dictionary& json, const std::string& where)
{
    auto word = optionalText(json, "state", where);
    if (!word)
        return std::nullopt;
    if (*word == "on")
        return ui::ControlState::On;
    if (*word == "off")
        return ui::ControlState::Off;
    if (*word == "mixed")
        return ui::ControlState::Mixed;
    // fail does not return, so no value is needed after it. Left out, the state gives nullopt
    // above and is not compared.
    fail(where + "\"state\" must be \"on\", \"off\" or \"mixed\"");
}

void readCall(const base::Dictionary& json, Expectation& expectation, const std::string& where)
{
    // There is no "within" for a call, nor for a notification or the pasteboard: such a check is
    // made once, at its time.
    requireKnownKeys(json, { "time", "expect", "interface", "operation", "args" }, where);
    expectation.interfaceName = requiredText(json, "interface", where);
    expectation.operationName = requiredText(json, "operation", where);
    expectation.arguments = optionalText(json, "args", where);
    // The names are resolved to the operation's key while reading, so a misspelt operation ends
    // the reading at once and not in the middle of a play. ScenarioChecks looks calls up by this
    // key.
    for (const auto& info : sim::RecordedOperations::all()) {
        if (info.table == expectation.interfaceName && info.name == expectation.operationName) {
            expectation.operation = info.key;
            return;
        }
    }
    fail(where + "the business layer records no operation " + printable(expectation.interfaceName + "::" + expectation.operationName, kQuotedBytes));
}

// A path under the run's recording folder: relative, and no part of it
// leads out (".."), so that a scenario names only what the run wrote.
std::string readFilePath(const base::Dictionary& json, const std::string& where)
{
    const std::string text = requiredText(json, "path", where);
    const std::filesystem::path path(text);
    // Whole parts of the path are compared, so "a/../b.mp4" is refused while a file named
    // "a..b.mp4" is not.
    const bool leaves = std::any_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
    // A zero byte would end the name early where the system takes it as a C string. An empty file
    // name means that the text ends in a slash and names a folder.
    if (path.is_absolute() || leaves || text.find('\0') != std::string::npos || path.filename().empty())
        fail(where + "\"path\" must name a file under the run's recording folder (relative, without \"..\")");
    // "a/./b.mp4" becomes "a/b.mp4". This works on the text alone; where links lead is tested by
    // ScenarioChecks when the file is looked at.
    return path.lexically_normal().string();
}

void readFileCheck(const base::Dictionary& json, Expectation& expectation, const std::string& where)
{
    requireKnownKeys(json, { "time", "expect", "path", "streams", "duration", "within" }, where);
    expectation.file = readFilePath(json, where);
    // May be empty: the check then asks only for a file that can be read as media, and for its
    // duration if one is given.
    expectation.streams = readTexts(json, "streams", where);
    for (const auto& kind : expectation.streams) {
        if (kind != "video" && kind != "audio")
            fail(where + "unknown stream " + quotedText(kind) + " (known: video, audio)");
    }
    if (const base::Value* duration = member(json, "duration")) {
        // As in readWithin, -1 stands for a value that is not a number, and the negated test
        // refuses a NaN as well.
        const double seconds = duration->isNumber() ? duration->doubleValue() : -1;
        if (!(seconds > 0 && seconds <= 86400))
            fail(where + "\"duration\" must be a number of seconds above 0 and at most 86400");
        expectation.duration = seconds;
    }
    expectation.within = readWithin(json, where);
}

// The kind must be set beforehand. Optional members stay unset when left out, and ScenarioChecks
// compares only those that are set, so leaving one out and giving it as false are different
// things.
void readExpectationFields(const base::Dictionary& json, Expectation& expectation, const std::string& where)
{
    using Kind = Expectation::Kind;
    switch (expectation.kind) {
    case Kind::Notification:
        requireKnownKeys(json, { "time", "expect", "name" }, where);
        expectation.notification = requiredText(json, "name", where);
        break;
    case Kind::Call: readCall(json, expectation, where); break;
    case Kind::WindowShown:
        requireKnownKeys(json, { "time", "expect", "window", "fullScreen", "within" }, where);
        expectation.window = requiredText(json, "window", where);
        expectation.fullScreen = optionalFlag(json, "fullScreen", where);
        expectation.within = readWithin(json, where);
        break;
    case Kind::WindowClosed:
        requireKnownKeys(json, { "time", "expect", "window", "within" }, where);
        expectation.window = requiredText(json, "window", where);
        expectation.within = readWithin(json, where);
        break;
    case Kind::View:
        requireKnownKeys(json,
                         { "time", "expect", "window", "row", "view", "title", "text", "state", "enabled", "hidden", "within" },
                         where);
        expectation.within = readWithin(json, where);
        expectation.window = requiredText(json, "window", where);
        // Its presence is what sends the check to the views of one row instead of the whole
        // window.
        if (member(json, "row"))
            expectation.row = requiredTextMember(json, "row", false, where);
        expectation.view = readViewQuery(json, where);
        // This title is what the view found must show, while a title inside "view" is part of how
        // it is searched. A check can so find a button by its identifier and ask for its title.
        expectation.title = optionalText(json, "title", where);
        expectation.text = optionalText(json, "text", where);
        expectation.state = readState(json, where);
        expectation.enabled = optionalFlag(json, "enabled", where);
        expectation.hidden = optionalFlag(json, "hidden", where);
        break;
    case Kind::Rows:
        requireKnownKeys(json, { "time", "expect", "window", "rows", "within" }, where);
        expectation.within = readWithin(json, where);
        expectation.window = requiredText(json, "window", where);
        expectation.rows = readTexts(json, "rows", where);
        // readTexts gives an empty list for a missing key too, so both are refused here and a rows
        // check has at least one text to compare.
        if (expectation.rows.empty())
            fail(where + "\"rows\" must list the text of each row the table or list shows");
        break;
    case Kind::File: readFileCheck(json, expectation, where); break;
    case Kind::Pasteboard:
        requireKnownKeys(json, { "time", "expect", "text" }, where);
        // An empty text would be found in whatever text the pasteboard holds, so it is refused.
        // checkPasteboard relies on the text being set.
        expectation.text = requiredTextMember(json, "text", false, where);
        break;
    }
}

} // namespace

UserAction readUserAction(const base::Dictionary& json, const std::string& where)
{
    // A new action needs an entry here with the array's size raised, its word in the message below
    // and a case in readActionFields.
    static constexpr std::array<std::pair<std::string_view, UserAction::Kind>, 10> kinds { {
        { "click", UserAction::Kind::Click },
        { "key", UserAction::Kind::Key },
        { "menu", UserAction::Kind::Menu },
        { "resize", UserAction::Kind::Resize },
        { "move", UserAction::Kind::Move },
        { "answer", UserAction::Kind::Answer },
        { "type", UserAction::Kind::Type },
        { "choose", UserAction::Kind::Choose },
        { "pick", UserAction::Kind::Pick },
        { "toolbar", UserAction::Kind::Toolbar },
    } };
    const std::string word = requiredText(json, "do", where);
    // The word has to match exactly, with case and spaces counted.
    auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto& entry) { return entry.first == word; });
    if (found == kinds.end())
        fail(where + "unknown action " + quotedText(word) + " (known: click, key, menu, resize, move, answer, type, choose, pick, toolbar)");
    UserAction action;
    // Set first, since readActionFields chooses the accepted keys by it.
    action.kind = found->second;
    readActionFields(json, action, where);
    return action;
}

Expectation readExpectation(const base::Dictionary& json, const std::string& where)
{
    // A new check needs an entry here with the array's size raised, a case in
    // readExpectationFields and one in ScenarioChecks::check.
    static constexpr std::array<std::pair<std::string_view, Expectation::Kind>, 8> kinds { {
        { "notification", Expectation::Kind::Notification },
        { "call", Expectation::Kind::Call },
        { "window shown", Expectation::Kind::WindowShown },
        { "window closed", Expectation::Kind::WindowClosed },
        { "view", Expectation::Kind::View },
        { "rows", Expectation::Kind::Rows },
        { "file", Expectation::Kind::File },
        { "pasteboard", Expectation::Kind::Pasteboard },
    } };
    const std::string word = requiredText(json, "expect", where);
    auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto& entry) { return entry.first == word; });
    if (found == kinds.end())
        fail(where + "unknown check " + quotedText(word) + " (known: notification, call, window shown, window closed, view, rows, file)");
    Expectation expectation;
    // The two window checks share one method in ScenarioChecks, which tells them apart by this
    // kind alone.
    expectation.kind = found->second;
    readExpectationFields(json, expectation, where);
    return expectation;
}

} // namespace host
