/*
 * Asks the user to agree to two linked documents and passes the answer to the business layer's
 * consent object. setGDPRStringValue stores the addresses, fills in the question and puts the
 * dialog back in its asking state. Agreeing reports at once, while the first refusal only swaps
 * the text and the title of the disagree button; m_status tells the second click from the first.
 * Each change of text goes through the same steps: remove the old links, set the text, adjust the
 * frame, link the names again and lay out the buttons.
 */
#include "dialogs/VMGDPRConfirmDlg.h"

#include <algorithm>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorPrivacyConsent.h"
#include "core/VMConfHelper.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextStorage.h"

namespace {

const ui::Rect kGDPRContentRect(-530, -300, 480, 220);
// Each text frame is centred in the 480-point content: 100 + 280 + 100, 30 + 420 + 30, 60 + 360 +
// 60 and 40 + 400 + 40.
const ui::Rect kGDPRTextFrame(100, 100, 280, 80);
const ui::Rect kGDPRWideTextFrame(30, 100, 420, 80);
const ui::Rect kGDPRMediumTextFrame(60, 100, 360, 80);
const ui::Rect kGDPRRefusalTextFrame(40, 100, 400, 80);
constexpr double kGDPRButtonY = 60;
constexpr double kGDPRButtonHeight = 32;
constexpr double kGDPRButtonGap = 20;

std::string gdprText(std::string_view key) { return VPBundleHelper::localizedString(key); }

std::string gdprServiceName() { return gdprText("LN_GDPR_40930_Terms of Service"); }
std::string gdprPrivacyName() { return gdprText("LN_GDPR_40930_Privacy Policy"); }

// 110 for a short title, else the title and its margins, at most 200.
double gdprButtonWidth(const VMButton& button)
{
    const int titleWidth = button.getTitleStringWidth();
    // The two cases meet without a jump: a title of 76 gives 110 and one of 77 gives 111. A title
    // of 180 would need 214 and is held at 200.
    return titleWidth < 77 ? 110 : std::min(titleWidth + 34.0, 200.0);
}

VMButtonRef gdprButton(const ui::Rect& frame, const char* titleKey)
{
    auto button = VMButton::create(frame);
    button->setFont(ui::Font::boldSystemFontOfSize(12));
    button->setTitle(gdprText(titleKey));
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setCornerRadius(8);
    return button;
}

} // namespace

VMGDPRConfirmDlg::VMGDPRConfirmDlg()
    : ui::Window(kGDPRContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable)
{
}

std::shared_ptr<VMGDPRConfirmDlg> VMGDPRConfirmDlg::initWithFrame()
{
    std::shared_ptr<VMGDPRConfirmDlg> dialog(new VMGDPRConfirmDlg());
    prepareQuestionWindow(dialog, gdprText("Vela Cloud Meetings"));
    // This waits until the shared pointer exists, because buildContent binds the buttons to the
    // dialog's own shared pointer.
    dialog->buildContent();
    dialog->m_status = kStatusAsking;
    // The observer holds the dialog weakly, so the subscription does not keep it alive; after its
    // end the lock fails and the notification is ignored.
    std::weak_ptr<VMGDPRConfirmDlg> weak = dialog;
    dialog->m_subscriptions.observe(kNotiToMeetingGDPRConfirmDlg, nullptr, [weak](const base::Notification& notification) {
        if (auto shown = weak.lock())
            shown->onPTGDPRConfirmDlgOpened(notification);
    });
    // Posted only once the observer is in place, so that an answer sent straight back is not
    // missed.
    base::NotificationCenter::defaultCenter()->post(kNotiToPTGDPRConfirmDlg);
    return dialog;
}

VMGDPRConfirmDlg::~VMGDPRConfirmDlg() { m_subscriptions.cancelAll(); }

void VMGDPRConfirmDlg::buildContent()
{
    m_urlText = VMHyperLinkTextView::create(kGDPRTextFrame);
    m_urlText->setEditable(false);
    m_urlText->setSelectable(true);
    m_disagreeButton = gdprButton(ui::Rect(125, kGDPRButtonY, 110, kGDPRButtonHeight), "LN_GDPR_40930_I Disagree");
    styleDisagreeButton();
    m_agreeButton = gdprButton(ui::Rect(250, kGDPRButtonY, 110, kGDPRButtonHeight), "LN_GDPR_40930_I Agree");
    styleAgreeButton();
    for (const ui::ViewRef& view : { ui::ViewRef(m_urlText), ui::ViewRef(m_disagreeButton), ui::ViewRef(m_agreeButton) })
        contentView()->addSubview(view);
    auto me = self<VMGDPRConfirmDlg>();
    ui::bindAction(m_disagreeButton, me, &VMGDPRConfirmDlg::onDisagreeButtonClicked, "onDisagreeButtonClicked");
    ui::bindAction(m_agreeButton, me, &VMGDPRConfirmDlg::onAgreeButtonClicked, "onAgreeButtonClicked");
}

void VMGDPRConfirmDlg::styleDisagreeButton()
{
    m_disagreeButton->setNormalTitleColor(VMColor::colorWithRGBString("3a3c3e"));
    m_disagreeButton->setBackgroundColor(ui::Color::colorWithDeviceRed(1, 1, 1, 1));
    m_disagreeButton->setPressBackgoundColor(ui::Color::colorWithDeviceRed(0.82, 0.83, 0.85, 1));
    m_disagreeButton->setBorderColor(ui::Color::colorWithSRGBRed(116.0 / 255, 117.0 / 255, 135.0 / 255, 1));
    m_disagreeButton->setDisableBackgroundColor(VMColor::colorWithRGBString("D4D6D8"));
    m_disagreeButton->setDisableTitleColor(VMColor::colorWithRGBString("BFBFBF"));
    m_disagreeButton->setDisableBorderColor(VMColor::colorWithRGBString("BFBFBF"));
}

void VMGDPRConfirmDlg::styleAgreeButton()
{
    m_agreeButton->setNormalTitleColor(ui::Color::whiteColor());
    m_agreeButton->setBackgroundColor(ui::Color::colorWithSRGBRed(29.0 / 255, 127.0 / 255, 251.0 / 255, 1));
    m_agreeButton->setPressBackgoundColor(ui::Color::colorWithSRGBRed(19.0 / 255, 107.0 / 255, 241.0 / 255, 1));
    // Return agrees.
    m_agreeButton->setKeyEquivalent("\r");
}

void VMGDPRConfirmDlg::setGDPRStringValue(const std::string& serviceUrl, const std::string& privacyUrl)
{
    // The addresses are kept because the refusal text, set later by the first disagree click, has
    // to be linked to them again.
    m_serviceUrl = serviceUrl;
    m_privacyUrl = privacyUrl;
    // The old links were placed by ranges in the old text, so they go before the text is replaced.
    m_urlText->cleanupUrlButton();
    const double height = setConsentText("LN_GDPR_40930_To use Vela, you need to agree to the %1$@ and %2$@.");
    // Lines are at least 20 high, so more than 40 means the text needs more than two lines of that
    // height, and more than 60 more than three. The larger limit is tested first, since a height
    // of 80 passes both.
    if (height > 60)
        m_urlText->setFrame(kGDPRWideTextFrame);
    else if (height > 40)
        m_urlText->setFrame(kGDPRMediumTextFrame);
    linkDocuments();
    // An earlier refusal may have left the leave title on the disagree button, so the titles are
    // set again. The layout below must follow, as it takes the button widths from them.
    m_disagreeButton->setTitle(gdprText("LN_GDPR_40930_I Disagree"));
    m_agreeButton->setTitle(gdprText("LN_GDPR_40930_I Agree"));
    m_status = kStatusAsking;
    relayoutButton();
}

double VMGDPRConfirmDlg::setConsentText(const std::string& formatKey)
{
    ui::ParagraphStyle paragraph;
    paragraph.setMinimumLineHeight(20);
    paragraph.setAlignment(ui::TextAlignment::Center);
    ui::TextAttributes look;
    look.font = ui::Font::boldSystemFontOfSize(14);
    look.paragraphStyle = paragraph;
    const std::string text = base::stringWithFormat(gdprText(formatKey), { gdprServiceName(), gdprPrivacyName() });
    m_urlText->textStorage()->setAttributedString(ui::AttributedString(text, look));
    // Without a layout manager the height is 0, which keeps setGDPRStringValue from widening the
    // view.
    auto layout = m_urlText->layoutManager();
    if (!layout)
        return 0;
    // The text wraps at the view's current width, which the dialog may have
    // widened since the view was made.
    m_urlText->textContainer()->setContainerSize(
        ui::Size(m_urlText->frame().size.width, m_urlText->textContainer()->containerSize().height));
    // The used rectangle covers only text already laid out, so the layout is completed before it
    // is read.
    layout->ensureLayoutForTextContainer(m_urlText->textContainer().get());
    return layout->usedRectForTextContainer(m_urlText->textContainer().get()).size.height;
}

void VMGDPRConfirmDlg::linkDocuments()
{
    // The names are looked up in the text as shown, using the same localized strings that filled
    // the format. A name that is not found is left without a link.
    const std::string text = m_urlText->string();
    for (const auto& [name, url] : { std::pair(gdprServiceName(), m_serviceUrl), std::pair(gdprPrivacyName(), m_privacyUrl) }) {
        const base::Range range = base::rangeOfString(text, name);
        if (range.location != base::kNotFound)
            m_urlText->addUrlbyRange(url, range);
    }
}

void VMGDPRConfirmDlg::onAgreeButtonClicked()
{
    reportConsent(true);
    close();
}

void VMGDPRConfirmDlg::onDisagreeButtonClicked()
{
    // The refusal has already been explained, so this click is final: it reports and closes. Any
    // earlier click falls through to the explanation and reports nothing.
    if (m_status == kStatusRefusalExplained) {
        reportConsent(false);
        close();
        return;
    }
    m_urlText->cleanupUrlButton();
    setConsentText("LN_GDPR_40930_You cannot join the meeting until you agree to the %1$@ and %2$@.");
    // A view still 280 or 360 wide grows to 400 for this text; one already widened to 420 keeps
    // its frame.
    if (m_urlText->frame().size.width < 400)
        m_urlText->setFrame(kGDPRRefusalTextFrame);
    linkDocuments();
    m_disagreeButton->setTitle(gdprText("LN_GDPR_40930_Leave Meeting"));
    m_status = kStatusRefusalExplained;
    relayoutButton();
    // The buttons have been moved and resized, so the order in which the keyboard steps through
    // the controls is worked out anew.
    recalculateKeyViewLoop();
}

bool VMGDPRConfirmDlg::windowShouldClose(ui::Window&)
{
    // Closing counts as a refusal in either state, without the explanation that the first disagree
    // click gives.
    reportConsent(false);
    return true;
}

void VMGDPRConfirmDlg::onPTGDPRConfirmDlgOpened(const base::Notification&)
{
    base::NotificationCenter::defaultCenter()->post(kNotiToPTGDPRConfirmDlg);
}

void VMGDPRConfirmDlg::relayoutButton()
{
    const double disagreeWidth = gdprButtonWidth(*m_disagreeButton);
    const double agreeWidth = gdprButtonWidth(*m_agreeButton);
    // The cast drops a half point so that the buttons start on a whole one. In a window 480 wide,
    // buttons of 135 and 110 leave 480 - 265 = 215, so left is 107 rather than 107.5, and the
    // agree button starts at 107 + 135 + 20 = 262.
    const double left = static_cast<int>((frame().size.width - (disagreeWidth + agreeWidth + kGDPRButtonGap)) * 0.5);
    m_disagreeButton->setFrame(ui::Rect(left, kGDPRButtonY, disagreeWidth, kGDPRButtonHeight));
    m_agreeButton->setFrame(ui::Rect(left + disagreeWidth + kGDPRButtonGap, kGDPRButtonY, agreeWidth, kGDPRButtonHeight));
}

void VMGDPRConfirmDlg::reportConsent(bool agreed)
{
    // Without a conference interface or a consent object nothing is reported, and the callers
    // carry on with closing.
    IQorConfMgrAPI* api = VMConfHelper::getConfApi();
    IQorPrivacyConsent* consent = api ? api->GetPrivacyConsent() : nullptr;
    if (!consent)
        return;
    if (agreed)
        consent->Agree();
    else
        consent->Disagree();
}
