/*
 * Builds the consent window, fits it to its text and passes the answer to the business layer's
 * IQorPrivacyConsent. initWithFrame creates the views, subscribes and then asks the in-meeting
 * window to report itself; setGDPRStringValue has to follow, since the linked text and the final
 * frames come from there. The button and windowShouldClose both answer through answerConsent. A
 * report from the in-meeting window sets a flag and closes this window if it is visible.
 */
#include "core/trust/VPGDPRConfirmDlg.h"

#include <cmath>

#include "VCommonUI/VMWindowAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "base/Strings.h"
#include "business/ITNPTAppAPI.h"
#include "business/IQorPrivacyConsent.h"
#include "core/VMPTHelper.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/LayoutManager.h"
#include "ui/ParagraphStyle.h"
#include "ui/TextContainer.h"
#include "ui/TextStorage.h"

namespace {

// The origin is minus the size, so the rectangle as created ends at (0, 0).
const ui::Rect kSignInConsentContentRect(-590, -320, 590, 320);
const ui::Rect kSignInConsentButtonFrame(233, 56, 124, 32);
const ui::Rect kSignInConsentTextFrame(85, 120, 420, 100);
const ui::Rect kSignInConsentTitleFrame(10, 230, 570, 40);
constexpr double kSignInConsentTitleTallHeight = 60;
constexpr double kSignInConsentTextX = 85;
constexpr double kSignInConsentTextWidth = 420;
constexpr double kSignInConsentButtonHeight = 32;
constexpr double kSignInConsentRowWidth = 570;

std::string signInConsentText(std::string_view key) { return VPBundleHelper::localizedString(key); }

// The minimum line height sets a floor under each line, so the height of a text grows in steps: at
// 19, six lines take at least 114.
ui::TextAttributes centredText(ui::FontRef font, double minimumLineHeight)
{
    ui::ParagraphStyle paragraph;
    paragraph.setAlignment(ui::TextAlignment::Center);
    paragraph.setMinimumLineHeight(minimumLineHeight);
    ui::TextAttributes look;
    look.font = std::move(font);
    look.paragraphStyle = paragraph;
    return look;
}

} // namespace

// Tested from the tallest down with strict limits: a height of 99 keeps the default layout, 114
// gets { 40, 100, 120 }. The text's top edge stays at 220 in each layout (120 + 100, 100 + 120, 80
// + 140, 60 + 160), below the title at 230, so longer text grows downwards and the button moves
// down with it. Change textY and textHeight together to keep that edge.
VPGDPRConfirmDlg::Layout VPGDPRConfirmDlg::layoutForTextHeight(double textHeight)
{
    if (textHeight > 139)
        return { 20, 60, 160 };
    if (textHeight > 119)
        return { 30, 80, 140 };
    if (textHeight > 99)
        return { 40, 100, 120 };
    return { 56, 120, 100 };
}

// The two branches meet at 90, where 90 + 34 is the default 124, so the width does not jump: a
// title of 91 gives 125.
double VPGDPRConfirmDlg::continueButtonWidth(int titleWidth) { return titleWidth > 90 ? titleWidth + 34.0 : 124.0; }

VPGDPRConfirmDlg::VPGDPRConfirmDlg()
    : ui::Window(kSignInConsentContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable)
{
}

std::shared_ptr<VPGDPRConfirmDlg> VPGDPRConfirmDlg::initWithFrame()
{
    // The constructor is protected, so std::make_shared could not reach it.
    std::shared_ptr<VPGDPRConfirmDlg> dialog(new VPGDPRConfirmDlg());
    prepareQuestionWindow(dialog, signInConsentText("Vela Cloud Meetings"));
    dialog->buildAgreeButton();
    dialog->buildTextViews();
    // Cleared before the question is posted below, because an answer may arrive during that post
    // and must not be overwritten.
    dialog->m_meetingGDPRlgHasOpened = false;
    // The dialog owns the subscription; a strong reference in the callback would form a cycle and
    // keep the dialog alive for good.
    std::weak_ptr<VPGDPRConfirmDlg> weak = dialog;
    dialog->m_subscriptions.observe(kNotiToPTGDPRConfirmDlg, nullptr, [weak](const base::Notification&) {
        if (auto shown = weak.lock())
            shown->onMeetingGDPRConfirmDlgOpened();
    });
    // Posted only when the views and the observer are in place, since the reply can come before
    // this call returns. The window is not shown yet at that point, so a reply just sets the flag,
    // which the caller can read before showing the dialog.
    base::NotificationCenter::defaultCenter()->post(kNotiToMeetingGDPRConfirmDlg);
    return dialog;
}

VPGDPRConfirmDlg::~VPGDPRConfirmDlg() { m_subscriptions.cancelAll(); }

void VPGDPRConfirmDlg::buildAgreeButton()
{
    m_agreeButton = VMButton::create(kSignInConsentButtonFrame);
    m_agreeButton->setFont(ui::Font::boldSystemFontOfSize(11));
    m_agreeButton->setTitle(signInConsentText("LN_GDPR_40930_Continue"));
    m_agreeButton->setNormalTitleColor(ui::Color::whiteColor());
    m_agreeButton->setBackgroundColor(ui::Color::colorWithSRGBRed(29.0 / 255, 127.0 / 255, 251.0 / 255, 1));
    m_agreeButton->setPressBackgoundColor(ui::Color::colorWithSRGBRed(19.0 / 255, 107.0 / 255, 241.0 / 255, 1));
    m_agreeButton->setButtonStyle(VMButton::kStyleRounded);
    m_agreeButton->setCornerRadius(8);
    contentView()->addSubview(m_agreeButton);
    ui::bindAction(m_agreeButton, self<VPGDPRConfirmDlg>(), &VPGDPRConfirmDlg::onAgreeButtonClicked, "onAgreeButtonClicked");
}

void VPGDPRConfirmDlg::buildTextViews()
{
    m_urlText = VMHyperLinkTextView::create(kSignInConsentTextFrame);
    m_urlText->setEditable(false);
    m_urlText->setSelectable(true);
    contentView()->addSubview(m_urlText);

    m_titleText = ui::TextView::create(kSignInConsentTitleFrame);
    m_titleText->setEditable(false);
    m_titleText->setSelectable(false);
    m_titleText->textStorage()->setAttributedString(ui::AttributedString(
        signInConsentText("LN_GDPR_40930_SIGNIN_TITLE"), centredText(ui::Font::boldSystemFontOfSize(24), 30)));
    contentView()->addSubview(m_titleText);
    // A title that wraps gets 60 instead of 40, room for two lines of the 30 minimum. The frame
    // keeps its y of 230, so it grows upwards and not into the text. Without a measured height the
    // original frame stays.
    if (laidOutHeight(*m_titleText).value_or(0) > kSignInConsentTitleFrame.size.height) {
        ui::Rect tall = kSignInConsentTitleFrame;
        tall.size.height = kSignInConsentTitleTallHeight;
        m_titleText->setFrame(tall);
    }
}

void VPGDPRConfirmDlg::setGDPRStringValue(const std::string& termsURL, const std::string& privacyURL)
{
    const std::string terms = signInConsentText("LN_GDPR_40930_Terms of Service");
    const std::string privacy = signInConsentText("LN_GDPR_40930_Privacy Policy");
    // The numbered placeholders let a translation put the two names in either order, so their
    // positions are searched for afterwards instead of assumed.
    const std::string text = base::stringWithFormat(signInConsentText("LN_GDPR_40930_SIGNIN_DETAIL_%1$@_%2$@"), { terms, privacy });
    // Links from an earlier call are removed before the text they belong to is replaced.
    m_urlText->cleanupUrlButton();
    m_urlText->textStorage()->setAttributedString(ui::AttributedString(text, centredText(ui::Font::systemFontOfSize(12), 19)));
    linkLastOccurrence(terms, termsURL);
    linkLastOccurrence(privacy, privacyURL);

    // Measured only after the new text is set. If it can't be measured, the text and links still
    // stand and the frames keep their earlier values.
    const std::optional<double> height = laidOutHeight(*m_urlText);
    if (!height)
        return;
    const Layout layout = layoutForTextHeight(*height);
    const double width = continueButtonWidth(m_agreeButton->getTitleStringWidth());
    // Rounding down keeps the x position whole: a title of 103 gives a width of 137, and (570 -
    // 137) / 2 = 216.5 becomes 216.
    m_agreeButton->setFrame(ui::Rect(std::floor((kSignInConsentRowWidth - width) / 2), layout.buttonY, width,
                                     kSignInConsentButtonHeight));
    m_urlText->setFrame(ui::Rect(kSignInConsentTextX, layout.textY, kSignInConsentTextWidth, layout.textHeight));
}

void VPGDPRConfirmDlg::linkLastOccurrence(const std::string& name, const std::string& url)
{
    const std::string text = m_urlText->string();
    // An empty name has to be ruled out first, because rfind would match it at the end of the text
    // and produce an empty link.
    const size_t found = name.empty() ? std::string::npos : text.rfind(name);
    if (found == std::string::npos)
        return;
    // rfind counts UTF-8 bytes while the range counts UTF-16 units. With one "é" before the name,
    // byte offset 10 is unit offset 9, so an unconverted range would shift the link.
    m_urlText->addUrlbyRange(url, base::Range { base::utf16OffsetFromUtf8(text, found), base::utf16Length(name) });
}

std::optional<double> VPGDPRConfirmDlg::laidOutHeight(ui::TextView& view)
{
    ui::LayoutManagerRef layout = view.layoutManager();
    const ui::TextContainerRef& container = view.textContainer();
    if (!layout || !container)
        return std::nullopt;
    // The container takes the view's width so that lines wrap as they will on screen, and layout
    // is completed before the used height is read.
    container->setContainerSize(ui::Size(view.frame().size.width, container->containerSize().height));
    layout->ensureLayoutForTextContainer(container.get());
    return layout->usedRectForTextContainer(container.get()).size.height;
}

void VPGDPRConfirmDlg::onAgreeButtonClicked()
{
    answerConsent(true);
    close();
}

bool VPGDPRConfirmDlg::windowShouldClose(ui::Window&)
{
    // Closing counts as declining, and it is allowed even when the answer could not be delivered.
    answerConsent(false);
    return true;
}

void VPGDPRConfirmDlg::onMeetingGDPRConfirmDlgOpened()
{
    // Set even when this window is not visible, which is the case when the reply arrives during
    // initWithFrame.
    m_meetingGDPRlgHasOpened = true;
    if (isVisible())
        close();
}

void VPGDPRConfirmDlg::answerConsent(bool agreed)
{
    ITNPTAppAPI* app = VMPTHelper::getPTAppApi();
    IQorPrivacyConsent* consent = app ? app->GetPrivacyConsent() : nullptr;
    // Without the application or its consent interface the answer is dropped silently, and the
    // callers go on to close the window.
    if (!consent)
        return;
    if (agreed)
        consent->Agree();
    else
        consent->Disagree();
}
