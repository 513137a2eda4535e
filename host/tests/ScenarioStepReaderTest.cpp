/*
 * Checks how the JSON text of a scenario turns into typed steps: user actions, expectations, stage
 * marks and events. The tests put steps into an "events" list, hand the text to
 * ScenarioReader::readText and look either at the steps that come back or at the error. Good steps
 * go through a fixture helper that insists on a single step of the type asked for, while faulty
 * ones sit in a table that pairs them with a piece of the error message. The last test mixes the
 * kinds to check their order and the end time. Steps are read here but not played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/test/PlatformTest.h"
#include "host/Scenario.h"
#include "business/IQorConfMgrAPI.h"

namespace host {
namespace {

class ScenarioStepReaderTest : public base::test::PlatformTest {
protected:
    // The one step of a scenario holding only `step`.
    template <class Step>
    Step readOne(const std::string& step)
    {
        // The step is pasted as it stands between the brackets, so it must be a complete JSON
        // object. Two objects with a comma between them would read as two steps and be turned down
        // by the size check below.
        const auto result = ScenarioReader::readText(R"({ "events": [ )" + step + " ] }");
        // An ASSERT cannot be used here: it leaves the function without a value, and this one
        // returns a Step. The failure is recorded and the next check steers the function to a safe
        // exit.
        EXPECT_TRUE(result.scenario) << result.error;
        // The order of the tests matters. The steps are looked at once the scenario is known to
        // exist, and steps[0] once the size is known to be 1; an unreadable text would otherwise
        // be dereferenced as an empty optional.
        if (!result.scenario || result.scenario->steps.size() != 1 || !std::holds_alternative<Step>(result.scenario->steps[0])) {
            ADD_FAILURE() << "not one step of the kind asked for: " << step;
            // A default Step lets the calling test go on, so its own comparisons may fail too. The
            // first failure reported is the one that tells the cause.
            return Step {};
        }
        return std::get<Step>(result.scenario->steps[0]);
    }
};

// Goes through the actions by their "do" word and checks the fields they fill, both the values
// given and the defaults of keys left out. A few expectations and a stage mark at the end cover
// "within", "text" and "stage".
TEST_F(ScenarioStepReaderTest, ReadsUserActionsWithWhatTheyActOn)
{
    const auto click = readOne<UserAction>(
        R"({ "time": 2, "do": "click", "window": "Vela Meeting", "view": { "title": "Mute", "class": "VMToolbarButton" } })");
    EXPECT_EQ(click.kind, UserAction::Kind::Click);
    EXPECT_DOUBLE_EQ(click.time, 2);
    EXPECT_EQ(click.window, "Vela Meeting");
    // With both a class and a title given, the description joins them, the class first and the
    // title in single quotes.
    EXPECT_EQ(click.view.description(), "VMToolbarButton 'Mute'");
    EXPECT_EQ(readOne<UserAction>(R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 213 } })").view.tag, 213);
    // The first click gave no "count", so 1 is the default. The refusal table below holds the
    // other side: 4, 1.5 and the text "2" are turned down.
    EXPECT_EQ(click.clickCount, 1);
    EXPECT_EQ(readOne<UserAction>(R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "count": 2 })").clickCount, 2);
    EXPECT_EQ(readOne<UserAction>(R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "segment": "Recorded" })").segment,
              "Recorded");

    const auto key = readOne<UserAction>(
        R"({ "time": 0, "do": "key", "window": "W", "key": "a", "modifiers": [ "shift", "command" ] })");
    // Zero is a real key code here, the one "a" maps to, so it must not be taken to mean that no
    // key was found.
    EXPECT_EQ(key.keyCode, 0);
    // Shift is applied to the characters: the step says "a" and the action carries "A". The key
    // text below keeps the letter as it was written, after the names of its modifiers.
    EXPECT_EQ(key.characters, "A");
    EXPECT_EQ(key.modifiers, ui::Modifier::Shift | ui::Modifier::Command);
    EXPECT_EQ(key.keyText, "Shift+Command+a");
    const auto named = readOne<UserAction>(R"({ "time": 0, "do": "key", "window": "W", "key": "Return" })");
    EXPECT_EQ(named.keyCode, ui::KeyCode::Return);
    // A key given by its name also gets characters to send; for Return that is a carriage return
    // and not a newline.
    EXPECT_EQ(named.characters, "\r");

    // No "window" is given: the titles in the path, from the menu down to its item, are enough to
    // say what is meant.
    const auto menu = readOne<UserAction>(R"({ "time": 0, "do": "menu", "path": [ "Meeting", "Gallery View" ] })");
    EXPECT_EQ(menu.menuPath, (std::vector<std::string> { "Meeting", "Gallery View" }));
    const auto resize = readOne<UserAction>(R"({ "time": 0, "do": "resize", "window": "W", "width": 800, "height": 600 })");
    EXPECT_EQ(resize.kind, UserAction::Kind::Resize);
    EXPECT_DOUBLE_EQ(resize.width, 800);
    EXPECT_DOUBLE_EQ(resize.height, 600);
    // A negative coordinate is accepted, since a position may lie left of the origin. A size is
    // stricter: the refusal table has a width of 0 turned down.
    const auto move = readOne<UserAction>(R"({ "time": 0, "do": "move", "window": "W", "x": -10, "y": 20 })");
    EXPECT_DOUBLE_EQ(move.x, -10);
    EXPECT_DOUBLE_EQ(move.y, 20);
    EXPECT_EQ(readOne<UserAction>(R"({ "time": 0, "do": "answer", "button": "Leave" })").button, "Leave");

    // An empty "text" is a value in its own right. Leaving the key out is an error instead, so the
    // reader has to tell the two apart.
    const auto type = readOne<UserAction>(R"({ "time": 0, "do": "type", "window": "W", "view": { "identifier": "email" }, "text": "" })");
    EXPECT_EQ(type.kind, UserAction::Kind::Type);
    EXPECT_EQ(type.view.identifier, "email");
    EXPECT_EQ(type.text, "") << "typing nothing empties the field";
    const auto choose = readOne<UserAction>(R"({ "time": 0, "do": "choose", "window": "W", "row": "Design review" })");
    EXPECT_EQ(choose.kind, UserAction::Kind::Choose);
    // The row's name lands in `text`, the field that typing fills as well, so `kind` must be
    // looked at before `text` is given a meaning.
    EXPECT_EQ(choose.text, "Design review");
    // False means that the row itself is chosen, true that a view inside it was named as well.
    EXPECT_FALSE(choose.viewInRow);
    EXPECT_TRUE(readOne<UserAction>(R"({ "time": 0, "do": "choose", "window": "W", "row": "R", "view": { "title": "Start" } })").viewInRow);
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 0, "expect": "window shown", "window": "W", "within": 2.5 })").within, 2.5);
    // With no "within" the field stays unset and does not become 0. Zero could not stand for "no
    // wait given" in a step either, as the reader refuses it.
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 0, "expect": "window closed", "window": "W" })").within, std::nullopt);
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 0, "expect": "view", "window": "W", "view": { "tag": 1 }, "text": "Hi" })").text, "Hi");
    // The key "stage" alone makes this a stage mark; the step has neither "do" nor "expect".
    EXPECT_EQ(readOne<StageMark>(R"({ "time": 3, "stage": "2. The meeting" })").title, "2. The meeting");
}

// Covers the kinds of check and what they leave unset when a key is missing. A call check goes a
// step further than the others: its two names are looked up and turned into an operation key while
// reading, so a misspelt operation is found before anything is played.
TEST_F(ScenarioStepReaderTest, ReadsChecksAndResolvesACallToTheOperationItNames)
{
    const auto call = readOne<Expectation>(
        R"({ "time": 1, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd", "args": "3," })");
    EXPECT_EQ(call.kind, Expectation::Kind::Call);
    // The expected key is made from the member function itself and not from a string, so renaming
    // HandleUserCmd stops this test from compiling until the names in the step are changed with
    // it.
    EXPECT_EQ(call.operation, sim::operationKey(&IQorConfMgrAPI::HandleUserCmd));
    // The arguments are kept as written, with the comma at the end, and are not split into values.
    EXPECT_EQ(call.arguments, "3,");

    EXPECT_EQ(readOne<Expectation>(R"({ "time": 1, "expect": "notification", "name": "Noti_ConfReady" })").notification,
              "Noti_ConfReady");
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 1, "expect": "window shown", "window": "W" })").kind,
              Expectation::Kind::WindowShown);
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 1, "expect": "window closed", "window": "W" })").kind,
              Expectation::Kind::WindowClosed);
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 1, "expect": "window shown", "window": "W", "fullScreen": true })").fullScreen, true);
    // Unset differs from false: a check that says nothing about full screen can be told from one
    // that asks for a window that is not full screen.
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 1, "expect": "window shown", "window": "W" })").fullScreen, std::nullopt);
    const auto view = readOne<Expectation>(R"({ "time": 1, "expect": "view", "window": "W", "view": { "identifier": "m" },
                                              "title": "Unmute", "state": "on", "enabled": false, "hidden": false })");
    EXPECT_EQ(view.view.identifier, "m");
    EXPECT_EQ(view.title, "Unmute");
    EXPECT_EQ(view.state, ui::ControlState::On);
    EXPECT_EQ(view.enabled, false);
    EXPECT_EQ(view.hidden, false);
    // Unset means that the step named no row. With a row given, as in the next step, the check is
    // about a view of that row.
    EXPECT_EQ(view.row, std::nullopt);
    EXPECT_EQ(readOne<Expectation>(R"({ "time": 1, "expect": "view", "window": "W", "row": "Ada", "view": { "title": "Mute" } })").row,
              "Ada");
    const auto rows = readOne<Expectation>(R"({ "time": 1, "expect": "rows", "window": "W", "rows": [ "Ada", "Bruno" ], "within": 2 })");
    EXPECT_EQ(rows.kind, Expectation::Kind::Rows);
    EXPECT_EQ(rows.rows, (std::vector<std::string> { "Ada", "Bruno" }));
    EXPECT_EQ(rows.within, 2);

    const auto file = readOne<Expectation>(R"({ "time": 1, "expect": "file", "path": "Design review/./meeting.mp4",
                                              "streams": [ "video", "audio" ], "duration": 12, "within": 60 })");
    EXPECT_EQ(file.kind, Expectation::Kind::File);
    // The "." part is dropped on reading, so "Design review/./meeting.mp4" becomes "Design
    // review/meeting.mp4". Paths that climb out with ".." are refused and not tidied, as the next
    // test shows.
    EXPECT_EQ(file.file, "Design review/meeting.mp4");
    EXPECT_EQ(file.streams, (std::vector<std::string> { "video", "audio" }));
    EXPECT_EQ(file.duration, 12);
    EXPECT_EQ(file.within, 60);
    const auto bare = readOne<Expectation>(R"({ "time": 1, "expect": "file", "path": "a.mp4" })");
    // A file check may name a path alone. The missing list reads as empty and the missing duration
    // as unset, and neither is an error.
    EXPECT_TRUE(bare.streams.empty());
    EXPECT_EQ(bare.duration, std::nullopt);
}

// A faulty step must yield no scenario at all, together with an error that names the fault. The
// messages are searched for a piece and not compared whole, so the "event 1" prefix is checked
// just by the two rows that spell it out.
TEST_F(ScenarioStepReaderTest, RefusesAFaultyActionOrCheckNamingTheStepAndTheFault)
{
    struct Case {
        // The JSON object alone; the loop below adds the events list around it.
        const char* step;
        // A piece that must occur somewhere in the reader's error.
        const char* error;
    };
    const Case cases[] = {
        { R"({ "time": 0, "do": "dance" })", "event 1: unknown action \"dance\"" },
        { R"({ "time": 0, "do": 3 })", "event 1: \"do\" must be text" },
        { R"({ "time": 0, "do": "click", "window": "W" })", "\"view\" must be an object" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": {} })", "\"view\" names no \"identifier\", \"title\", \"class\" or \"tag\"" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1.5 } })", "\"tag\" must be a whole number" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "name": "x" } })", "view: unknown key \"name\"" },
        { R"({ "time": 0, "do": "click", "view": { "title": "x" } })", "has no \"window\"" },
        { R"({ "time": 0, "do": "click", "window": "", "view": { "title": "x" } })", "has no \"window\"" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "title": 5 } })", "\"title\" must be text" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "count": 4 })", "\"count\" must be 1, 2 or 3 clicks" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "count": 1.5 })", "\"count\" must be 1, 2 or 3 clicks" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "count": "2" })", "\"count\" must be 1, 2 or 3 clicks" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "segment": "" })", "\"segment\" must be a text that is not empty" },
        { R"({ "time": 0, "do": "click", "window": "W", "view": { "tag": 1 }, "segment": 1 })", "\"segment\" must be a text that is not empty" },
        { R"({ "time": 0, "do": "key", "window": "W", "key": "F13" })", "unknown key \"F13\"" },
        { R"({ "time": 0, "do": "key", "window": "W", "key": "a", "modifiers": [ "hyper" ] })", "unknown modifier \"hyper\"" },
        { R"({ "time": 0, "do": "key", "window": "W", "key": "a", "modifiers": "shift" })", "\"modifiers\" must be a list of texts" },
        { R"({ "time": 0, "do": "menu", "path": [] })", "has no \"path\" of menu titles" },
        { R"({ "time": 0, "do": "menu", "path": [ "Meeting", 2 ] })", "\"path\" must be a list of texts" },
        { R"({ "time": 0, "do": "resize", "window": "W", "width": 0, "height": 10 })", "a window's size must be positive" },
        { R"({ "time": 0, "do": "resize", "window": "W", "width": 1e300, "height": 10 })", "\"width\" must be a number of points" },
        { R"({ "time": 0, "do": "move", "window": "W", "x": 1 })", "has no \"y\"" },
        { R"({ "time": 0, "do": "move", "window": "W", "x": 1, "y": 2, "width": 3 })", "unknown key \"width\"" },
        { R"({ "time": 0, "do": "answer" })", "has no \"button\"" },
        { R"({ "time": 0, "expect": "magic" })", "unknown check \"magic\"" },
        { R"({ "time": 0, "expect": "notification" })", "has no \"name\"" },
        { R"({ "time": 0, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "Explode" })",
          "the business layer records no operation IQorConfMgrAPI::Explode" },
        { R"({ "time": 0, "expect": "call", "interface": "INothing", "operation": "HandleUserCmd" })",
          "records no operation INothing::HandleUserCmd" },
        { R"({ "time": 0, "expect": "view", "window": "W", "view": { "title": "x" }, "state": "half" })",
          "\"state\" must be \"on\", \"off\" or \"mixed\"" },
        { R"({ "time": 0, "expect": "view", "window": "W", "view": { "title": "x" }, "hidden": "no" })",
          "\"hidden\" must be true or false" },
        { R"({ "time": 0, "expect": "window shown", "window": "W", "view": { "title": "x" } })", "unknown key \"view\"" },
        { R"({ "time": 0, "expect": "window shown", "window": "W", "fullScreen": "yes" })", "\"fullScreen\" must be true or false" },
        { R"({ "time": 0, "expect": "window closed", "window": "W", "fullScreen": true })", "unknown key \"fullScreen\"" },
        { R"({ "time": 0, "expect": "window shown", "window": "W", "within": 0 })", "\"within\" must be a number of seconds above 0" },
        { R"({ "time": 0, "expect": "window closed", "window": "W", "within": "5" })", "\"within\" must be a number of seconds" },
        { R"({ "time": 0, "expect": "window shown", "window": "W", "within": 1e9 })", "and at most 3600" },
        { R"({ "time": 0, "do": "type", "window": "W", "view": { "identifier": "f" } })", "\"text\" must be a text" },
        { R"({ "time": 0, "do": "type", "window": "W", "view": { "identifier": "f" }, "text": 7 })", "\"text\" must be a text" },
        { R"({ "time": 0, "do": "type", "window": "W", "text": "x" })", "\"view\" must be an object" },
        { R"({ "time": 0, "do": "choose", "window": "W", "row": "" })", "\"row\" must be a text that is not empty" },
        { R"({ "time": 0, "do": "choose", "window": "W", "row": "R", "view": {} })", "\"view\" names no" },
        { R"({ "time": 0, "do": "choose", "window": "W", "row": "R", "count": 2 })", "unknown key \"count\"" },
        { R"({ "time": 0, "expect": "rows", "window": "W" })", "\"rows\" must list the text of each row" },
        { R"({ "time": 0, "expect": "rows", "window": "W", "rows": [] })", "\"rows\" must list the text of each row" },
        { R"({ "time": 0, "expect": "rows", "window": "W", "rows": "Ada" })", "\"rows\" must be a list of texts" },
        { R"({ "time": 0, "expect": "rows", "window": "W", "rows": [ "Ada", 3 ] })", "\"rows\" must be a list of texts" },
        { R"({ "time": 0, "expect": "rows", "rows": [ "Ada" ] })", "\"window\"" },
        { R"({ "time": 0, "expect": "rows", "window": "W", "rows": [ "Ada" ], "view": { "tag": 1 } })", "unknown key \"view\"" },
        { R"({ "time": 0, "expect": "view", "window": "W", "row": "", "view": { "tag": 1 } })", "\"row\" must be a text that is not empty" },
        { R"({ "time": 0, "expect": "view", "window": "W", "row": 5, "view": { "tag": 1 } })", "\"row\" must be a text" },
        { R"({ "time": 0, "stage": "" })", "\"stage\" must be a title that is not empty" },
        { R"({ "time": 0, "stage": "S", "target": "pt" })", "unknown key \"target\"" },
        { R"({ "time": 0, "expect": "view", "window": "W", "view": { "tag": 1 }, "text": 3 })", "\"text\" must be text" },
        { R"({ "do": "click", "window": "W", "view": { "title": "x" } })", "has no \"time\"" },
        { R"({ "time": 0, "expect": "file" })", "has no \"path\"" },
        { R"({ "time": 0, "expect": "file", "path": "/etc/passwd" })", "must name a file under the run's recording folder" },
        { R"({ "time": 0, "expect": "file", "path": "../other/a.mp4" })", "must name a file under the run's recording folder" },
        { R"({ "time": 0, "expect": "file", "path": "a/../../b.mp4" })", "must name a file under the run's recording folder" },
        { R"({ "time": 0, "expect": "file", "path": "folder/" })", "must name a file under the run's recording folder" },
        { R"({ "time": 0, "expect": "file", "path": "a\u0000b" })", "must name a file under the run's recording folder" },
        { R"({ "time": 0, "expect": "file", "path": "a.mp4", "streams": [ "subtitles" ] })", "unknown stream \"subtitles\"" },
        { R"({ "time": 0, "expect": "file", "path": "a.mp4", "streams": "video" })", "\"streams\" must be a list of texts" },
        { R"({ "time": 0, "expect": "file", "path": "a.mp4", "duration": 0 })", "\"duration\" must be a number of seconds above 0" },
        { R"({ "time": 0, "expect": "file", "path": "a.mp4", "duration": "12" })", "\"duration\" must be a number" },
        { R"({ "time": 0, "expect": "file", "path": "a.mp4", "window": "W" })", "unknown key \"window\"" },
    };
    for (const auto& c : cases) {
        // The first literal is made a std::string because two character pointers cannot be joined
        // with +.
        const auto result = ScenarioReader::readText(std::string(R"({ "events": [ )") + c.step + " ] }");
        // Expectations and not assertions, so a wrong row is reported with its step and the rows
        // after it still run.
        EXPECT_FALSE(result.scenario) << c.step;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << "error: " << result.error << "\nexpected: " << c.error;
    }
}

// Steps are sorted by time, and steps of the same time keep the order in which they were written.
// Here the answer and the notification check share time 1, so the answer stays ahead of the check;
// the event at 2 and the window check at 3 follow, although the window check was written first.
TEST_F(ScenarioStepReaderTest, StepsOfEveryKindAreTakenInTimeOrder)
{
    const auto result = ScenarioReader::readText(R"({ "events": [
        { "time": 3, "expect": "window shown", "window": "W" },
        { "time": 1, "do": "answer", "button": "OK" },
        { "time": 2, "target": "conf", "event": "chatMessage" },
        { "time": 1, "expect": "notification", "name": "N" } ] })");
    // An assertion, since the next line dereferences the scenario.
    ASSERT_TRUE(result.scenario) << result.error;
    const auto& steps = result.scenario->steps;
    // Also an assertion, as the four indexes below would run past a shorter list.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<UserAction>(steps[0]));
    EXPECT_TRUE(std::holds_alternative<Expectation>(steps[1]));
    EXPECT_TRUE(std::holds_alternative<ScenarioEvent>(steps[2]));
    EXPECT_TRUE(std::holds_alternative<Expectation>(steps[3]));
    // The end is counted from the latest time and not from the last step written: that is 3, from
    // the first entry in the text, plus the default tail.
    EXPECT_DOUBLE_EQ(result.scenario->endTime, 3 + ScenarioReader::kDefaultTail);
}

} // namespace
} // namespace host
