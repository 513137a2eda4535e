// The pre-meeting alerts: one at a time, the certificate questions asked
// once, automatic closes that never reach a later alert, and the answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/VMPTAlertMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/VPLoader.h"
#include "ui/AttributedString.h"
#include "ui/Workspace.h"
#include "ui/test/UITest.h"

namespace ptui::test {
namespace {

class RecordingSecurity final : public VMSecurityMgr {
public:
    void onTrust() override { answers.push_back("trust"); }
    void onNotTrust() override { answers.push_back("not trust"); }
    std::vector<std::string> answers;
};

class SecurityUIMgr final : public VMPTUIMgr {
public:
    VMSecurityMgr* getSecurityMgr() override { return &security; }
    RecordingSecurity security;
};

class SecurityRoot final : public VPLoader {
public:
    VMPTUIMgr* ptUIMgr() override { return manager.get(); }
    std::shared_ptr<SecurityUIMgr> manager = std::shared_ptr<SecurityUIMgr>(new SecurityUIMgr());
};

class VMPTAlertMgrTest : public ui::test::UITest {
protected:
    void TearDown() override
    {
        alerts->cleanUp();
        VPLoader::setSharedInstance(nullptr);
        UITest::TearDown();
    }
    std::shared_ptr<VMPTAlertMgr> alerts = VMPTAlertMgr::create();
};

TEST_F(VMPTAlertMgrTest, ACertificateQuestionIsNotAskedTwiceButAnotherKindReplacesIt)
{
    const ui::AttributedString details("issuer: Example CA");
    alerts->showSecurityAlertWithAttributeInfo(details, 3);
    VPAlert* first = alerts->alert();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->buttonTags(), (std::vector<long> { 0, 1 }));

    alerts->showSecurityAlertWithAttributeInfo(details, 3);
    EXPECT_EQ(alerts->alert(), first) << "the visible question stays";

    alerts->showSecurityAlertWithAttributeInfo(details, 4);
    ASSERT_NE(alerts->alert(), first);
    EXPECT_EQ(alerts->alert()->alertType(), 4);
    EXPECT_EQ(alerts->alert()->buttonTags(), std::vector<long> { 0 });

    alerts->closeAlertWithType(3);
    EXPECT_NE(alerts->alert(), nullptr) << "another type leaves it open";
    alerts->closeAlertWithType(4);
    EXPECT_EQ(alerts->alert(), nullptr);
}

TEST_F(VMPTAlertMgrTest, AutomaticClosesNeverReachALaterAlert)
{
    alerts->showAlertWithInfo("", 5, 0);
    EXPECT_EQ(alerts->alert(), nullptr) << "an empty text shows nothing";

    alerts->showAlertWithInfo("Saved", 0, 0);
    advance(60);
    EXPECT_NE(alerts->alert(), nullptr) << "no automatic close";

    alerts->showAlertWithInfo("Copied", 5, 0);
    advance(4.9);
    EXPECT_NE(alerts->alert(), nullptr);
    advance(0.2);
    EXPECT_EQ(alerts->alert(), nullptr) << "closed at 5 s";

    alerts->showAlertWithInfo("First", 5, 0);
    advance(3);
    alerts->showAlertWithInfo("Second", 0, 7);
    VPAlert* second = alerts->alert();
    advance(10);
    EXPECT_EQ(alerts->alert(), second) << "the first alert's close was dropped with it";
    EXPECT_EQ(second->alertContent(), "Second");
}

TEST_F(VMPTAlertMgrTest, CertificateAnswersReachTheSecurityManager)
{
    auto root = std::make_shared<SecurityRoot>();
    VPLoader::setSharedInstance(root);
    struct Case {
        int type;
        long tag;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        { 3, 1, { "trust" } }, { 3, 0, { "not trust" } }, { 4, 0, { "not trust" } }, { 4, 7, { "not trust" } },
        { 0, 1, {} },          { 3, 2, {} },
    };
    for (const auto& c : cases) {
        root->manager->security.answers.clear();
        alerts->buttonDidClickedWithAlertType(c.type, c.tag);
        EXPECT_EQ(root->manager->security.answers, c.answers) << c.type << "/" << c.tag;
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
    ui::Workspace::sharedWorkspace()->setOpener([&opened](const ui::OpenRequest& request) {
        opened.push_back(request.target);
        return true;
    });
    alerts->showPopAlertWithTitle("Title", "Content", "Open", true, nullptr);
    VMAlertPanel* panel = alerts->unableScreenRecordingAlert();
    ASSERT_NE(panel, nullptr);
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
    ui::Workspace::sharedWorkspace()->setOpener(nullptr);
}

} // namespace
} // namespace ptui::test
