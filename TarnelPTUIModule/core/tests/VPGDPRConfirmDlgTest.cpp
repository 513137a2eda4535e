// The sign-in consent window: only one consent window across the modules, the
// two document links, its layout rules, and the answers it gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "business/IQorPrivacyConsent.h"
#include "core/PTManagers.h"
#include "core/trust/VPGDPRConfirmDlg.h"
#include "core/VPLoader.h"
#include "ptui/test/PreMeetingTest.h"
#include "ui/Application.h"

namespace ptui::test {
namespace {

// The two addresses differ so that a test can tell which link it has found. The order of the
// arguments matters: ShowPrivacyDialog takes the privacy address first, while setGDPRStringValue
// takes the terms address first.
constexpr const char* kConsentTerms = "https://vela.example/terms";
constexpr const char* kConsentPrivacy = "https://vela.example/privacy";

// Drives the consent window through the module's loader, or builds it directly for the layout
// tests, and finds it again among the application's windows. Answers are not read from the window
// but from the recorded calls to IQorPrivacyConsent. The in-meeting consent window is played by
// notifications alone: one observer held by the fixture, or a notification posted by the test
// itself.
class VPGDPRConfirmDlgTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        // A test may end with its window still on screen, as the first one does, so the windows
        // are taken off before the base fixture tears down what app() reaches.
        for (const ui::WindowRef& window : app().windows())
            window->orderOut();
        PreMeetingTest::TearDown();
    }
    std::shared_ptr<VPGDPRConfirmDlg> shownDialog()
    {
        // A dialog that is listed but hidden is passed over, so null means that no consent window
        // is visible, not that none was ever made.
        for (const ui::WindowRef& window : app().windows())
            if (auto dialog = std::dynamic_pointer_cast<VPGDPRConfirmDlg>(window); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    // Answers the pre-meeting window's opening as the in-meeting consent window does while it is open.
    void openMeetingConsentWindow()
    {
        // The subscription is stored in the fixture and not in a local, so that it is still there
        // when the dialog opens after this function has returned.
        meetingWindow.observe(VPGDPRConfirmDlg::kNotiToMeetingGDPRConfirmDlg, nullptr, [](const base::Notification&) {
            base::NotificationCenter::defaultCenter()->post(VPGDPRConfirmDlg::kNotiToPTGDPRConfirmDlg);
        });
    }
    static std::string linkedAt(const VPGDPRConfirmDlg& dialog, const char* nameKey)
    {
        // The link is looked up at the first character of the document's name. The search runs
        // from the end, so the last occurrence counts, and the byte offset it gives is turned into
        // a UTF-16 offset because that is what urlAtIndex is given. The name must occur in the
        // text.
        const std::string text = dialog.urlText()->string();
        const size_t found = text.rfind(VPBundleHelper::localizedString(nameKey));
        return dialog.urlText()->urlAtIndex(base::utf16OffsetFromUtf8(text, found));
    }
    // Both counts are running totals over the whole test, not per window.
    size_t agreed() { return calls().count(&IQorPrivacyConsent::Agree); }
    size_t declined() { return calls().count(&IQorPrivacyConsent::Disagree); }

    base::Subscriptions meetingWindow;
};

TEST_F(VPGDPRConfirmDlgTest, TheRootShowsTheWindowWithBothDocumentsLinked)
{
    ptmanagers::loader()->ShowPrivacyDialog(kConsentPrivacy, kConsentTerms);
    const auto dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isKeyWindow());
    EXPECT_EQ(dialog->title(), VPBundleHelper::localizedString("Vela Cloud Meetings"));
    // The format has numbered places: the terms name fills the first and the privacy name the
    // second. With the two link checks below, this catches names or addresses that have been
    // swapped.
    EXPECT_EQ(dialog->urlText()->string(),
              base::stringWithFormat(VPBundleHelper::localizedString("LN_GDPR_40930_SIGNIN_DETAIL_%1$@_%2$@"),
                                     { VPBundleHelper::localizedString("LN_GDPR_40930_Terms of Service"),
                                       VPBundleHelper::localizedString("LN_GDPR_40930_Privacy Policy") }));
    EXPECT_EQ(linkedAt(*dialog, "LN_GDPR_40930_Terms of Service"), kConsentTerms);
    EXPECT_EQ(linkedAt(*dialog, "LN_GDPR_40930_Privacy Policy"), kConsentPrivacy);
    EXPECT_EQ(dialog->agreeButton()->title(), VPBundleHelper::localizedString("LN_GDPR_40930_Continue"));
}

TEST_F(VPGDPRConfirmDlgTest, WhileTheMeetingsConsentWindowIsOpenNothingIsShown)
{
    // The observer has to be in place before the dialog is asked for, because it replies to the
    // notification sent for that opening.
    openMeetingConsentWindow();
    ptmanagers::loader()->ShowPrivacyDialog(kConsentPrivacy, kConsentTerms);
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(VPGDPRConfirmDlgTest, TheMeetingsConsentWindowOpeningLaterClosesThisOneWithoutAnAnswer)
{
    ptmanagers::loader()->ShowPrivacyDialog(kConsentPrivacy, kConsentTerms);
    const auto dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    // Posting this directly plays a meeting window that opens after the dialog is already up. The
    // local pointer keeps the dialog alive, so its flag can still be read once it has closed.
    base::NotificationCenter::defaultCenter()->post(VPGDPRConfirmDlg::kNotiToPTGDPRConfirmDlg);
    EXPECT_TRUE(dialog->meetingGDPRlgHasOpened());
    EXPECT_FALSE(dialog->isVisible());
    // Closing for this reason must stay apart from a close by the user, which counts as a refusal
    // in the next test.
    EXPECT_EQ(agreed() + declined(), 0u);
}

TEST_F(VPGDPRConfirmDlgTest, ContinueAgreesAndClosingDeclines)
{
    ptmanagers::loader()->ShowPrivacyDialog(kConsentPrivacy, kConsentTerms);
    auto dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    clickView(dialog->agreeButton());
    EXPECT_EQ(agreed(), 1u);
    EXPECT_EQ(declined(), 0u);
    EXPECT_FALSE(dialog->isVisible());

    ptmanagers::loader()->ShowPrivacyDialog(kConsentPrivacy, kConsentTerms);
    // The dialog is looked up afresh for the second round, as the first one is no longer visible.
    // The agree count stays at 1 from the first round, so a close that also agreed would show up
    // as 2.
    dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->performClose();
    EXPECT_EQ(declined(), 1u);
    EXPECT_EQ(agreed(), 1u);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(VPGDPRConfirmDlgTest, TheButtonFitsAWideTitleAndKeepsItsWidthForANarrowOne)
{
    // The width is the title's width plus 34, but at least 124. A title of 90 gives exactly 124,
    // 91 is the first to widen the button, to 125, and 200 gives 234.
    const struct {
        int titleWidth;
        double width;
    } cases[] = { { 0, 124 }, { 90, 124 }, { 91, 125 }, { 200, 234 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titleWidth);
        EXPECT_EQ(VPGDPRConfirmDlg::continueButtonWidth(c.titleWidth), c.width);
    }
}

TEST_F(VPGDPRConfirmDlgTest, TheTextHeightChoosesWhereTheButtonAndTheTextGo)
{
    using Layout = VPGDPRConfirmDlg::Layout;
    // Each row holds the button's y, the text's y and the text's height. The bands begin at 140,
    // 120 and 100, and the lower bound belongs to the band: 140 gives a text height of 160, while
    // 139 falls to the next row with 140. The measured height only picks a row and is never used
    // as the height itself.
    const struct {
        double height;
        Layout layout;
    } cases[] = {
        { 160, { 20, 60, 160 } }, { 140, { 20, 60, 160 } }, { 139, { 30, 80, 140 } }, { 120, { 30, 80, 140 } },
        { 119, { 40, 100, 120 } }, { 100, { 40, 100, 120 } }, { 99, { 56, 120, 100 } }, { 0, { 56, 120, 100 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(VPGDPRConfirmDlg::layoutForTextHeight(c.height), c.layout);
    }
}

TEST_F(VPGDPRConfirmDlgTest, TheWindowIsLaidOutForItsTextAndTheButtonCentred)
{
    const auto dialog = VPGDPRConfirmDlg::initWithFrame();
    // Forty letters make the title wide enough to pass the minimum width; the check against 124
    // below confirms it, so the 34 added to the title is really tested.
    dialog->agreeButton()->setTitle(std::string(40, 'x'));
    dialog->setGDPRStringValue(kConsentTerms, kConsentPrivacy);
    const ui::Rect text = dialog->urlText()->frame();
    const ui::Rect button = dialog->agreeButton()->frame();
    EXPECT_EQ(text.origin.x, 85);
    EXPECT_EQ(text.size.width, 420);
    const VPGDPRConfirmDlg::Layout used { button.origin.y, text.origin.y, text.size.height };
    // The measured text height is not known here, so one sample from each of the four bands is
    // taken and the frames in use must match one of the resulting rows as a whole.
    const std::vector<VPGDPRConfirmDlg::Layout> rows = { VPGDPRConfirmDlg::layoutForTextHeight(200), VPGDPRConfirmDlg::layoutForTextHeight(130),
                                                        VPGDPRConfirmDlg::layoutForTextHeight(110), VPGDPRConfirmDlg::layoutForTextHeight(50) };
    EXPECT_NE(std::find(rows.begin(), rows.end(), used), rows.end()) << button.origin.y << " " << text.origin.y;
    EXPECT_EQ(button.size.width, dialog->agreeButton()->getTitleStringWidth() + 34);
    EXPECT_GT(button.size.width, 124);
    // The button is centred in a width of 570 and its x is rounded down: a width of 125 would give
    // 222.5 and so 222.
    EXPECT_EQ(button.origin.x, std::floor((570 - button.size.width) / 2));
    EXPECT_EQ(button.size.height, 32);
}

} // namespace
} // namespace ptui::test
