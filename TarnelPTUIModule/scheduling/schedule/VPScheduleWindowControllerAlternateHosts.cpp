// The schedule window's alternative-hosts field: the window operations and
// text view messages of the field, answered by its AlternateHostField.
#include "scheduling/VPScheduleWindowController.h"

#include "scheduling/VMAlternateHostController.h"
#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"

// Passes the window's alternative-host calls and the text view callbacks on to
// m_alternateHostField, which may be null. Without it the plain forwards do nothing or give a
// neutral answer: no error, no text, an empty range, or a height of 30. The three text view
// callbacks can be called for other text views too, so they compare the sender with the outlet
// before they involve the field.
bool VPScheduleWindowController::checkAlternateHostError() const
{
    return m_alternateHostField && m_alternateHostField->checkAlternateHostError();
}

std::optional<std::string> VPScheduleWindowController::getAlternateHostWhenSelectionChange()
{
    return m_alternateHostField ? m_alternateHostField->getAlternateHostWhenSelectionChange() : std::nullopt;
}

void VPScheduleWindowController::initAlternatehostSearchListWithString(const std::string& text)
{
    if (m_alternateHostField)
        m_alternateHostField->initAlternatehostSearchListWithString(text);
}

void VPScheduleWindowController::selectUserInAlternateHostSearchList(const base::Dictionary& userInfo)
{
    if (m_alternateHostField)
        m_alternateHostField->selectUserInAlternateHostSearchList(userInfo);
}

void VPScheduleWindowController::updateAlternateHostTextViewByEmail(const std::string& email)
{
    if (m_alternateHostField)
        m_alternateHostField->updateAlternateHostTextViewByEmail(email);
}

double VPScheduleWindowController::requiredAHTextFieldHeight() const
{
    return m_alternateHostField ? m_alternateHostField->requiredAHTextFieldHeight() : 30;
}

void VPScheduleWindowController::rearrangeAlternateHostTextField()
{
    if (m_alternateHostField)
        m_alternateHostField->rearrangeAlternateHostTextField();
}

std::shared_ptr<VMAlternateHostController> VPScheduleWindowController::alternateHostController() const
{
    return m_alternateHostField ? m_alternateHostField->controller() : nullptr;
}

base::Range VPScheduleWindowController::alternateHostTextRange() const
{
    return m_alternateHostField ? m_alternateHostField->alternateHostTextRange() : base::Range { 0, 0 };
}

// A true answer also guarantees that m_alternateHostField is set; the callbacks below dereference
// it on the strength of this test alone, so the null checks must stay here. Views are matched by
// address, not by content.
bool VPScheduleWindowController::isAlternateHostTextView(const ui::TextView& view) const
{
    return m_outlets && m_alternateHostField && &view == m_outlets->alternateHostTextView.get();
}

void VPScheduleWindowController::textViewDidChangeSelection(ui::TextView& view, base::Range)
{
    if (isAlternateHostTextView(view))
        m_alternateHostField->textViewDidChangeSelection();
}

bool VPScheduleWindowController::doCommandBySelector(ui::TextView& view, std::string_view selector)
{
    // Tab moves the keyboard focus on, whichever text view sent it. True is returned even when the
    // view has no window, so the command counts as handled either way.
    if (selector == "insertTab:") {
        if (auto shown = view.window())
            shown->selectNextKeyView();
        return true;
    }
    return isAlternateHostTextView(view) && m_alternateHostField->doCommandBySelector(selector);
}

void VPScheduleWindowController::textDidChange(ui::TextView& view)
{
    if (isAlternateHostTextView(view))
        m_alternateHostField->textDidChange();
    // Outside the condition on purpose: edits in the other text views refresh the schedule button
    // as well.
    checkScheduleButtonStatus();
}
