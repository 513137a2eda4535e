// With no one there to answer, the windows that ask questions describe
// themselves on standard error and take the button they name for that.

#include "base/test/ScopedEnvironment.h"
#include "ui/Alert.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/SavePanel.h"
#include "ui/TextField.h"
#include "ui/UserPresence.h"

namespace ui {
namespace {

class UnattendedAnswerTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // Set before any window asks something, and the capture starts here too, so each test sees
        // all that is written from its first line on.
        UserPresence::setInteractive(false);
        ::testing::internal::CaptureStderr();
    }
    void TearDown() override
    {
        // Ends a capture that the test did not collect. Googletest allows one capture of standard
        // error at a time, so one left open would clash with that of the next test.
        takeStderr();
        UITest::TearDown();
    }
    // What was written to standard error since the last call.
    std::string takeStderr()
    {
        // A capture can be fetched once, and it is not started again here. The first call in a
        // test returns the text; later ones, such as that in TearDown, return an empty string.
        if (!m_capturing)
            return {};
        m_capturing = false;
        std::string text = ::testing::internal::GetCapturedStderr();
        return text;
    }

    static AlertRef makeAlert()
    {
        auto alert = Alert::create();
        alert->setMessageText("Transcoding stopped because the file is damaged.");
        alert->setInformativeText("Nothing was converted.");
        // The button added first is the default and answers with kAlertFirstButtonReturn; the
        // second is there so that a wrong choice would show.
        alert->addButtonWithTitle("OK");
        alert->addButtonWithTitle("Cancel");
        return alert;
    }
    std::vector<ModalResponse> completions;
    // The callback writes into the fixture, so a test can check both that it ran and how often.
    Alert::Completion record() { return [this](ModalResponse r) { completions.push_back(r); }; }

private:
    bool m_capturing { true };
};

TEST_F(UnattendedAnswerTest, AnAlertSaysWhatItAsksAndTakesItsDefaultButton)
{
    // This returns although nobody clicks; if the alert were not answered, the modal loop would
    // wait here.
    EXPECT_EQ(makeAlert()->runModal(), kAlertFirstButtonReturn);
    std::string said = takeStderr();
    EXPECT_NE(said.find("Transcoding stopped because the file is damaged.\n"), std::string::npos) << said;
    EXPECT_NE(said.find("Nothing was converted.\n"), std::string::npos) << said;
    EXPECT_NE(said.find("buttons: \"OK\" (default), \"Cancel\""), std::string::npos) << said;
    EXPECT_NE(said.find("it takes \"OK\""), std::string::npos) << said;
    // Compares positions in the text, so that the message must come before the informative text.
    EXPECT_LT(said.find("damaged"), said.find("Nothing was converted")) << "read from the top down";
    EXPECT_FALSE(app().modalWindow());
}

TEST_F(UnattendedAnswerTest, AnAlertSheetEndsWithItsDefaultButtonWhenTheLoopWaits)
{
    auto window = makeWindow();
    window->setTitle("Converter");
    window->orderFront();
    auto alert = makeAlert();
    alert->beginSheetModalForWindow(window, record());
    EXPECT_TRUE(completions.empty()) << "nothing is answered before the run loop waits";
    // Lets the run loop reach the point where it would wait, which is when the sheet gets its
    // answer.
    advance(0);
    EXPECT_EQ(completions, std::vector<ModalResponse> { kAlertFirstButtonReturn });
    EXPECT_FALSE(window->attachedSheet());
    EXPECT_NE(takeStderr().find("it takes \"OK\""), std::string::npos);
}

TEST_F(UnattendedAnswerTest, ASavePanelIsCancelledAndSavesNothing)
{
    auto panel = SavePanel::savePanel();
    panel->setTitle("Save the recording");
    // Name and directory are filled in, so the panel could save; it is cancelled all the same and
    // has no URL.
    panel->setNameFieldStringValue("meeting.mp4");
    panel->setDirectoryURL(tempDir());
    EXPECT_EQ(panel->runModal(), ModalResponseCode::Cancel);
    EXPECT_FALSE(panel->URL());
    std::string said = takeStderr();
    EXPECT_NE(said.find("the window \"Save the recording\" asks"), std::string::npos) << said;
    EXPECT_NE(said.find("it takes \"Cancel\""), std::string::npos) << said;
}

TEST_F(UnattendedAnswerTest, AModalPanelOfItsOwnPressesItsDefaultButton)
{
    auto panel = Panel::create(Rect(0, 0, 300, 120), WindowStyle::Titled);
    panel->setTitle("Update");
    auto label = TextField::labelWithString("A new version is ready.");
    label->setFrame(Rect(20, 70, 260, 20));
    panel->contentView()->addSubview(label);
    int pressed = 0;
    // The two buttons stop the modal loop with different codes, so the value returned tells which
    // was pressed.
    auto later = Button::buttonWithTitle("Later", [&](Control&) { app().stopModalWithCode(5); });
    auto install = Button::buttonWithTitle("Install", [&](Control&) {
        ++pressed;
        app().stopModalWithCode(7);
    });
    // Return as key equivalent makes this the default button. It is added after "Later", so the
    // choice does not follow the order of the buttons.
    install->setKeyEquivalent("\r");
    later->setFrame(Rect(20, 20, 100, 32));
    install->setFrame(Rect(180, 20, 100, 32));
    panel->contentView()->addSubview(later);
    panel->contentView()->addSubview(install);
    EXPECT_EQ(app().runModalForWindow(panel), 7);
    EXPECT_EQ(pressed, 1);
    std::string said = takeStderr();
    EXPECT_NE(said.find("A new version is ready."), std::string::npos) << said;
    EXPECT_NE(said.find("\"Later\", \"Install\" (default)"), std::string::npos) << said;
}

TEST_F(UnattendedAnswerTest, ASheetWithoutADefaultButtonIsLeftToEndByItself)
{
    auto window = makeWindow();
    window->orderFront();
    auto sheet = Panel::create(Rect(0, 0, 300, 120), WindowStyle::Titled);
    sheet->setTitle("Downloading");
    int cancelled = 0;
    // This button has no key equivalent and so is not a default; its title alone must not get it
    // pressed.
    sheet->contentView()->addSubview(Button::buttonWithTitle("Cancel", [&](Control&) { ++cancelled; }));
    window->beginSheet(sheet);
    advance(0);
    EXPECT_EQ(window->attachedSheet(), sheet) << "a progress sheet is not cancelled for anyone";
    EXPECT_EQ(cancelled, 0);
    // The sheet is still described, with a note that it is left open.
    std::string said = takeStderr();
    EXPECT_NE(said.find("the window \"Downloading\" asks"), std::string::npos) << said;
    EXPECT_NE(said.find("it has no button to take and is left open"), std::string::npos) << said;
}

TEST_F(UnattendedAnswerTest, TestScriptsStillAnswerFirst)
{
    // The script picks the second button, which the unattended answer would not, so the result
    // shows which of them decided. It holds for the modal alert and for the sheet.
    Alert::setScript([](Alert&) { return kAlertSecondButtonReturn; });
    EXPECT_EQ(makeAlert()->runModal(), kAlertSecondButtonReturn);
    auto window = makeWindow();
    window->orderFront();
    makeAlert()->beginSheetModalForWindow(window, record());
    advance(0);
    EXPECT_EQ(completions, std::vector<ModalResponse> { kAlertSecondButtonReturn });
    // An alert answered by the script does not describe itself.
    EXPECT_EQ(takeStderr(), "");
}

TEST_F(UnattendedAnswerTest, SomeoneIsThereOnlyWhenSaidSo)
{
    struct Case {
        std::optional<std::string> variable;
        bool interactive;
    };
    // Of these values only "1" means someone is there: an unset variable, "0" and "yes" do not.
    for (const auto& c : { Case { std::nullopt, false }, Case { "1", true }, Case { "0", false }, Case { "yes", false } }) {
        SCOPED_TRACE(c.variable.value_or("unset"));
        base::test::ScopedEnvironment variable(UserPresence::kInteractiveVariable, c.variable);
        // A display is set in all cases, and three of them still expect false, so having one does
        // not count as presence.
        base::test::ScopedEnvironment display("DISPLAY", ":0");
        // Clears the setting made in SetUp, which would otherwise win over the variable.
        UserPresence::setInteractive(std::nullopt);
        EXPECT_EQ(UserPresence::isInteractive(), c.interactive);
        // Sets the opposite of what the variable says, so the check fails if the variable were
        // still consulted first.
        UserPresence::setInteractive(!c.interactive);
        EXPECT_EQ(UserPresence::isInteractive(), !c.interactive) << "the process's own setting wins";
    }
}

TEST_F(UnattendedAnswerTest, WithSomeoneThereNothingIsAnsweredForThem)
{
    // Overrides the setting from SetUp before any window is shown.
    UserPresence::setInteractive(true);
    auto window = makeWindow();
    window->orderFront();
    // The test keeps no reference to the alert, yet the sheet must still be attached after the
    // loop has run.
    makeAlert()->beginSheetModalForWindow(window, record());
    advance(0);
    EXPECT_TRUE(completions.empty());
    EXPECT_TRUE(window->attachedSheet());
    EXPECT_EQ(takeStderr(), "");
}

// A plain window that waits for a click (a chooser shown after some work) is
// answered like an alert when it is still up once the loop waits; one closed
// before then, or one with someone there, is left alone.
TEST_F(UnattendedAnswerTest, APlainWindowThatAsksTakesItsDefaultButtonWhenStillShown)
{
    struct Case {
        const char* what;
        bool interactive;
        bool closedFirst;
        int clicks;
    };
    // The answer needs both nobody there and a window still on screen: the first case has both and
    // gets one click, the others lack one condition and get none.
    for (const auto& c : { Case { "unattended", false, false, 1 }, Case { "closed before", false, true, 0 },
                           Case { "someone there", true, false, 0 } }) {
        SCOPED_TRACE(c.what);
        UserPresence::setInteractive(c.interactive);
        auto window = makeWindow();
        window->setTitle("Save");
        int clicks = 0;
        auto save = Button::buttonWithTitle("Save", [&](Control&) { ++clicks; });
        save->setKeyEquivalent("\r");
        save->setFrame(Rect(10, 10, 80, 28));
        window->contentView()->addSubview(save);
        window->orderFront();
        // Asks for an answer while the window is shown, but nothing is clicked yet; that leaves
        // room for the window to be closed in the next step.
        UserPresence::answerWhenUnattended(window);
        if (c.closedFirst)
            window->orderOut();
        advance(0);
        EXPECT_EQ(clicks, c.clicks);
    }
    // Taken after the loop, since a capture can be fetched once; the text therefore covers all
    // three cases together.
    std::string said = takeStderr();
    EXPECT_NE(said.find("the window \"Save\" asks:"), std::string::npos) << said;
    EXPECT_NE(said.find("it takes \"Save\""), std::string::npos) << said;
}

} // namespace
} // namespace ui
