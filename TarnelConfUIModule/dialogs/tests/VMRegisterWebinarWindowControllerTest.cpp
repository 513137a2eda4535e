// The registration window: OK needs a name and a valid address, sends both
// as typed; Cancel sends the cancellation; the texts speak of the webinar or
// the meeting.
#include "dialogs/join/VMRegisterWebinarWindowController.h"

#include <gtest/gtest.h>

#include "TNConfUI/CTNConfUI.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/MeetingTest.h"
#include "ui/Window.h"

namespace {

using RegisterQorString = Qor::CStringT<char>;

// Drives the registration window the way a user would, typing into its fields and clicking its
// buttons, and reads the outcome from the window's visibility and the recorded
// ReplyWebinarRegistration calls. SetUp opens a controller once the base fixture is up, and
// TearDown cleans it up before the base goes down. A test that needs another window calls open()
// again, which replaces the controller held by the fixture.
class VMRegisterWebinarWindowControllerTest : public confui::test::MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        open();
    }
    void TearDown() override
    {
        controller->cleanUp();
        controller.reset();
        MeetingTest::TearDown();
    }
    void open()
    {
        controller = VMRegisterWebinarWindowController::create();
        controller->showWindow();
    }
    // Selecting first makes the inserted text replace the old content. The table of cases depends
    // on it, since an empty string has to clear what the case before left behind.
    void type(const ui::TextFieldRef& field, const std::string& text)
    {
        field->selectText();
        field->insertText(text);
    }

    std::shared_ptr<VMRegisterWebinarWindowController> controller;
};

TEST_F(VMRegisterWebinarWindowControllerTest, OkNeedsANameAndAValidAddress)
{
    struct Case {
        const char* name;
        const char* email;
        bool enabled;
    };
    // Three blanks pass as a name and an empty one does not, so the name is not trimmed before the
    // check. The addresses fail in different ways: no dot after the at sign, no at sign, nothing
    // at all.
    const Case cases[] = {
        { "   ", "ann@example.com", true },
        { "Ann", "ann@example", false },
        { "Ann", "ann example.com", false },
        { "", "ann@example.com", false },
        { "Ann", "", false },
    };
    EXPECT_FALSE(controller->okButton()->isEnabled()) << "disabled at every load";
    // The cases share one window, so OK goes from disabled at load to enabled by the first case
    // and back to disabled by the second.
    for (const Case& c : cases) {
        type(controller->nameTextField(), c.name);
        type(controller->emailTextField(), c.email);
        EXPECT_EQ(controller->okButton()->isEnabled(), c.enabled) << "'" << c.name << "' '" << c.email << "'";
    }
}

TEST_F(VMRegisterWebinarWindowControllerTest, OkClosesAndSendsTheFieldsAsTyped)
{
    type(controller->nameTextField(), "  Ann  ");
    type(controller->emailTextField(), "ann@example.com");
    clickView(controller->okButton());
    EXPECT_FALSE(controller->window()->isVisible());
    // The last argument is false for a registration and true for a cancellation.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ReplyWebinarRegistration).arguments,
              std::tuple(RegisterQorString("  Ann  "), RegisterQorString("ann@example.com"), false));
}

TEST_F(VMRegisterWebinarWindowControllerTest, CancelSendsTheCancellationAndNeedsTheInterface)
{
    clickView(controller->cancelButton());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ReplyWebinarRegistration).arguments,
              std::tuple(RegisterQorString(""), RegisterQorString(""), true));
    EXPECT_FALSE(controller->window()->isVisible());

    open();
    auto* sink = get_conf_ui_sink();
    IQorConfMgrAPI* api = sink->GetConfMgrAPI();
    // Kept in api so that it can be put back after the clicks; until then neither button has
    // anything to send to.
    sink->SetConfMgrAPI(nullptr);
    clickView(controller->cancelButton());
    EXPECT_TRUE(controller->window()->isVisible()) << "nothing happens without the interface";
    type(controller->nameTextField(), "Ann");
    type(controller->emailTextField(), "ann@example.com");
    clickView(controller->okButton());
    EXPECT_FALSE(controller->window()->isVisible()) << "OK still closes";
    sink->SetConfMgrAPI(api);
    // The one call is the first window's cancellation; the later Cancel and OK added none.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ReplyWebinarRegistration), 1u);
}

TEST_F(VMRegisterWebinarWindowControllerTest, TextsSpeakOfTheWebinarOrTheMeeting)
{
    struct Case {
        bool webinar;
        const char* message;
        const char* ok;
    };
    for (const Case& c : { Case { true, "Finish registration to join the webinar.", "Join Webinar" },
                           Case { false, "Finish registration to join the meeting.", "Join Meeting" } }) {
        // Set before open(), so that the new controller finds the values as it loads; the one
        // SetUp opened came before them.
        confApp().confContext().flags().webinar = c.webinar;
        confApp().confContext().answers().set(&IQorConfContext::GetMyDisplayName, Qor::CStringT<char>("Ann Lee"));
        controller->cleanUp();
        open();
        EXPECT_EQ(controller->contentTextField()->stringValue(), c.message);
        EXPECT_EQ(controller->okButton()->title(), c.ok);
        EXPECT_EQ(controller->nameTextField()->stringValue(), "Ann Lee");
        EXPECT_EQ(controller->nameLable()->stringValue(), "Your Name:");
        EXPECT_EQ(controller->emailLabel()->stringValue(), "Your Email:");
    }
}

TEST_F(VMRegisterWebinarWindowControllerTest, FieldsStartAfterTheWiderLabel)
{
    const ui::Rect name = controller->nameLable()->frame();
    EXPECT_EQ(name.size.width, controller->emailLabel()->frame().size.width);
    // Both labels have one width, so a single x serves both fields. A label at 15 that is 80 wide
    // gives 15 + 80 + 5 = 100, and content 400 wide then leaves fields of 400 - 100 - 15 = 285.
    const double x = name.origin.x + name.size.width + 5;
    const double contentWidth = controller->window()->contentView()->frame().size.width;
    for (const auto& field : { controller->nameTextField(), controller->emailTextField() }) {
        EXPECT_EQ(field->frame().origin.x, x);
        EXPECT_EQ(field->frame().size.width, contentWidth - x - 15);
        EXPECT_EQ(field->frame().size.height, controller->nameTextField()->frame().size.height);
    }
}

} // namespace
