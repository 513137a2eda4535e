// The certificate trust window: what it shows of a certificate, and the
// answer it gives the pending verification.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "SignInTestSupport.h"
#include "TNPTUI/CTNPTUI.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/PTManagers.h"
#include "signin/VMSSLVerifyWindowController.h"

namespace signin::test {
namespace {

using Text = Qor::CStringT<char>;

VelaCertEvent_s certificateEvent(const std::string& request)
{
    VelaCertEvent_s event;
    event.cert_item_.serial_number_ = Text("01:AB");
    event.cert_item_.finger_print_ = Text("SHA1 00");
    event.cert_item_.ca_finger_print_ = Text("SHA256 FF");
    event.cert_item_.dns_name_ = Text(request + ".example.com");
    event.cert_item_.issuer_ = Text("Example CA");
    event.cert_item_.host_name_ = Text(request + ".example.com");
    event.pending_requestid_ = Text(request);
    event.request_url_ = Text("https://" + request + ".example.com/");
    return event;
}

class VMSSLVerifyWindowControllerTest : public SignInTest {
protected:
    // Runs the loader's create step on each call and relies on it keeping a window that is already
    // there. Tests can therefore call this repeatedly and still reach the same controller.
    VMSSLVerifyWindowController& verify()
    {
        ptmanagers::loader()->createSSLVerifyWindowController();
        return *ptmanagers::sslVerifyWindowController();
    }
    // The requests answered so far with their two flags.
    std::vector<std::string> answers()
    {
        // Both flags are spelled out, so an answer with only one of them set reads "B YES NO" and
        // fails the comparison.
        std::vector<std::string> result;
        for (const auto& call : calls().calls(&ITNPTAppPrimaryAPI::AnswerCertEvent))
            result.push_back(call.arg<0>().pending_requestid_.str() + (call.arg<1>() ? " YES" : " NO")
                             + (call.arg<2>() ? " YES" : " NO"));
        return result;
    }
};

TEST_F(VMSSLVerifyWindowControllerTest, TheRootMakesItOnceWithItsTexts)
{
    VMSSLVerifyWindowController* first = &verify();
    // This second call goes through the loader again, so the same address shows that a repeated
    // creation does not replace the window.
    EXPECT_EQ(&verify(), first);
    ASSERT_TRUE(first->isWindowLoaded());
    EXPECT_EQ(first->window()->title(), "Security Certificate");
    EXPECT_EQ(first->titleTextField()->stringValue(), "Do you want to trust this connection?");
    EXPECT_EQ(first->discriptionTextField()->stringValue(),
              "The security certificate presented by this connection was not issued by a trusted authority.");
    EXPECT_EQ(first->okButton()->title(), "Trust");
    EXPECT_EQ(first->cancelButton()->title(), "Don't Trust");
    // Making the window must not show it; that is left to showWindowWithEvent.
    EXPECT_FALSE(first->window()->isVisible());
}

TEST_F(VMSSLVerifyWindowControllerTest, EmptyFieldsShowStarsAndTheOthersShowAsTheyStand)
{
    VelaCertEvent_s event = certificateEvent("A");
    // Only the serial number is emptied, so the stars can be told from the fields that still have
    // a value.
    event.cert_item_.serial_number_ = Text();
    verify().showWindowWithEvent(event);
    EXPECT_TRUE(verify().window()->isVisible());
    EXPECT_EQ(verify().serialNumberTextField()->stringValue(), "****");
    // The field takes ca_finger_print_ ("SHA256 FF"), not finger_print_ ("SHA1 00").
    EXPECT_EQ(verify().fingerPrintTextField()->stringValue(), "SHA256 FF");
    EXPECT_EQ(verify().issuedToTextField()->stringValue(), "A.example.com");
    EXPECT_EQ(verify().issuedByTextField()->stringValue(), "Example CA");
}

TEST_F(VMSSLVerifyWindowControllerTest, EachButtonAnswersTheEventShownLastThenCloses)
{
    const std::pair<bool, const char*> cases[] = { { true, "B YES YES" }, { false, "B NO NO" } };
    for (const auto& [trust, answer] : cases) {
        // The call log lasts over both rounds; without clearing it the second round would also
        // list the first answer.
        layer().calls().clear();
        verify().showWindowWithEvent(certificateEvent("A"));
        // B replaces A while A is still unanswered. The one expected answer names B, so A gets
        // none from this click.
        verify().showWindowWithEvent(certificateEvent("B"));
        clickView(trust ? verify().okButton() : verify().cancelButton());
        EXPECT_EQ(answers(), std::vector<std::string> { answer });
        EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::AnswerCertEvent).arg<0>().request_url_.str(), "https://B.example.com/");
        EXPECT_FALSE(verify().window()->isVisible());
    }
}

TEST_F(VMSSLVerifyWindowControllerTest, WithoutTheBusinessInterfaceTheQuestionStaysOpen)
{
    verify().showWindowWithEvent(certificateEvent("A"));
    // The click has to find no business interface. The pointer is put back right after it, before
    // the checks and the teardown use the module again.
    CTNPTUI* const bound = std::exchange(g_pPTUI, nullptr);
    clickView(verify().okButton());
    g_pPTUI = bound;
    EXPECT_TRUE(answers().empty());
    EXPECT_TRUE(verify().window()->isVisible());
}

TEST_F(VMSSLVerifyWindowControllerTest, TheButtonsFitTheirTitlesFromTheRightEdge)
{
    VMSSLVerifyWindowController& window = verify();
    const double contentWidth = window.window()->contentView()->bounds().size.width;
    for (const char* dontTrust : { "Don't Trust", "Diesem Zertifikat auf keinen Fall vertrauen" }) {
        SCOPED_TRACE(dontTrust);
        window.cancelButton()->setTitle(dontTrust);
        window.resetControlsSizeToFit();
        const ui::Rect cancel = window.cancelButton()->frame();
        const ui::Rect ok = window.okButton()->frame();
        // The width is the title's fitting width but at least 108: a title needing 90 gives 108,
        // one needing 240 gives 240.
        EXPECT_EQ(cancel.size.width, std::max(108.0, window.cancelButton()->fittingSize().width));
        EXPECT_EQ(cancel.maxX(), contentWidth - 10);
        EXPECT_EQ(ok.size.width, std::max(86.0, window.okButton()->fittingSize().width));
        // The layout runs leftwards from the content's right edge, so a wider cancel button pushes
        // the other one along. In a content 500 wide, a cancel button of 108 spans 382 to 490 and
        // the trust button ends at 372.
        EXPECT_EQ(ok.maxX(), cancel.minX() - 10);
        EXPECT_EQ(cancel.origin.y, 13);
        EXPECT_EQ(ok.origin.y, 13);
    }
    // The long title was set last, so this proves that the loop went past the minimum width at
    // least once.
    EXPECT_GT(window.cancelButton()->frame().size.width, 108) << "a long title widens the button";
}

TEST_F(VMSSLVerifyWindowControllerTest, CleanUpDetachesTheButtonsAndClosesTheWindow)
{
    verify().showWindowWithEvent(certificateEvent("A"));
    verify().cleanUp();
    EXPECT_FALSE(verify().window()->isVisible());
    // Pressed directly on the button, since the window is already closed. The event shown before
    // is still unanswered, so an attached button would have something to answer.
    verify().okButton()->performClick();
    EXPECT_TRUE(answers().empty());
}

} // namespace
} // namespace signin::test
