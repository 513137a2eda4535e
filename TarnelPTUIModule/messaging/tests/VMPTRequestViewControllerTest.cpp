// Contact request rows: what each state shows, the buttons' answers from the
// messenger, the close button under the mouse and the card's drawing.
#include <gtest/gtest.h>

#include "ContactEventsTestSupport.h"
#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "business/IVelaSubscribeRequest.h"
#include "messaging/VMPTRequestViewController.h"
#include "messaging/VMSubscribeRequestAdapter.h"
#include "messaging/requests/VMPTRequestView.h"
#include "sim/SimContactItems.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// The requests window that lists the rows (built by a later issue).
class RecordingRequestsWindow final : public VMPTRequestRowsOwner {
public:
    // Both overrides add to one list, so a test can check their order as well as that they were
    // called.
    void updateUnreadMessageUI() override { calls.push_back("updateUnreadMessageUI"); }
    void reloadViews() override { calls.push_back("reloadViews"); }
    std::vector<std::string> calls;
};

class VMPTRequestViewControllerTest : public ContactEventsTest {
protected:
    // A row for a request of that status and type from ann@x, whose request
    // the messenger holds as pending when `pending` is set.
    std::shared_ptr<VMPTRequestViewController> row(int32_t status, int32_t type, bool pending = true)
    {
        contact("ann@x", "Ann").setAnswer(&IVelaBuddy::GetEmail, QorString("ann@mail"));
        // Without this entry the messenger does not confirm an answer to the request, and the row
        // has to keep its state.
        if (pending) {
            messenger().setPendingRequestsAvailable(true);
            messenger().pendingRequests()->setEntries({ { messenger().GetBuddyByJID("ann@x", true, true), "hi" } });
        }
        auto& request = messenger().addContactRequest("ann@x");
        request.setAnswer(&IVelaSubscribeRequest::GetStatus, status);
        request.setAnswer(&IVelaSubscribeRequest::GetType, type);
        // Closing the row passes this index to DeleteContactRequest.
        request.setAnswer(&IVelaSubscribeRequest::GetIndex, 0);
        auto controller = VMPTRequestViewController::initWithRequestInfo(VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(&request));
        controller->updateView();
        return controller;
    }
    static bool shows(const ui::ButtonRef& button) { return !button->isHidden(); }
    static bool showsBand(VMPTRequestViewController& controller)
    {
        return std::static_pointer_cast<VMPTRequestView>(controller.view())->showBack();
    }
};

TEST_F(VMPTRequestViewControllerTest, EachStateShowsItsLineAndButtons)
{
    struct Case {
        int32_t status, type;
        const char* info;
        bool first, second, band;
        const char* firstTitle;
    };
    // Read with the texts, type 0 is a request received and type 1 one sent; status 0 waits, 1 is
    // accepted and 2 declined. The band goes with the first button in each row, and the second
    // button shows only for a received request still waiting, 0/0.
    const Case cases[] = {
        { 0, 0, "requests to add you as a contact", true, true, true, "Accept" },
        { 0, 1, "contact request sent  - Waiting for approval", false, false, false, "" },
        { 1, 1, "accepted your contact request", true, false, true, "Chat" },
        { 1, 0, "has been added to your contact list", true, false, true, "Chat" },
        { 2, 0, "requests to add you as a contact  - Declined", false, false, false, "" },
        { 2, 1, "contact request sent  - Declined", false, false, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.type));
        auto controller = row(c.status, c.type);
        EXPECT_EQ(controller->info()->stringValue(), c.info);
        EXPECT_EQ(shows(controller->firstButton()), c.first);
        EXPECT_EQ(shows(controller->secondButton()), c.second);
        EXPECT_EQ(showsBand(*controller), c.band);
        if (c.first) {
            EXPECT_EQ(controller->firstButton()->attributedTitle().string(), c.firstTitle);
        }
        EXPECT_EQ(controller->name()->stringValue(), "Ann (ann@mail)");
    }
}

TEST_F(VMPTRequestViewControllerTest, AcceptAndDeclineSitEitherSideOfTheMiddle)
{
    auto controller = row(0, 0);
    // The buttons leave a gap of 32 centred on the view: in one 300 wide the middle is 150, so
    // Accept would end at 134 and Decline begin at 166. Equal minY keeps them on one line.
    const double middle = controller->view()->bounds().width() / 2;
    EXPECT_DOUBLE_EQ(controller->firstButton()->frame().maxX(), middle - 16);
    EXPECT_DOUBLE_EQ(controller->secondButton()->frame().minX(), middle + 16);
    EXPECT_DOUBLE_EQ(controller->secondButton()->frame().minY(), controller->firstButton()->frame().minY());
    EXPECT_EQ(controller->secondButton()->attributedTitle().string(), "Decline");
}

TEST_F(VMPTRequestViewControllerTest, ADeclinedRequestEndsInRed)
{
    auto controller = row(2, 0);
    const ui::AttributedString line = controller->info()->attributedStringValue();
    // Only the last character is looked at, since the colour is expected at the end of the line.
    // Red 230 of 255 is about 0.902, compared with a tolerance because the components are
    // floating-point.
    const ui::TextAttributes tail = line.attributesAtIndex(line.length() - 1);
    ASSERT_NE(tail.foregroundColor, nullptr);
    EXPECT_NEAR(tail.foregroundColor->redComponent(), 230.0 / 255.0, 1e-9);
    EXPECT_NEAR(tail.foregroundColor->greenComponent(), 0, 1e-9);
}

TEST_F(VMPTRequestViewControllerTest, AcceptingWaitsForTheMessenger)
{
    // The click sends the answer even though no pending entry backs it. The messenger does not
    // confirm it, so the row stays at status 0 with its first text.
    auto refused = row(0, 0, false);
    refused->firstButton()->performClick();
    EXPECT_EQ(calls().last(&Messenger::AckBuddySubscribe).arguments, std::tuple(QorString("ann@x"), true));
    EXPECT_EQ(refused->requestInfo()->requestStatus(), 0);
    EXPECT_EQ(refused->info()->stringValue(), "requests to add you as a contact");

    auto accepted = row(0, 0, true);
    accepted->firstButton()->performClick();
    EXPECT_EQ(accepted->requestInfo()->requestStatus(), 1);
    EXPECT_EQ(accepted->firstButton()->attributedTitle().string(), "Chat");
    EXPECT_TRUE(accepted->firstButton()->isEnabled());
    EXPECT_FALSE(shows(accepted->secondButton()));
    EXPECT_EQ(accepted->info()->stringValue(), "has been added to your contact list");

    // The recorder starts after the accepting click, so the single notice belongs to the next
    // click on the same button, which now announces the JID instead of answering the request.
    base::test::NotificationRecorder opened({ VMPTRequestViewController::kFriendDoubleClickNotification });
    accepted->firstButton()->performClick();
    const auto notices = opened.notifications();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ((*notices.front().userInfo())["JID"].stringValue(), "ann@x");
}

TEST_F(VMPTRequestViewControllerTest, DecliningWaitsForTheMessenger)
{
    auto controller = row(0, 0, true);
    controller->secondButton()->performClick();
    EXPECT_EQ(calls().last(&Messenger::AckBuddySubscribe).arguments, std::tuple(QorString("ann@x"), false));
    EXPECT_EQ(controller->requestInfo()->requestStatus(), 2);
    EXPECT_EQ(controller->info()->stringValue(), "requests to add you as a contact  - Declined");
    // This click comes when the request is already at status 2; the count staying at 1 shows that
    // no further answer goes out.
    controller->secondButton()->performClick();
    EXPECT_EQ(calls().calls(&Messenger::AckBuddySubscribe).size(), 1u);
}

TEST_F(VMPTRequestViewControllerTest, TheCloseButtonShowsOnlyUnderTheMouse)
{
    auto controller = row(0, 0);
    auto window = makeWindow(ui::Rect(100, 100, 400, 300));
    // The view has to sit in a shown window before mouse moves can reach it. The point 20, 20 is
    // over the card; 390, 290 is near the far corner of the 400 by 300 window and off the card.
    window->contentView()->addSubview(controller->view());
    window->makeKeyAndOrderFront();
    EXPECT_TRUE(controller->closeButton()->isHidden());
    sendMouse(window, ui::EventType::MouseMoved, { 20, 20 });
    EXPECT_FALSE(controller->closeButton()->isHidden());
    sendMouse(window, ui::EventType::MouseMoved, { 390, 290 });
    EXPECT_TRUE(controller->closeButton()->isHidden());
}

TEST_F(VMPTRequestViewControllerTest, ClosingDeletesTheRequestByIndexThenReloads)
{
    auto owner = std::make_shared<RecordingRequestsWindow>();
    auto controller = row(1, 0);
    controller->setWindowController(owner);
    controller->closeButton()->performClick();
    // The 0 is the index set in row(). The owner is told to update the unread count first and to
    // reload second, and the view has given up its track area by then.
    EXPECT_EQ(calls().last(&Messenger::DeleteContactRequest).arguments, std::tuple(0));
    EXPECT_EQ(owner->calls, (std::vector<std::string> { "updateUnreadMessageUI", "reloadViews" }));
    EXPECT_EQ(std::static_pointer_cast<VMPTRequestView>(controller->view())->trackArea(), nullptr);

    owner->calls.clear();
    // The first click deleted the request, so this deletion is refused and the owner is not
    // called: the window reloads only after a deletion that worked.
    controller->closeButton()->performClick();
    EXPECT_TRUE(owner->calls.empty()) << "the request is gone: the messenger says no";
}

TEST_F(VMPTRequestViewControllerTest, ABuddyWithoutNameOrMailKeepsTheNameField)
{
    // row() is not used, as it would give the contact a mail address and update the view before
    // the marker text is in place.
    contact("bare@x", "");
    auto& request = messenger().addContactRequest("bare@x");
    auto controller = VMPTRequestViewController::initWithRequestInfo(VMSubscribeRequestAdapter::initWithVelaSubscribeRequest(&request));
    controller->name()->setStringValue("as loaded");
    controller->updateView();
    // With neither name nor mail there is nothing to put in the field, so it keeps its text, while
    // the info line is still updated.
    EXPECT_EQ(controller->name()->stringValue(), "as loaded");
    EXPECT_EQ(controller->info()->stringValue(), "requests to add you as a contact");
}

TEST_F(VMPTRequestViewControllerTest, TheCardIsDrawnWithItsBandWhileShown)
{
    auto view = VMPTRequestView::create(ui::Rect(0, 0, 300, 110));
    struct Case {
        bool band;
        size_t fills;
    };
    for (const Case c : { Case { true, 2 }, Case { false, 1 } }) {
        view->setShowBack(c.band);
        ui::GraphicsContext context;
        view->displayInContext(context);
        size_t fills = 0;
        std::vector<ui::DrawOperation> strokes;
        for (const auto& op : view->lastDrawing()) {
            // The conditional covers the whole test, as == binds tighter than || and || tighter
            // than ?:, so a fill of either kind adds 1 and other operations add 0.
            fills += op.kind == ui::DrawOperation::Kind::FillRect || op.kind == ui::DrawOperation::Kind::FillPath ? 1 : 0;
            if (op.kind == ui::DrawOperation::Kind::StrokePath)
                strokes.push_back(op);
        }
        EXPECT_EQ(fills, c.fills);
        ASSERT_EQ(strokes.size(), 1u);
        ASSERT_NE(strokes[0].path, nullptr);
        // The outline runs from 1.5 to 299.5 across and from 10.5 to 100.5 in height, inside the
        // 300 by 110 view. It is the same in both cases; only the band's fill comes and goes, 2
        // fills against 1.
        EXPECT_EQ(strokes[0].path->bounds(), ui::Rect(1.5, 10.5, 298, 90));
    }
}

} // namespace
} // namespace ptui::test
