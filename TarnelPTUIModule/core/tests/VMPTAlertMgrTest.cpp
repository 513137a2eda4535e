// The pre-meeting alerts: one at a time, the certificate questions asked
// once, automatic closes that never reach a later alert, and the answers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/CertificateRecords.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMSecurityMgr.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/AttributedString.h"
#include "ui/Workspace.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

// Checks how VMPTAlertMgr shows, replaces and closes alerts, and how button presses become
// certificate answers. This fixture has an alert manager of its own and a clock that tests move
// with advance(). The answer tests use the module's shared managers instead: the security manager
// holds the waiting certificate event, the alert manager passes the pressed button on, and the
// answer is read from the recorded business calls.
class VMPTAlertMgrTest : public ui::test::UITest {
protected:
    void TearDown() override
    {
        // Open alerts are closed while the user interface they belong to still exists.
        alerts->cleanUp();
        UITest::TearDown();
    }
    std::shared_ptr<VMPTAlertMgr> alerts = VMPTAlertMgr::create();
};

TEST_F(VMPTAlertMgrTest, ACertificateQuestionIsNotAskedTwiceButAnotherKindReplacesIt)
{
    const ui::AttributedString details("issuer: Example CA");
    // Type 3 offers two buttons, with tags 0 and 1, while type 4 below has just tag 0, so it can
    // be dismissed but not accepted.
    alerts->showSecurityAlertWithAttributeInfo(details, 3);
    VPAlert* first = alerts->alert();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->buttonTags(), (std::vector<long> { 0, 1 }));

    // The same question asked again keeps the very same alert object, so a user's open question
    // does not flicker or start over.
    alerts->showSecurityAlertWithAttributeInfo(details, 3);
    EXPECT_EQ(alerts->alert(), first) << "the visible question stays";

    alerts->showSecurityAlertWithAttributeInfo(details, 4);
    ASSERT_NE(alerts->alert(), first);
    EXPECT_EQ(alerts->alert()->alertType(), 4);
    EXPECT_EQ(alerts->alert()->buttonTags(), std::vector<long> { 0 });

    // Closing goes by type: a late close for the replaced type 3 question must not take down the
    // type 4 one.
    alerts->closeAlertWithType(3);
    EXPECT_NE(alerts->alert(), nullptr) << "another type leaves it open";
    alerts->closeAlertWithType(4);
    EXPECT_EQ(alerts->alert(), nullptr);
}

TEST_F(VMPTAlertMgrTest, AutomaticClosesNeverReachALaterAlert)
{
    alerts->showAlertWithInfo("", 5, 0);
    EXPECT_EQ(alerts->alert(), nullptr) << "an empty text shows nothing";

    // A delay of 0 means that the alert stays until something else closes it; a minute is far
    // beyond the 5 s used below.
    alerts->showAlertWithInfo("Saved", 0, 0);
    advance(60);
    EXPECT_NE(alerts->alert(), nullptr) << "no automatic close";

    alerts->showAlertWithInfo("Copied", 5, 0);
    advance(4.9);
    EXPECT_NE(alerts->alert(), nullptr);
    advance(0.2);
    EXPECT_EQ(alerts->alert(), nullptr) << "closed at 5 s";

    // The first alert would close at 5 s, which is 2 s after the second replaces it at 3 s.
    // Waiting 10 s more passes that moment, so a close left over from the first would be noticed.
    alerts->showAlertWithInfo("First", 5, 0);
    advance(3);
    alerts->showAlertWithInfo("Second", 0, 7);
    VPAlert* second = alerts->alert();
    advance(10);
    EXPECT_EQ(alerts->alert(), second) << "the first alert's close was dropped with it";
    EXPECT_EQ(second->alertContent(), "Second");
}

// The module's own alert and security managers: a button of the certificate
// question answers the question waiting, back to the business layer.
class VMPTAlertMgrAnswersTest : public PreMeetingTest { };

TEST_F(VMPTAlertMgrAnswersTest, CertificateAnswersReachTheSecurityManager)
{
    struct Case {
        int type;
        long tag;
        std::optional<bool> trust;
    };
    // Type 3 trusts on tag 1 and refuses on tag 0. Type 4 refuses whatever the tag, as 0 and 7
    // show. An unknown tag, 3 with 2, or another type, 0 with 1, sends no answer.
    const std::vector<Case> cases = {
        { 3, 1, true }, { 3, 0, false }, { 4, 0, false }, { 4, 7, false }, { 0, 1, std::nullopt }, { 3, 2, std::nullopt },
    };
    auto alerts = ptmanagers::alertMgr();
    auto security = ptmanagers::securityMgr();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.tag));
        VelaCertEvent_s event;
        event.pending_requestid_ = Qor::CStringT<char>("request");
        // The event has to be waiting in the security manager before the button is pressed,
        // because the button carries a type and a tag but no request.
        security->showSecurityCertAlertWithEvent(&event);
        // Showing the question may make calls of its own, so the record is emptied to leave just
        // what the button causes.
        layer().calls().clear();
        alerts->buttonDidClickedWithAlertType(c.type, c.tag);
        const auto answers = calls().calls(&ITNPTAppPrimaryAPI::AnswerCertEvent);
        if (!c.trust) {
            EXPECT_TRUE(answers.empty());
            security->onNotTrust(); // the question still waits: ended before the next case
            continue;
        }
        ASSERT_EQ(answers.size(), 1u);
        // The request ID comes back unchanged, which ties the answer to the event that raised the
        // question.
        EXPECT_EQ(answers[0].arg<0>().pending_requestid_.str(), "request");
        EXPECT_EQ(answers[0].arg<1>(), *c.trust);
    }
}

} // namespace
} // namespace ptui::test

namespace ptui::test {
namespace {

// The permission panel keeps the texts of its first showing; its confirm
// button opens the screen-recording settings and closes it.
TEST_F(VMPTAlertMgrTest, TheScreenRecordingPanelIsBuiltOnceAndOpensTheSettings)
{
    std::vector<std::string> opened;
    // The opener notes the target and reports success, so no real settings window opens. It refers
    // to the local list above.
    ui::Workspace::sharedWorkspace()->setOpener([&opened](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    alerts->showPopAlertWithTitle("Title", "Content", "Open", true, nullptr);
    VMAlertPanel* panel = alerts->unableScreenRecordingAlert();
    ASSERT_NE(panel, nullptr);
    // The second call has other texts and another flag, yet the panel, its texts and its two
    // buttons stay those of the first call.
    alerts->showPopAlertWithTitle("Other", "Other content", "Other", false, nullptr);
    EXPECT_EQ(alerts->unableScreenRecordingAlert(), panel);
    EXPECT_EQ(panel->messageText(), "Title");
    EXPECT_EQ(panel->infomationText(), "Content");
    ASSERT_EQ(panel->buttons().size(), 2u);
    EXPECT_EQ(panel->buttons()[0]->title(), "Open");
    EXPECT_TRUE(panel->isVisible());

    clickView(panel->buttons()[0]);
    EXPECT_EQ(opened, std::vector<std::string> { "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture" });
    EXPECT_FALSE(panel->isVisible());
    // The opener belongs to the shared workspace and points to this test's local list, so it must
    // be removed before that list goes away.
    ui::Workspace::sharedWorkspace()->setOpener(nullptr);
}

} // namespace
} // namespace ptui::test
