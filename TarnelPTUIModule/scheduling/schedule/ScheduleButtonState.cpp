/*
 * Enables and places the schedule window's buttons. Two tests share the required texts and
 * tracking fields: one adds the subject and sets four buttons alike, the other adds alternative
 * hosts and domains and sets the schedule button alone. For that button the latest call decides,
 * as no result is kept. When placing it, relayout fits the width and keeps the right margin, and
 * placeForEditing sets the height before handing over to it.
 */
#include "scheduling/schedule/ScheduleButtonState.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/VPPTUtilHelper.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/schedule/ScheduleDefaults.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

namespace {

bool scheduleButtonTextIsBlank(const std::string& text)
{
    return base::stringByTrimmingCharactersInSet(text, base::CharacterSet::whitespaceAndNewlineCharacterSet()).empty();
}

} // namespace

// The window's outlets are dereferenced here, so they must exist before this object is made.
ScheduleButtonState::ScheduleButtonState(VPScheduleWindowController& window)
    : m_window(window)
    , m_o(*window.outlets())
{
}

// A password that the box asks for, or a 3rd-party description that the
// audio choice asks for, is blank.
bool ScheduleButtonState::requiredTextMissing() const
{
    using schedule_defaults::isOn;
    if (isOn(m_o.needPasswordButton) && scheduleButtonTextIsBlank(m_o.passwordField->stringValue()))
        return true;
    // The description counts only while 3rd-party audio is chosen; blank text under another choice
    // is fine.
    return isOn(m_o.thirdPartyButton) && scheduleButtonTextIsBlank(m_o.thirdPartyAudioTextView->string());
}

void ScheduleButtonState::updateButtonStatus()
{
    const bool enabled = !scheduleButtonTextIsBlank(m_o.subjectField->stringValue()) && !requiredTextMissing()
        && m_window.trackingFieldsAllowSaving();
    for (const auto& button : { m_o.scheduleButton, m_o.addToCalButton, m_o.addToGoogleButton, m_o.sendEmailButton })
        button->setEnabled(enabled);
}

void ScheduleButtonState::checkScheduleButtonStatus()
{
    bool enabled = !requiredTextMissing() && m_window.trackingFieldsAllowSaving() && !m_window.checkAlternateHostError();
    if (enabled && !m_o.domainsTextView->isHidden())
        enabled = !VPPTUtilHelper::checkDomainsError(m_o.domainsTextView->string());
    m_o.scheduleButton->setEnabled(enabled);
}

void ScheduleButtonState::relayout()
{
    const ui::ButtonRef& button = m_o.scheduleButton;
    button->sizeToFit();
    ui::Rect frame = button->frame();
    // The width is settled before x, which is measured back from the parent's right edge.
    frame.size.width = std::max(frame.size.width, kMinimumWidth);
    if (auto parent = button->superview())
        frame.origin.x = parent->frame().size.width - kRightMargin - frame.size.width;
    button->setFrame(frame);
}

void ScheduleButtonState::placeForEditing()
{
    const ui::ButtonRef& button = m_o.scheduleButton;
    ui::Rect frame = button->frame();
    frame.origin = ui::Point(m_o.window->frame().size.width - frame.size.width - kRightMargin, kEditingY);
    button->setFrame(frame);
    // Fits the width again and corrects x to match; y stays at kEditingY, since relayout doesn't
    // touch it.
    relayout();
}
