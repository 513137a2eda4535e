/*
 * Puts certificate questions to the user one at a time. Each request is copied with its alert type
 * into m_waiting; askNext moves the front one into m_event, builds its text and shows it, and
 * answer passes the user's choice on and asks the next. A set m_event means taken up but not yet
 * answered, which can be so even while no alert is visible.
 */
#include "core/VMSecurityMgr.h"

#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTAlertMgr.h"
#include "core/VMPTHelper.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/ParagraphStyle.h"

namespace {
ui::FontRef securityAlertLabelFont()
{
    // The named font may not be installed, in which case the lookup gives null and the bold system
    // font stands in.
    ui::FontRef font = ui::Font::fontWithName("SFProText-Bold", 13);
    return font ? font : ui::Font::boldSystemFontOfSize(13);
}
} // namespace

std::shared_ptr<VMSecurityMgr> VMSecurityMgr::create() { return std::shared_ptr<VMSecurityMgr>(new VMSecurityMgr()); }

void VMSecurityMgr::showSecurityCertAlertWithEvent(VelaCertEvent_s* event)
{
    enqueue(event, VMPTAlertMgr::kSecurityAlertTrustAllowed);
}

void VMSecurityMgr::showSecurityCertBlockAlertWithWithEvent(VelaCertEvent_s* event)
{
    enqueue(event, VMPTAlertMgr::kSecurityAlertTrustNotAllowed);
}

void VMSecurityMgr::enqueue(const VelaCertEvent_s* event, int alertType)
{
    if (!event)
        return;
    m_waiting.push_back(Question { *event, alertType });
    // A new request also revives a question that was closed unanswered: if A was closed and B
    // arrives, A is shown again and B waits.
    if (!isQuestionOnScreen())
        askNext();
}

bool VMSecurityMgr::isQuestionOnScreen() const
{
    auto alerts = ptmanagers::alertMgr();
    VPAlert* alert = alerts ? alerts->alert() : nullptr;
    // The alert manager has other alerts too, so a visible one counts only when its type matches
    // the question's.
    return m_event && alert && alert->isVisible() && alert->alertType() == m_alertType;
}

// A request whose question was closed unanswered (another alert took its
// place) is asked again before the waiting ones.
void VMSecurityMgr::askNext()
{
    if (!m_event) {
        if (m_waiting.empty())
            return;
        m_event = m_waiting.front().event;
        m_alertType = m_waiting.front().alertType;
        m_waiting.pop_front();
    }
    const bool trustForm = m_alertType == VMPTAlertMgr::kSecurityAlertTrustAllowed;
    const std::string label = VPBundleHelper::localizedString("LN_Security_NNot_Verified_Label_42898");
    const std::string content = trustForm
        ? base::stringWithFormat(VPBundleHelper::localizedString("LN_Security_Not_Private_Content_42898"),
                                 { m_event->cert_item_.issuer_.str() })
        : VPBundleHelper::localizedString("LN_Security_NNot_Verified_Content_42898");
    const ui::AttributedString text = prepareAlertStringWithLable(label, content);
    auto alerts = ptmanagers::alertMgr();
    if (text.length() == 0 || !alerts) {
        m_event.reset();
        return;
    }
    alerts->showSecurityAlertWithAttributeInfo(text, m_alertType);
}

ui::AttributedString VMSecurityMgr::prepareAlertStringWithLable(const std::string& label, const std::string& content)
{
    ui::AttributedString text;
    // Returning here keeps the length at 0, which askNext tests; the line break added below would
    // otherwise make it 1.
    if (label.empty() && content.empty())
        return text;
    ui::ParagraphStyle labelStyle;
    labelStyle.setMaximumLineHeight(18);
    labelStyle.setParagraphSpacing(9);
    // The line break ends the label's paragraph, so its line height and spacing do not reach the
    // content.
    text.append(label + "\n",
                ui::TextAttributes { .font = securityAlertLabelFont(),
                                     .foregroundColor = ui::Color::blackColor(),
                                     .paragraphStyle = labelStyle });
    text.append(content,
                ui::TextAttributes { .font = ui::Font::fontWithNameOrSystemFont("SFProText-Regular", 12),
                                     .foregroundColor = ui::Color::blackColor() });
    return text;
}

void VMSecurityMgr::onTrust() { answer(true); }

void VMSecurityMgr::onNotTrust() { answer(false); }

void VMSecurityMgr::answer(bool trust)
{
    if (!m_event)
        return;
    // Copied and cleared first, so that askNext takes the next waiting request and does not show
    // this one again.
    const VelaCertEvent_s event = *m_event;
    m_event.reset();
    if (ITNPTAppAPI* app = VMPTHelper::getPTAppApi())
        app->AnswerCertEvent(event, trust, trust);
    askNext();
}
