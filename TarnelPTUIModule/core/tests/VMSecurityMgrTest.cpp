// Certificate questions: each request gets its own question and exactly one
// answer, in the order the requests came, whatever else is on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/CertificateRecords.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTUIMgr.h"
#include "core/VMSecurityMgr.h"
#include "core/VPLoader.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// Drives certificate requests from arrival to answer. A record built from a short name goes to the
// security manager, the question it raises is found through the alert manager, and a button is
// clicked by its tag. The resulting AnswerCertEvent calls are then read back as text such as "A
// trust trust". The manager keeps one current event and counts the ones waiting behind it, so a
// test with several requests has to click once for each, in order, and looks the question up
// afresh every time.
VelaCertEvent_s certEventFor(const std::string& request)
{
    VelaCertEvent_s event;
    using Text = Qor::CStringT<char>;
    event.cert_item_.issuer_ = Text("Issuer of " + request);
    event.cert_item_.host_name_ = Text(request + ".example.com");
    event.pending_requestid_ = Text(request);
    event.request_url_ = Text("https://" + request + ".example.com/");
    return event;
}

class VMSecurityMgrTest : public PreMeetingTest {
protected:
    VMSecurityMgr& security() { return *ptmanagers::securityMgr(); }
    // Gives whatever alert the alert manager holds now, which need not be a certificate question,
    // and null when there is none. Don't keep the pointer across a click, since answering can put
    // the next question in its place.
    VPAlert* question() { return ptmanagers::alertMgr()->alert(); }
    // Clicks the question's button of that tag.
    void answerWith(long tag)
    {
        VPAlert* alert = question();
        // This assertion and FAIL below need a function returning void. They leave only this
        // helper, so the calling test carries on and its later checks still run.
        ASSERT_NE(alert, nullptr);
        // Tags and buttons are matched by position: the tag at index i belongs to the button at
        // index i.
        const std::vector<long> tags = alert->buttonTags();
        for (size_t i = 0; i < tags.size(); ++i)
            if (tags[i] == tag)
                return clickView(alert->buttons()[i]);
        FAIL() << "no button with tag " << tag;
    }
    // The requests answered so far with their two flags, in order.
    std::vector<std::string> answers()
    {
        // Rebuilt from the call log on each use, so it covers everything sent since the log was
        // last cleared. Both flags are written out, which shows up a call where they differ.
        std::vector<std::string> result;
        for (const auto& call : calls().calls(&ITNPTAppPrimaryAPI::AnswerCertEvent))
            result.push_back(call.arg<0>().pending_requestid_.str() + (call.arg<1>() ? " trust" : " no")
                             + (call.arg<2>() ? " trust" : " no"));
        return result;
    }
};

TEST_F(VMSecurityMgrTest, TheAnswerGoesBackWithTheRequestThatWasShown)
{
    struct Case {
        bool blockForm;
        long tag;
        std::vector<long> buttons;
        std::string answer;
    };
    // Tag 1 trusts and tag 0 refuses. The block form offers only tag 0, so it can end in nothing
    // but "A no no".
    const Case cases[] = {
        { false, 1, { 0, 1 }, "A trust trust" },
        { false, 0, { 0, 1 }, "A no no" },
        { true, 0, { 0 }, "A no no" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer + (c.blockForm ? " block" : ""));
        // Without this the answers of earlier rows would still be in the log, and the comparison
        // with a single answer would fail from the second row on.
        layer().calls().clear();
        VelaCertEvent_s event = certEventFor("A");
        if (c.blockForm)
            security().showSecurityCertBlockAlertWithWithEvent(&event);
        else
            security().showSecurityCertAlertWithEvent(&event);
        // Changing the caller's record while the question is open shows that the manager answers
        // from its own copy: the answer must still carry "A".
        event.pending_requestid_ = Qor::CStringT<char>("changed by the caller");
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(question()->buttonTags(), c.buttons);
        answerWith(c.tag);
        EXPECT_EQ(answers(), std::vector<std::string> { c.answer });
        const auto sent = calls().last(&ITNPTAppPrimaryAPI::AnswerCertEvent).arg<0>();
        EXPECT_EQ(sent.request_url_.str(), "https://A.example.com/");
        EXPECT_EQ(sent.cert_item_.host_name_.str(), "A.example.com");
        // Once answered, the event must be gone, or the next row's request would have to wait
        // behind it.
        EXPECT_FALSE(security().currentEvent().has_value());
    }
}

TEST_F(VMSecurityMgrTest, TheTrustFormNamesTheIssuerAndTheBlockFormDoesNot)
{
    VelaCertEvent_s event = certEventFor("A");
    security().showSecurityCertAlertWithEvent(&event);
    ASSERT_TRUE(question()->attributedAlertContent().has_value());
    const std::string trustText = question()->attributedAlertContent()->string();
    EXPECT_NE(trustText.find("Issuer of A"), std::string::npos) << trustText;
    EXPECT_NE(trustText.find("Your connection is not private\n"), std::string::npos) << trustText;
    // The first question has to be answered before the block form is requested. Otherwise the
    // second request would wait and the text read below would still be the trust form's.
    answerWith(0);

    security().showSecurityCertBlockAlertWithWithEvent(&event);
    const std::string blockText = question()->attributedAlertContent()->string();
    EXPECT_EQ(blockText.find("Issuer of A"), std::string::npos) << blockText;
}

TEST_F(VMSecurityMgrTest, ALaterRequestWaitsUntilTheFirstIsAnswered)
{
    VelaCertEvent_s first = certEventFor("A");
    VelaCertEvent_s second = certEventFor("B");
    VelaCertEvent_s third = certEventFor("C");
    security().showSecurityCertAlertWithEvent(&first);
    security().showSecurityCertAlertWithEvent(&second);
    security().showSecurityCertBlockAlertWithWithEvent(&third);
    // Three requests give a count of two, because the one on screen is the current event and isn't
    // counted as waiting.
    EXPECT_EQ(security().waitingCount(), 2u);

    answerWith(1);
    EXPECT_EQ(answers(), std::vector<std::string> { "A trust trust" });
    ASSERT_TRUE(question()->isVisible()) << "the next request is asked at once";
    EXPECT_EQ(security().currentEvent()->pending_requestid_.str(), "B");

    // This refuses B, which brings up C. C came in through the block form, and its single button
    // shows that the form is remembered while a request waits.
    answerWith(0);
    EXPECT_EQ(question()->buttonTags(), std::vector<long> { 0 }) << "the third asks in its own form";
    answerWith(0);
    EXPECT_EQ(answers(), (std::vector<std::string> { "A trust trust", "B no no", "C no no" }));
    EXPECT_FALSE(security().currentEvent().has_value());
    EXPECT_EQ(security().waitingCount(), 0u);
}

TEST_F(VMSecurityMgrTest, AQuestionPushedAsideByAnotherAlertIsAskedAgainFirst)
{
    VelaCertEvent_s first = certEventFor("A");
    VelaCertEvent_s second = certEventFor("B");
    security().showSecurityCertAlertWithEvent(&first);
    // The other alert takes the question's place without a click, and that must not count as an
    // answer to A.
    ptmanagers::alertMgr()->showAlertWithInfo("Something else", 0);
    EXPECT_TRUE(answers().empty());

    // The arrival of B is what brings a question back here. A is still unanswered, so it is asked
    // before B, and the two clicks below answer A and then B.
    security().showSecurityCertAlertWithEvent(&second);
    EXPECT_EQ(security().currentEvent()->pending_requestid_.str(), "A");
    answerWith(1);
    answerWith(0);
    EXPECT_EQ(answers(), (std::vector<std::string> { "A trust trust", "B no no" }));
}

TEST_F(VMSecurityMgrTest, NoRequestAndEmptyTextsAskNothing)
{
    security().showSecurityCertAlertWithEvent(nullptr);
    EXPECT_EQ(question(), nullptr);
    // With no current event there is no request to send an answer for, so the call must leave the
    // log empty.
    security().onTrust();
    EXPECT_TRUE(answers().empty()) << "an answer without a question sends nothing";
    EXPECT_EQ(VMSecurityMgr::prepareAlertStringWithLable("", "").length(), 0u);
}

} // namespace
} // namespace ptui::test
