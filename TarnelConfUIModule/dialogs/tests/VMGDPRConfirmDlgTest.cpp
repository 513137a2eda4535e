// The consent dialog: agreeing, the two-step refusal, closing as refusal,
// the one-dialog rule across the modules, and its sizes.
#include "dialogs/VMGDPRConfirmDlg.h"

#include <gtest/gtest.h>

#include "TNConfUI/CTNConfUI.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorPrivacyConsent.h"
#include "confui/test/MeetingTest.h"
#include "core/VPConfUILoader.h"
#include "ui/Window.h"

namespace {

// The two addresses differ, so a link that ends up on the wrong document's address fails the
// comparisons below.
constexpr const char* kTermsAddress = "https://www.vela.us/terms";
constexpr const char* kPolicyAddress = "https://www.vela.us/privacy";

// Every test starts with a visible dialog that already has both addresses. The buttons and the
// close path report to the consent object, and the fixture reads those reports back from the
// recorded calls. Tests may replace `dialog` with a fresh one, because agreeing, refusing and
// closing all end with a hidden window.
class VMGDPRConfirmDlgTest : public confui::test::MeetingTest {
protected:
    void SetUp() override
    {
        // The meeting surroundings come first here and go last in TearDown, so the dialog lives
        // entirely inside them.
        MeetingTest::SetUp();
        dialog = VMGDPRConfirmDlg::initWithFrame();
        dialog->setGDPRStringValue(kTermsAddress, kPolicyAddress);
        dialog->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // A test may have closed the dialog already; it is hidden again regardless, then released
        // while the meeting fixture still stands.
        dialog->orderOut();
        dialog.reset();
        MeetingTest::TearDown();
    }
    static std::string text(const char* key) { return VPBundleHelper::localizedString(key); }
    // Addresses come in the order the text view lists its links, so comparing with { terms, policy
    // } checks the order too.
    std::vector<std::string> linkedAddresses() const
    {
        std::vector<std::string> addresses;
        for (const auto& link : dialog->urlText()->links())
            addresses.push_back(link.url);
        return addresses;
    }
    // Both counters are running totals for the test, not per dialog: a test that opens three
    // dialogs has to compare against the sum so far.
    size_t agreed() { return calls().count(&IQorPrivacyConsent::Agree); }
    size_t disagreed() { return calls().count(&IQorPrivacyConsent::Disagree); }

    std::shared_ptr<VMGDPRConfirmDlg> dialog;
};

TEST_F(VMGDPRConfirmDlgTest, OpeningTellsThePreMeetingSideAndAnswersItsDialogAgain)
{
    // The recorder starts after SetUp has opened its own dialog, so that dialog's announcement is
    // not in the count and `second` alone accounts for the 1.
    base::test::NotificationRecorder recorder({ VMGDPRConfirmDlg::kNotiToPTGDPRConfirmDlg });
    auto second = VMGDPRConfirmDlg::initWithFrame();
    EXPECT_EQ(recorder.count(), 1u);
    EXPECT_FALSE(second->isVisible()) << "ordered out until shown";
    EXPECT_EQ(second->title(), "Vela Cloud Meetings");
    // Released before the post, so `second` cannot add an answer of its own; the total then goes
    // from 1 to 2 through the fixture's dialog.
    second.reset();
    base::NotificationCenter::defaultCenter()->post(VMGDPRConfirmDlg::kNotiToMeetingGDPRConfirmDlg);
    EXPECT_EQ(recorder.count(), 2u) << "only the open dialog answers";
}

TEST_F(VMGDPRConfirmDlgTest, TheDocumentNamesLinkToTheirAddresses)
{
    const std::string shown = dialog->urlText()->string();
    // The document names come from the localized strings but the words around them are literal
    // English, so this expectation holds only with English texts.
    EXPECT_EQ(shown, "To use Vela, you need to agree to the " + text("LN_GDPR_40930_Terms of Service") + " and "
                         + text("LN_GDPR_40930_Privacy Policy") + ".");
    EXPECT_EQ(linkedAddresses(), (std::vector<std::string> { kTermsAddress, kPolicyAddress }));
    // Asks for the link at the position where the policy's name starts. The list above would still
    // match if the right addresses lay over the wrong words; this lookup would not.
    EXPECT_EQ(dialog->urlText()->urlAtIndex(base::rangeOfString(shown, text("LN_GDPR_40930_Privacy Policy")).location),
              kPolicyAddress);
}

TEST_F(VMGDPRConfirmDlgTest, TwoDisagreeClicksReportOneRefusalAndTheFirstOnlyExplains)
{
    // The first click only moves the status on and swaps the texts: no refusal is reported and the
    // dialog stays open.
    clickView(dialog->disagreeButton());
    EXPECT_EQ(disagreed(), 0u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->status(), VMGDPRConfirmDlg::kStatusRefusalExplained);
    EXPECT_EQ(dialog->disagreeButton()->title(), text("LN_GDPR_40930_Leave Meeting"));
    EXPECT_EQ(dialog->agreeButton()->title(), text("LN_GDPR_40930_I Agree"));
    EXPECT_NE(dialog->urlText()->string().find("You cannot join the meeting until you agree"), std::string::npos);
    EXPECT_EQ(linkedAddresses(), (std::vector<std::string> { kTermsAddress, kPolicyAddress })) << "linked again";
    EXPECT_GE(dialog->urlText()->frame().size.width, 400);

    // The same button now carries the leave title, and this click is the one that reports: the
    // refusals go from 0 to 1 and the window closes.
    clickView(dialog->disagreeButton());
    EXPECT_EQ(disagreed(), 1u);
    EXPECT_EQ(agreed(), 0u);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(VMGDPRConfirmDlgTest, ClosingRefusesOnceAndAgreeOrReturnConsents)
{
    // This click only explains, so the single refusal counted below comes from performClose. It
    // shows that closing still refuses after the explanation, and does so once.
    clickView(dialog->disagreeButton());
    dialog->performClose();
    EXPECT_EQ(disagreed(), 1u);
    EXPECT_FALSE(dialog->isVisible());

    // The closed dialog is replaced while the counters carry on: agreeing takes the consents from
    // 0 to 1, and the refusals must stay at the 1 left by the first dialog.
    dialog = VMGDPRConfirmDlg::initWithFrame();
    dialog->setGDPRStringValue(kTermsAddress, kPolicyAddress);
    dialog->makeKeyAndOrderFront();
    clickView(dialog->agreeButton());
    EXPECT_EQ(agreed(), 1u);
    EXPECT_EQ(disagreed(), 1u) << "closing after agreeing refuses nothing";

    dialog = VMGDPRConfirmDlg::initWithFrame();
    dialog->setGDPRStringValue(kTermsAddress, kPolicyAddress);
    dialog->makeKeyAndOrderFront();
    // Return has to reach the agree action without a click, taking the consents from 1 to 2.
    sendKey(dialog, 36, "\r");
    EXPECT_EQ(agreed(), 2u);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(VMGDPRConfirmDlgTest, WithoutTheConsentObjectTheButtonsStillClose)
{
    // The consent object goes away after the dialog is already open, so the click handler itself
    // has to cope with its absence and still close the window.
    confApp().setPartAvailable(sim::ConfPart::PrivacyConsent, false);
    clickView(dialog->agreeButton());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(agreed(), 0u);
}

TEST_F(VMGDPRConfirmDlgTest, ButtonsFitTheirTitlesAndStayCentred)
{
    // The middle row shows 34 points of padding, 100 becoming 134. The same padding would make 74
    // of the first title and 214 of the last, so the outer rows pin a smallest width of 110 and a
    // largest of 200.
    struct Case {
        std::string title;
        int titleWidth;
        double width;
    };
    // Title widths as the fixed text metric measures the bold 12-point titles.
    const Case cases[] = { { "I Agree", 40, 110 }, { std::string(15, 'x'), 100, 134 }, { std::string(27, 'x'), 180, 200 } };
    for (const Case& c : cases) {
        dialog->agreeButton()->setTitle(c.title);
        // The expected widths mean something only if the title measures as the table says, so a
        // different measurement stops the test here.
        ASSERT_EQ(dialog->agreeButton()->getTitleStringWidth(), c.titleWidth);
        dialog->relayoutButton();
        const ui::Rect agree = dialog->agreeButton()->frame();
        const ui::Rect disagree = dialog->disagreeButton()->frame();
        EXPECT_EQ(agree.size.width, c.width) << c.title;
        EXPECT_EQ(agree.origin.x, disagree.origin.x + disagree.size.width + 20);
        // Half of the space left beside the two buttons and their 20-point gap becomes the left
        // margin, cut to whole points: 205 left over gives 102, not 102.5.
        EXPECT_EQ(disagree.origin.x, static_cast<int>((dialog->frame().size.width - (disagree.size.width + c.width + 20)) * 0.5));
        EXPECT_EQ(agree.origin.y, 60);
    }
}

TEST_F(VMGDPRConfirmDlgTest, ATallerTextWidensTheTextView)
{
    // The narrow views grow around the same middle: 30 + 420 / 2 and 60 + 360 / 2 are both 240.
    // The view that starts at 420 is wide enough and keeps its place at 0. The height stays 80 in
    // all three.
    struct Case {
        double startWidth;
        ui::Rect expected;
    };
    // A narrower view stands for a longer translation: the text takes more lines.
    for (const Case& c : { Case { 100, ui::Rect(30, 100, 420, 80) }, Case { 200, ui::Rect(60, 100, 360, 80) },
                           Case { 420, ui::Rect(0, 100, 420, 80) } }) {
        // The whole frame is reset in each round, so the width reached in the round before does
        // not leak in; setting the addresses again then triggers the fitting.
        dialog->urlText()->setFrame(ui::Rect(0, 100, c.startWidth, 80));
        dialog->setGDPRStringValue(kTermsAddress, kPolicyAddress);
        EXPECT_EQ(dialog->urlText()->frame(), c.expected) << c.startWidth;
        EXPECT_EQ(dialog->status(), VMGDPRConfirmDlg::kStatusAsking);
    }
}

TEST_F(VMGDPRConfirmDlgTest, TheLoaderShowsTheDialogWithTheConsentObjectsAddresses)
{
    // Both answers are in place before the loader runs, because the dialog it shows takes its
    // addresses from the consent object.
    confApp().privacyConsent().answers().set(&IQorPrivacyConsent::GetTermsOfServiceURL, Qor::CStringT<char>(kTermsAddress));
    confApp().privacyConsent().answers().set(&IQorPrivacyConsent::GetPrivacyPolicyURL, Qor::CStringT<char>(kPolicyAddress));
    base::test::NotificationRecorder recorder({ VMGDPRConfirmDlg::kNotiToPTGDPRConfirmDlg });
    VPConfUILoader::sharedInstance()->showConsentDialog();
    ASSERT_EQ(recorder.count(), 1u);
    std::shared_ptr<VMGDPRConfirmDlg> shown;
    // The new dialog is looked up among the application's windows. The cast passes over other
    // kinds of window, and the fixture's own consent dialog is left out by comparison.
    for (const auto& window : app().windows())
        if (auto consent = std::dynamic_pointer_cast<VMGDPRConfirmDlg>(window); consent && consent != dialog)
            shown = consent;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // Stops the test before the two indexed reads below if a link is missing.
    ASSERT_EQ(shown->urlText()->links().size(), 2u);
    EXPECT_EQ(shown->urlText()->links()[0].url, kTermsAddress);
    EXPECT_EQ(shown->urlText()->links()[1].url, kPolicyAddress);
    // TearDown hides only the fixture's dialog, so this one is hidden here.
    shown->orderOut();
}

} // namespace
