// The personal meeting ID window's requests, results and geometry, each
// kept by its own collaborator.
#include "scheduling/VMEditPMIWindowController.h"

#include "scheduling/alternatehost/AlternateHostErrorText.h"
#include "scheduling/alternatehost/AlternateHostRefusalText.h"
#include "scheduling/pmi/PMIApplyID.h"
#include "scheduling/pmi/PMIFormLayout.h"
#include "scheduling/pmi/PMISaving.h"
#include "scheduling/pmi/PMIWindowOutlets.h"

// ---- Changing the ID ----

void VMEditPMIWindowController::switch2ApplyPMITab()
{
    // Without its collaborator this call does nothing. The guarded methods below do likewise, or
    // return 0 or null if they owe a result.
    if (m_applyID)
        m_applyID->switch2ApplyPMITab();
}

// Set as the new ID field's change action in initComponents, so it runs for edits the field
// reports.
void VMEditPMIWindowController::newIDTextChange() { updateApplyButtonStatus(); }

void VMEditPMIWindowController::updateApplyButtonStatus()
{
    if (m_applyID)
        m_applyID->updateApplyButtonStatus();
}

void VMEditPMIWindowController::startApplyingNewID()
{
    if (m_applyID)
        m_applyID->startApplyingNewID();
}

void VMEditPMIWindowController::cancelApplyingNewID()
{
    if (m_applyID)
        m_applyID->cancelApplyingNewID();
}

void VMEditPMIWindowController::sinkApplyingNewPMID(const base::Notification& notification)
{
    if (m_applyID)
        m_applyID->sinkApplyingNewPMID(notification);
}

// The init steps use this number to find the meeting, so m_applyID must exist before
// initComponents for the meeting's own settings to be read. 0 means there is no m_applyID.
int64_t VMEditPMIWindowController::getCurrentMeetingNumber() const
{
    return m_applyID ? m_applyID->getCurrentMeetingNumber() : 0;
}

// Calls the class and not the object, so it works before m_applyID is set.
std::string VMEditPMIWindowController::stripNonDigits(const std::string& text) { return PMIApplyID::stripNonDigits(text); }

// ---- Saving ----

void VMEditPMIWindowController::saveEditingPMInfo()
{
    if (m_saving)
        m_saving->saveEditingPMInfo();
}

// Null when there is no m_saving; a caller has to test the result before using it.
std::shared_ptr<VPMeetingItemAdapter> VMEditPMIWindowController::updateMeetingItem()
{
    return m_saving ? m_saving->updateMeetingItem() : nullptr;
}

void VMEditPMIWindowController::sinkPMInfoUpdated(const base::Notification& notification)
{
    if (m_saving)
        m_saving->sinkPMInfoUpdated(notification);
}

void VMEditPMIWindowController::onUpdateMeetingInfoSucceeded()
{
    if (m_saving)
        m_saving->onUpdateMeetingInfoSucceeded();
}

void VMEditPMIWindowController::onUpdateMeetingInfoFailed(int result, const std::string& errorMessage)
{
    if (m_saving)
        m_saving->onUpdateMeetingInfoFailed(result, errorMessage);
}

void VMEditPMIWindowController::restoreMeetingItemForAlternateHostError(const std::string& errorMessage)
{
    if (m_saving)
        m_saving->restoreMeetingItemForAlternateHostError(errorMessage);
}

// This and the next method use free functions, so error texts are available even without m_saving.
std::string VMEditPMIWindowController::stringWithErrorCodePSO(int code, const std::string& errMsg) const
{
    return alternate_host_error::displayErrorForResult(code, errMsg);
}

std::string VMEditPMIWindowController::replaceStringWithErrorCode(int code) const
{
    return alternate_host_error::replaceStringWithErrorCode(code);
}

// ---- Layout ----

void VMEditPMIWindowController::switchTabViewName(const std::string& identifier)
{
    if (m_layout)
        m_layout->switchTabViewName(identifier);
}

void VMEditPMIWindowController::updateTabSize()
{
    if (m_layout)
        m_layout->updateTabSize();
}

// One load calls this twice, from adjustTo3rdPartyModel and again after the "Both" rule, so the
// layout step has to bear being repeated.
void VMEditPMIWindowController::adjustAudioOptionsBox()
{
    if (m_layout)
        m_layout->adjustAudioOptionsBox();
}

double VMEditPMIWindowController::requiredMeetingBoxHeight() const
{
    return m_layout ? m_layout->requiredMeetingBoxHeight() : 0;
}

void VMEditPMIWindowController::adjustMeetingOptionBoxForRearrangeSubItems()
{
    if (m_layout)
        m_layout->adjustMeetingOptionBoxForRearrangeSubItems();
}

void VMEditPMIWindowController::adjustMainBox()
{
    if (m_layout)
        m_layout->adjustMainBox();
}

// 0 here means that there is no layout yet, not that the box may have no height.
double VMEditPMIWindowController::allowedMaxMainBoxHeight() const
{
    return m_layout ? m_layout->allowedMaxMainBoxHeight() : 0;
}

void VMEditPMIWindowController::scrollToBeginning()
{
    if (m_layout)
        m_layout->scrollToBeginning();
}

// The click handlers call this after adjustMainBox, so that it scrolls through boxes that already
// have their new size.
void VMEditPMIWindowController::scrollToMeetingOptions()
{
    if (m_layout)
        m_layout->scrollToMeetingOptions();
}

void VMEditPMIWindowController::resizeUpdateInfoFailedInfo()
{
    if (m_layout)
        m_layout->resizeUpdateInfoFailedInfo();
}
