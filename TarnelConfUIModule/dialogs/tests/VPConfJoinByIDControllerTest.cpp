// The join-by-ID window: which IDs it accepts, what Join sends, the history
// drop-down and its rows, and leaving by closing.
#include "dialogs/VPConfJoinByIDController.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "PTSettingsKeys.h"
#include "qorlib/IQorAppContext.h"
#include "qorlib/QorSettings.h"
#include "base/UserAccount.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/MeetingTest.h"
#include "dialogs/join/VPConfJoinBackView.h"
#include "dialogs/join/VPConfJoinByIdMeetingListButton.h"
#include "dialogs/join/VPHistoryMenuItemView.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace {

using JoinByIDQorString = Qor::CStringT<char>;

// Drives the real controller and its window against the simulated meeting. Calls to the conference
// interface are recorded, so the tests check both what the window shows and what it sends.
class VPConfJoinByIDControllerTest : public confui::test::DialogMeetingTest {
protected:
    // The client is an on-premises build (or not), as its settings' raw item says.
    static void setOnPrem(bool onPrem)
    {
        // The setting is stored as the text "true" or "false", not as a number or a flag.
        Qor::GetAppContext()->WriteRawItem(JoinByIDQorString(kIsOnPremVersionKey), JoinByIDQorString(onPrem ? "true" : "false"));
    }

    std::shared_ptr<VPConfJoinByIDController> makeController()
    {
        // Creating the controller does not yet apply the sign-in state to the layout. That happens
        // in updateUI, so a test that needs the original positions calls create by itself.
        auto controller = VPConfJoinByIDController::create();
        controller->updateUI();
        controller->showWindow();
        return controller;
    }
    // Replaces a field's text as the user would: select all, type.
    static void type(const ui::TextFieldRef& field, const std::string& text)
    {
        // Selecting everything first makes the insertion replace the old text instead of adding to
        // it. For an empty text the selection is deleted instead.
        field->selectText();
        if (text.empty())
            field->deleteBackward();
        else
            field->insertText(text);
    }
    // The menu the drop-down opens, with the choice the user makes in it.
    std::vector<std::string> openHistory(VPConfJoinByIDController& controller, ui::MenuChoice choice)
    {
        // The pop-up script stands in for the user: it receives the menu, notes the titles and
        // returns the choice. It refers to local variables here, so it is removed before the
        // function returns.
        std::vector<std::string> titles;
        ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
            for (const auto& item : request.menu.items())
                titles.push_back(item->title());
            return choice;
        });
        controller.onHistoryMeetingListButtonClicked();
        ui::Menu::setPopUpScript(nullptr);
        return titles;
    }
};

TEST_F(VPConfJoinByIDControllerTest, AcceptsNineDigitsOrALinkNameOfFiveToFortyCharacters)
{
    struct Case {
        const char* id;
        bool onPrem;
        bool valid;
    };
    // Text that starts with a digit is judged by its digits: "1-800-ABC-12345" has nine and
    // passes, "12345678" has eight and fails. Other text is judged by its length, which is why "
    // 1234567" passes with its leading space: it is a name of eight characters. The two long rows
    // have 40 and 41 characters, on either side of the upper limit. On premises a single character
    // is enough, but an empty ID still fails.
    const Case cases[] = {
        { "123 456 789", false, true },
        { "12345678", false, false },
        { "1-800-ABC-12345", false, true },
        { "abcd", false, false },
        { "abcde", false, true },
        { "a234567890123456789012345678901234567890", false, true },
        { "a2345678901234567890123456789012345678901", false, false },
        { " 123456789", false, true },
        { " 1234567", false, true },
        { "", false, false },
        { "a", true, true },
        { "", true, false },
    };
    auto controller = makeController();
    // Join needs a name as well as an ID. With the name filled in beforehand, the button's state
    // in the loop depends on the ID alone.
    type(controller->screenName(), "Ann");
    for (const Case& c : cases) {
        // The setting changes while the window is already open, so validation has to read it
        // afresh. It is written before the typing so that the check made for the new text sees it.
        setOnPrem(c.onPrem);
        type(controller->velaID(), c.id);
        EXPECT_EQ(controller->isVelaIDValid(), c.valid) << '"' << c.id << '"';
        EXPECT_EQ(controller->joinButton()->isEnabled(), c.valid) << '"' << c.id << '"';
    }
    // The ID is valid here, so the disabled button can only come from the name, which is nothing
    // but whitespace.
    type(controller->velaID(), "123456789");
    type(controller->screenName(), " \t ");
    EXPECT_FALSE(controller->joinButton()->isEnabled()) << "a name of spaces";
}

TEST_F(VPConfJoinByIDControllerTest, JoinSendsTheIDTheTrimmedNameAndTheRememberRequest)
{
    struct Case {
        const char* typed;
        const char* sent;
        bool onPrem;
    };
    // An ID starting with a digit is sent as its digits only, so separators and letters disappear,
    // on premises too: "9x8x7x6x5x4x3x2x1" becomes "987654321". Text starting with something else
    // goes out unchanged, including the leading space of " 123456789".
    const Case cases[] = {
        { "123 456 789", "123456789", false },
        { "1-800-ABC-12345", "180012345", false },
        { " 123456789", " 123456789", false },
        { "9x8x7x6x5x4x3x2x1", "987654321", true },
        { "my.room", "my.room", false },
    };
    for (const Case& c : cases) {
        // Recorded calls are cleared for each row, so that the last call found below cannot come
        // from an earlier row. Each row also needs a new controller, because a successful Join
        // closes the window.
        calls().clear();
        setOnPrem(c.onPrem);
        auto controller = makeController();
        type(controller->velaID(), c.typed);
        // Whitespace is removed at both ends only. The space inside "Ann Lee" must survive in both
        // the name that is set and the name that is remembered.
        type(controller->screenName(), "  Ann Lee \n");
        controller->notJoinAudioCheckBox()->setState(ui::ControlState::On);
        controller->rememberNameCheckBox()->setState(ui::ControlState::On);
        controller->joinButton()->performClick();
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::JoinMeetingByID).arguments, std::tuple(1, JoinByIDQorString(c.sent), true, false)) << c.typed;
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::SetScreenName).arguments, std::tuple(1, JoinByIDQorString("Ann Lee"))) << c.typed;
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::RememberScreenName).arguments, std::tuple(JoinByIDQorString("Ann Lee"))) << c.typed;
        EXPECT_FALSE(controller->window()->isVisible()) << c.typed;
    }
}

TEST_F(VPConfJoinByIDControllerTest, APresetJoinTextSuppressesTheJoinButTheNameIsStillSent)
{
    // The preset text is put in place before the controller exists. It holds back only the join by
    // ID, so counting calls shows which part of the Join still runs.
    confApp().confContext().setPresetJoinText("vela://join?confno=1");
    auto controller = makeController();
    type(controller->velaID(), "123456789");
    type(controller->screenName(), "Ann");
    controller->notTurnOnVideoCheckBox()->setState(ui::ControlState::On);
    controller->joinButton()->performClick();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::JoinMeetingByID), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetScreenName), 1u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RememberScreenName), 0u) << "the remember box is off";
}

TEST_F(VPConfJoinByIDControllerTest, AJoinWithAnInvalidIDOrWithoutTheInterfaceDoesNothing)
{
    auto controller = makeController();
    type(controller->velaID(), "1234");
    type(controller->screenName(), "Ann");
    // Calls the handler directly, past the disabled button, so the handler has to check the ID
    // itself. The window stays open, and the user can correct the entry.
    controller->onJoinConference();
    EXPECT_TRUE(controller->window()->isVisible());
    // From here the ID is valid and only the conference context is unavailable. The handler must
    // notice this at the time of the join, since the controller was made while the context was
    // still there.
    confApp().setPartAvailable(sim::ConfPart::ConfContext, false);
    type(controller->velaID(), "123456789");
    controller->onJoinConference();
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::JoinMeetingByID), 0u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetScreenName), 0u);
}

TEST_F(VPConfJoinByIDControllerTest, LoadingFillsTheSavedNameTheTextsAndTheDefaults)
{
    // The saved name and the two defaults are set before the window is made, because it reads them
    // while loading.
    confApp().confContext().setMyDisplayName("Saved Name");
    confApp().setNotJoinAudioByDefault(true);
    confApp().setTurnOffVideoByDefault(true);
    auto controller = makeController();
    EXPECT_EQ(controller->screenName()->stringValue(), "Saved Name");
    EXPECT_EQ(controller->window()->title(), "Join a Meeting");
    EXPECT_EQ(controller->velaID()->placeholderString(), "Meeting ID or Personal Link Name");
    EXPECT_EQ(controller->velaID()->accessibilityDescription(), "Please enter the Meeting ID or Personal Link Name here");
    EXPECT_EQ(controller->screenName()->accessibilityDescription(), "Please enter your screen name here");
    EXPECT_EQ(controller->historyMeetingListButton()->accessibilityDescription(), "history meeting menu");
    EXPECT_EQ(controller->nameFormatter()->maxLength(), 64u);
    EXPECT_EQ(controller->velaID()->edge(), 30);
    EXPECT_EQ(controller->screenName()->edge(), 8);
    EXPECT_EQ(controller->notJoinAudioCheckBox()->state(), ui::ControlState::On);
    EXPECT_EQ(controller->notTurnOnVideoCheckBox()->state(), ui::ControlState::On);
    // The video default is asked of the conference interface, so the query itself is checked as
    // well as the box it fills.
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::IsTurnOffVideoByDefault).arguments, std::tuple(1));
    EXPECT_FALSE(controller->rememberNameCheckBox()->isHidden());

    // An empty saved name counts as none. A second controller is made because the name is filled
    // in at loading.
    confApp().confContext().setMyDisplayName("");
    auto second = makeController();
    EXPECT_EQ(second->screenName()->stringValue(), base::UserAccount::userName()) << "the login name without a saved one";
}

TEST_F(VPConfJoinByIDControllerTest, SignedInTheRememberBoxHidesAndTheRowsCloseUp)
{
    confApp().setPTLoginInfo({ "ann@example.com", "", "", 0 }); // signed in to the pre-meeting account
    // Built without the helper, because the origins have to be read before updateUI moves the
    // rows.
    auto controller = VPConfJoinByIDController::create();
    const ui::Point rememberOrigin = controller->rememberNameCheckBox()->frame().origin;
    const ui::Point audioOrigin = controller->notJoinAudioCheckBox()->frame().origin;
    controller->updateUI();
    EXPECT_TRUE(controller->rememberNameCheckBox()->isHidden());
    // Each row moves into the place of the one above it. The audio box takes the hidden box's
    // origin, and the video box takes the audio box's old one with y less by 3: an audio box at y
    // 100 would put the video box at 97.
    EXPECT_EQ(controller->notJoinAudioCheckBox()->frame().origin, rememberOrigin);
    EXPECT_EQ(controller->notTurnOnVideoCheckBox()->frame().origin, ui::Point(audioOrigin.x, audioOrigin.y - 3));

    // The hidden box's state is still read at Join.
    controller->rememberNameCheckBox()->setState(ui::ControlState::On);
    type(controller->velaID(), "123456789");
    type(controller->screenName(), "Ann");
    controller->onJoinConference();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RememberScreenName), 1u);
}

TEST_F(VPConfJoinByIDControllerTest, TheHistoryShowsEachIDOnceWithTheFirstTopic)
{
    // The second "123456789" is dropped although its topic differs, and " my.room" is dropped as
    // the same ID as "my.room" once trimmed. The entry without an ID is skipped. Six entries
    // therefore leave three.
    confApp().setJoinHistory({ { "123456789", "Daily" }, { "123456789", "Other" }, { "1234567890", "" }, { "", "lost" },
                               { "my.room", "" }, { " my.room", "Again" } });
    auto controller = makeController();
    const auto& list = controller->historyMeetingListArray();
    ASSERT_EQ(list.size(), 3u);
    // Digits are grouped as three, three and the rest, so ten digits end in a group of four. A
    // numeric ID without a topic gets "Vela Meeting", while a link name keeps its empty topic.
    EXPECT_EQ(list[0].meetingID, "123-456-789");
    EXPECT_EQ(list[0].meetingTopic, "Daily");
    EXPECT_EQ(list[1].meetingID, "123-456-7890");
    EXPECT_EQ(list[1].meetingTopic, "Vela Meeting");
    EXPECT_EQ(list[2].meetingID, "my.room");
    EXPECT_EQ(list[2].meetingTopic, "");
    EXPECT_FALSE(controller->historyMeetingListButton()->isHidden());

    const auto titles = openHistory(*controller, ui::MenuChoice::none());
    // The extra item with an empty title is the clear entry. It follows the IDs directly, so its
    // index equals the number of history rows.
    EXPECT_EQ(titles, (std::vector<std::string> { "123-456-789", "123-456-7890", "my.room", "" }));
}

TEST_F(VPConfJoinByIDControllerTest, AFailedOrEmptyHistoryHidesTheDropDownAndDownOpensNothing)
{
    for (bool fails : { true, false }) {
        // In the failing round the history does hold an entry, so the hidden button is due to the
        // failed call and not to an empty list. The second round succeeds with nothing in it.
        confApp().setJoinHistory(fails ? sim::SimConfApp::JoinHistory { { "123456789", "x" } } : sim::SimConfApp::JoinHistory {});
        confApp().setJoinHistoryFails(fails);
        auto controller = makeController();
        EXPECT_TRUE(controller->historyMeetingListButton()->isHidden()) << fails;
        bool opened = false;
        ui::Menu::setPopUpScript([&](const ui::PopUpRequest&) {
            opened = true;
            return ui::MenuChoice::none();
        });
        // The command reports that it was handled even though no menu opens, so the field does not
        // go on to act on the key itself.
        EXPECT_TRUE(controller->velaID()->doCommandBySelector("moveDown:")) << "Down is taken by the window";
        EXPECT_FALSE(opened) << fails;
    }
}

TEST_F(VPConfJoinByIDControllerTest, DownOpensTheHistoryBelowTheIDField)
{
    confApp().setJoinHistory({ { "123456789", "Daily" } });
    auto controller = makeController();
    std::vector<const ui::View*> openedFor;
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        openedFor.push_back(request.view);
        // The field is 30 high, so 30 + 10 = 40 is the y in its own coordinates. It is converted
        // to the screen because the menu is positioned there.
        EXPECT_EQ(request.location, controller->velaID()->convertRectToScreen(ui::Rect(0, 40, 0, 0)).origin)
            << "the field's height plus 10, in the field's coordinates";
        return ui::MenuChoice::none();
    });
    EXPECT_TRUE(controller->velaID()->doCommandBySelector("moveDown:"));
    // Down in the name field must add nothing to the list, which therefore ends with the single
    // entry made by the ID field.
    controller->screenName()->doCommandBySelector("moveDown:");
    EXPECT_EQ(openedFor, (std::vector<const ui::View*> { controller->velaID().get() })) << "only the ID field opens it";
}

TEST_F(VPConfJoinByIDControllerTest, ChoosingANineDigitRowFillsTheGroupedIDAndFocusesTheName)
{
    confApp().setJoinHistory({ { "123456789", "Daily" } });
    auto controller = makeController();
    type(controller->screenName(), "Ann");
    // The focus is put on the ID field first, so finding it on the name field afterwards proves
    // that the choice moved it.
    controller->window()->makeFirstResponder(controller->velaID());
    openHistory(*controller, ui::MenuChoice::index(0));
    // The field shows the grouped form taken from the row. The grouping is removed again at Join,
    // so "123-456-789" is sent as "123456789".
    EXPECT_EQ(controller->velaID()->stringValue(), "123-456-789");
    EXPECT_EQ(controller->window()->firstResponder(), controller->screenName());
    EXPECT_TRUE(controller->joinButton()->isEnabled());
    controller->joinButton()->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::JoinMeetingByID).arg<1>(), JoinByIDQorString("123456789"));
}

TEST_F(VPConfJoinByIDControllerTest, ClearHistoryHidesTheDropDownOnlyWhenItSucceeds)
{
    confApp().setJoinHistory({ { "123456789", "Daily" } });
    // The failure is set up first, so the same choice can be made twice on one controller: the
    // failed clear keeps the button, and the later successful one hides it.
    confApp().setClearJoinHistoryFails(true);
    auto controller = makeController();
    // With one history row at index 0, the clear entry is at index 1.
    openHistory(*controller, ui::MenuChoice::index(1));
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::ClearJoinMeetingHistory), 1u);
    EXPECT_FALSE(controller->historyMeetingListButton()->isHidden());
    confApp().setClearJoinHistoryFails(false);
    openHistory(*controller, ui::MenuChoice::index(1));
    EXPECT_TRUE(controller->historyMeetingListButton()->isHidden());
}

TEST_F(VPConfJoinByIDControllerTest, ARowClickedOrSpacedPerformsItsItemAndTheHighlightRedrawsTheRows)
{
    confApp().setJoinHistory({ { "123456789", "Daily" }, { "my.room", "" } });
    auto controller = makeController();
    // The whole scene plays inside the script, because highlighting and the rows' own handling of
    // keys and clicks belong to an open menu.
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        auto second = request.menu.itemAtIndex(1);
        for (const auto& item : request.menu.items())
            item->view()->setNeedsDisplay(false);
        // The redraw marks were cleared just before, so the marks found after this call can only
        // come from the highlight move. Both the row that gains the highlight and the row without
        // it have to be marked.
        request.menu.highlightItem(second);
        // The controller is converted to its delegate base before comparing, as a base class part
        // may lie at another address than the whole object.
        EXPECT_EQ(request.menu.delegate().get(), static_cast<ui::MenuDelegate*>(controller.get()));
        for (const auto& item : request.menu.items())
            EXPECT_TRUE(item->view()->needsDisplay()) << "every row redraws on a highlight move";
        // The text "my.room" is not numeric, so the row must have been built as a room name.
        auto row = std::dynamic_pointer_cast<VPHistoryMenuItemView>(second->view());
        EXPECT_TRUE(row->isRoomName());
        // Space does what choosing the row would do, and does it at once: the ID field is already
        // filled while the menu is still open.
        row->keyDown(*ui::Event::keyEvent(ui::EventType::KeyDown, VPHistoryMenuItemView::kSpaceKeyCode, " "));
        EXPECT_EQ(controller->velaID()->stringValue(), "my.room");
        row->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, ui::Point(5, 5)));
        return ui::MenuChoice::index(0); // dropped: the click cancelled the tracking
    });
    controller->onHistoryMeetingListButtonClicked();
    // Index 0 stands for "123456789". Had the returned choice been carried out after the click,
    // the field would show that ID in its grouped form instead of "my.room".
    EXPECT_EQ(controller->velaID()->stringValue(), "my.room");
}

TEST_F(VPConfJoinByIDControllerTest, ClosingTheWindowLeavesTheMeetingWithoutConfirmation)
{
    auto controller = makeController();
    // Closing hides the window at once, but the leave command is only scheduled. The list is
    // therefore checked before and after the delayed step is run, and must hold exactly one
    // command.
    controller->window()->performClose();
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_TRUE(confCommands().empty()) << "the loader leaves a tenth of a second later";
    runDelayedLeave();
    EXPECT_EQ(confCommands(), (std::vector<int32_t> { 0 }));
}

// ---- The rows and the small views ----

class VPHistoryMenuItemViewTest : public ui::test::UITest {
protected:
    static std::vector<ui::DrawOperation> draw(const std::shared_ptr<VPHistoryMenuItemView>& view)
    {
        // Draws into a fresh context and returns only the operations recorded for the row itself,
        // so earlier drawings do not add to the counts.
        ui::GraphicsContext context;
        view->displayInContext(context);
        return context.operationsOf(view.get());
    }
};

TEST_F(VPHistoryMenuItemViewTest, ANumericRowDrawsTheTopicLeftAndTheIDRightAligned)
{
    auto menu = ui::Menu::create();
    // The row takes its ID from the title of the menu item it is attached to. Only the topic is
    // set on the row, so without the item there would be no ID to draw.
    auto item = menu->addItemWithTitle("123-456-789", [](ui::MenuItem&) { });
    auto row = VPHistoryMenuItemView::create(ui::Rect(0, 0, 360, 24));
    row->setMeetingTopic("Vela Meeting");
    item->setView(row);
    auto ops = draw(row);
    // Two operations mean two texts and no background, as a row that is not highlighted fills
    // nothing.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "Vela Meeting");
    // In a row 360 wide the topic covers 15 to 235 and the ID 250 to 350, which leaves 15 points
    // between them and 10 at the right edge.
    EXPECT_EQ(ops[0].rect, ui::Rect(15, 3, 220, 18));
    EXPECT_EQ(ops[1].text, "123-456-789");
    EXPECT_EQ(ops[1].rect, ui::Rect(250, 3, 100, 18));
    EXPECT_EQ(ops[1].attributes["alignment"].intValue(), static_cast<int>(ui::TextAlignment::Right));
    // A long ID is shortened in the middle, so its beginning and its end both stay readable.
    EXPECT_EQ(ops[1].attributes["lineBreakMode"].intValue(), static_cast<int>(ui::LineBreakMode::ByTruncatingMiddle));

    // As a room name the row draws the item's title alone, with a margin of 15 on both sides: 360
    // - 15 - 15 = 330.
    row->setIsRoomName(true);
    row->setMeetingTopic("");
    ops = draw(row);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].text, "123-456-789");
    EXPECT_EQ(ops[0].rect, ui::Rect(15, 3, 330, 18)) << "a room name fills the row";

    // The row is drawn inside the script because the highlight is set on the open menu. The
    // operations are kept in the outer variable and checked once the menu has closed.
    ui::Menu::setPopUpScript([&](const ui::PopUpRequest& request) {
        request.menu.highlightItem(item);
        ops = draw(row);
        return ui::MenuChoice::none();
    });
    menu->popUpMenuPositioningItem(nullptr, {}, nullptr);
    ASSERT_EQ(ops.size(), 2u);
    // The fill has to come first, since operations are drawn in order and the text would otherwise
    // be covered.
    EXPECT_EQ(ops[0].kind, ui::DrawOperation::Kind::FillRect);
    EXPECT_TRUE(ops[0].color->isEqualToColor(*VPHistoryMenuItemView::highlightColor()));
}

TEST_F(VPHistoryMenuItemViewTest, TheFieldInsetAndTheSmallViewsDraw)
{
    auto field = VPConfTextFieldCell::create(ui::Rect(0, 0, 320, 30));
    field->setEdge(30);
    // The edge is taken off both sides: 320 - 2 * 30 = 260. The text area is 20 high and centred
    // in the 30 points of the field, hence the 5 above it.
    EXPECT_EQ(field->drawingRectForBounds(field->bounds()), ui::Rect(30, 5, 260, 20));

    auto back = VPConfJoinBackView::create(ui::Rect(0, 0, 50, 40));
    ui::GraphicsContext backContext;
    back->displayInContext(backContext);
    auto backOps = backContext.operationsOf(back.get());
    // The background is a single white fill, so a second operation here would be a change in how
    // the view looks.
    ASSERT_EQ(backOps.size(), 1u);
    EXPECT_TRUE(backOps[0].color->isEqualToColor(*ui::Color::whiteColor()));

    auto button = VPConfJoinByIdMeetingListButton::create(ui::Rect(0, 0, 30, 26));
    ui::GraphicsContext buttonContext;
    button->displayInContext(buttonContext);
    auto buttonOps = buttonContext.operationsOf(button.get());
    // The button may draw other things too, so the separator is looked up by its kind and not by
    // its position in the list.
    auto line = std::find_if(buttonOps.begin(), buttonOps.end(), [](const auto& op) { return op.kind == ui::DrawOperation::Kind::StrokePath; });
    ASSERT_NE(line, buttonOps.end());
    // A vertical line along the left edge has bounds of zero width and the full height of 26. Its
    // thickness comes from the line width, which the path's bounds do not include.
    EXPECT_EQ(line->path->bounds(), ui::Rect(0, 0, 0, 26));
    EXPECT_EQ(line->path->lineWidth(), 2);
    // The grey is given as a fraction of 255, about 0.663, and compared with a tolerance because
    // it is a floating-point value.
    EXPECT_NEAR(line->color->redComponent(), 169.0 / 255, 1e-9);
}

} // namespace
