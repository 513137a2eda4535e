// The recording and statistics panes of the Settings window, and the
// one-second refresh while the window shows.
#include "base/Timer.h"
#include "settings/VMDiagnosticMgr.h"
#include "settings/VMSettingWindowController.h"
#include "settings/record/SettingsRecordTab.h"
#include "settings/window/SettingTabs.h"
#include "settings/window/SettingWindowOutlets.h"
#include "ui/View.h"

void VMSettingWindowController::initRecordTab()
{
    if (m_recordTab)
        m_recordTab->initRecordTab();
}

void VMSettingWindowController::updateRecordTab()
{
    if (m_recordTab)
        m_recordTab->updateRecordTab();
}

void VMSettingWindowController::relayoutRecordTab()
{
    if (m_recordTab)
        m_recordTab->relayoutRecordTab();
}

void VMSettingWindowController::checkRecordCMRInfo()
{
    if (m_recordTab)
        m_recordTab->checkRecordCMRInfo();
}

void VMSettingWindowController::initRecordPath()
{
    if (m_recordTab)
        m_recordTab->initRecordPath();
}

void VMSettingWindowController::OnCallbackUserCMRStorageInfo(const base::Value& info)
{
    if (m_recordTab)
        m_recordTab->OnCallbackUserCMRStorageInfo(info);
}

// The work is done by a static function, so a path can be measured even when there is no record
// tab.
int64_t VMSettingWindowController::getFreeDiskSize(const std::string& path)
{
    return SettingsRecordTab::getFreeDiskSize(path);
}

// Without a record tab the answer is false, so callers cannot tell a missing tab from a missing
// permission.
bool VMSettingWindowController::havePermissionOfCMR() { return m_recordTab && m_recordTab->havePermissionOfCMR(); }

bool VMSettingWindowController::isAdminOrOwnerRole() { return m_recordTab && m_recordTab->isAdminOrOwnerRole(); }

// Callers must be ready for null, which is the result as long as there is no record tab.
IQorRecordAPI* VMSettingWindowController::getRecordApi() { return m_recordTab ? m_recordTab->getRecordApi() : nullptr; }

void VMSettingWindowController::addDiagnosticView()
{
    ui::ViewRef pane = getSettingViewWithIdentifier(setting_tabs::kStatistic);
    ui::ViewRef statistics = m_diagnosticMgr ? m_diagnosticMgr->getDiagnosticView() : nullptr;
    // Both views are needed. If either is missing the pane stays as it was, and a later call can
    // still add the statistics.
    if (!pane || !statistics)
        return;
    pane->addSubview(statistics);
    // The pane's bounds, not its frame, are used because a subview is placed in its parent's own
    // coordinates; this makes the statistics fill the pane.
    statistics->setFrame(pane->bounds());
}

void VMSettingWindowController::startTimer()
{
    // A running timer is kept, so repeated calls do not add up to several refreshes a second.
    if (m_timer && m_timer->isValid())
        return;
    // The repeating timer holds only a weak pointer. A strong one would let the timer and the
    // controller keep each other alive; with this one, a tick after the controller is gone does
    // nothing.
    std::weak_ptr<VMSettingWindowController> weak = self<VMSettingWindowController>();
    m_timer = base::Timer::scheduled(1.0, true, [weak](base::Timer&) {
        if (auto me = weak.lock())
            me->onTimer();
    });
}

void VMSettingWindowController::stopTimer()
{
    if (m_timer && m_timer->isValid())
        m_timer->invalidate();
    // Dropping the timer after it is invalidated lets startTimer schedule a new one.
    m_timer = nullptr;
}

// The microphone and speaker volumes are refreshed on each tick whichever tab is selected; the
// diagnostics follow only when their manager exists.
void VMSettingWindowController::onTimer()
{
    updateMicVolumn();
    updateSpeakerVolumn();
    if (m_diagnosticMgr)
        m_diagnosticMgr->updateDiagnosticInfo();
}
