// The schedule window's tracking-fields box: shown when the account has
// fields, laid out for the short or the advanced form of the options.
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "scheduling/vmTrackingFieldViewItem.h"
#include "scheduling/vmTrackingFieldsController.h"

// Shows the tracking-fields box when the controller has items, lays the fields out for the current
// mode, then refreshes the Schedule button. Both layouts go through layOutTrackingFields and
// differ in its last argument. Saving is held back while the box is visible and a required field
// is missing.
void VPScheduleWindowController::initTrackingFields()
{
    if (!m_outlets)
        return;
    const bool any = m_trackingFieldsController && m_trackingFieldsController->trackingFieldItemCount() > 0;
    // The box is only ever unhidden here; with no items it keeps its present state.
    if (any)
        m_outlets->trackingFieldsBox->setHidden(false);
    if (m_advanceUIMode)
        showAllTrackingFieldsUI();
    else
        showRequiredTrackingFieldsUI();
    // Comes last because trackingFieldsAllowSaving reads the box's visibility, which is settled
    // above.
    checkScheduleButtonStatus();
}

void VPScheduleWindowController::hideAllTrackingFieldsItems()
{
    if (!m_trackingFieldsController)
        return;
    // Hides the item views and leaves the box itself alone.
    for (const auto& item : m_trackingFieldsController->trackingFieldItemList())
        item->view()->setHidden(true);
}

void VPScheduleWindowController::showRequiredTrackingFieldsUI()
{
    if (m_trackingFieldsController && m_outlets)
        layOutTrackingFields(*m_trackingFieldsController, m_outlets->trackingFieldsBox, true);
}

void VPScheduleWindowController::showAllTrackingFieldsUI()
{
    if (m_trackingFieldsController && m_outlets)
        layOutTrackingFields(*m_trackingFieldsController, m_outlets->trackingFieldsBox, false);
}

bool VPScheduleWindowController::trackingFieldsAllowSaving() const
{
    // A hidden box never blocks saving, since the user could not fill in its fields.
    if (!m_outlets || m_outlets->trackingFieldsBox->isHidden() || !m_trackingFieldsController)
        return true;
    return !m_trackingFieldsController->missedRequiredTrackingFields();
}
