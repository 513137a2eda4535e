// The recording pane's actions: the folder chooser, the options, the cloud
// storage report and the way to manage the cloud storage on the web.
#include "settings/record/SettingsRecordTab.h"

#include <utility>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMPopoverContent.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/FileSystemSpace.h"
#include "base/NotificationCenter.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "core/VPPTUtilHelper.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"
#include "settings/record/VMOpenPanel.h"
#include "settings/window/SettingTabs.h"
#include "ui/Application.h"
#include "ui/OutsideAddress.h"
#include "ui/Panel.h"
#include "ui/Workspace.h"

namespace {

// Tested against the conf options by isCMRQualified.
constexpr uint32_t kCMROptionBit = 0x10000000;
constexpr const char* kRecordPathWarning = "LN_Select_Record_Path_warning_30336";
// From this system version on the chooser is the standard panel and warns in
// its message line.
constexpr int kStandardChooserVersion = 15;

bool boxIsOn(const ui::Button& box) { return box.state() == ui::ControlState::On; }

// Gives 0 when there is no helper. As 0 is below kStandardChooserVersion, the pane then takes the
// VMOpenPanel path.
int recordSystemVersion()
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    return util ? util->getSystemVersion() : 0;
}

} // namespace

// The owner is held weakly, so each step down to the record object may come back null. Callers
// have to check the result on every use; nothing is cached here.
IQorRecordAPI* SettingsRecordTab::getRecordApi()
{
    auto me = owner();
    IQorConfMgrAPI* conf = me ? me->getConfAPI() : nullptr;
    return conf ? conf->GetRecordObj() : nullptr;
}

void SettingsRecordTab::initRecordPath()
{
    IQorRecordAPI* record = getRecordApi();
    if (!record)
        return;
    // A return value other than 1, or an empty path, leaves m_recordPath as it was, so an earlier
    // folder is not wiped by a failed read.
    IQorRecordAPI::QorString path;
    if (record->GetDefaultRecordPath(path) != 1 || std::string(path.c_str()).empty())
        return;
    m_recordPath = std::string(path.c_str());
    showPathInPopup();
}

// The popup item with tag 0 stands for the current folder: its title is replaced by the path and
// it becomes the selection. A popup without that item is left alone.
void SettingsRecordTab::showPathInPopup()
{
    const long index = m_outlets.popupButton->indexOfItemWithTag(0);
    if (index < 0)
        return;
    m_outlets.popupButton->itemAtIndex(index)->setTitle(m_recordPath.value_or(""));
    m_outlets.popupButton->selectItemAtIndex(index);
}

void SettingsRecordTab::saveDefaultRecordPath()
{
    if (IQorRecordAPI* record = getRecordApi(); record && m_recordPath)
        record->SetDefaultRecordPath(IQorRecordAPI::QorString(m_recordPath->c_str()));
}

void SettingsRecordTab::onChangeRecordPath()
{
    base::NotificationCenter::defaultCenter()->post(kNotiPTRequestConfExitFullScreen);
    // Puts the selection back on the folder item before the chooser opens. A cancelled chooser
    // returns early from onChooserEnded, so without this the popup would stay on whatever item the
    // user had picked.
    m_outlets.popupButton->selectItemWithTag(0);
    auto me = owner();
    if (!me)
        return;
    // The chooser is built once and reused until cleanUp drops it.
    if (!m_recordOpenPanel)
        m_recordOpenPanel = makeRecordOpenPanel();
    // The tab owns the panel, so a strong reference in the panel's callback could keep both alive.
    // With a weak one, an answer that arrives after the tab is gone is dropped.
    std::weak_ptr<SettingsRecordTab> weak = self<SettingsRecordTab>();
    m_recordOpenPanel->beginSheetModalForWindow(me->window(), [weak](ui::ModalResponse response) {
        if (auto tab = weak.lock())
            tab->onChooserEnded(response);
    });
}

std::shared_ptr<ui::OpenPanel> SettingsRecordTab::makeRecordOpenPanel()
{
    std::shared_ptr<ui::OpenPanel> panel;
    // Version 14 gets a VMOpenPanel, version 15 the standard panel. didChangeToDirectoryURL has to
    // split at the same version, since it drives the two kinds differently.
    if (recordSystemVersion() < kStandardChooserVersion) {
        auto tipped = VMOpenPanel::create();
        tipped->setTitle(VPBundleHelper::localizedString("Choose a new location"));
        // The warning text is handed over once here and stays out of sight until showTipView. The
        // standard panel gets its text only when a folder calls for it.
        tipped->setMessage(VPBundleHelper::localizedString(kRecordPathWarning));
        panel = tipped;
    } else {
        panel = ui::OpenPanel::openPanel();
        panel->setTitle(VPBundleHelper::localizedString("Choose a new location..."));
    }
    panel->setPrompt(VPBundleHelper::localizedString("Choose"));
    panel->setPanelDelegate(self<SettingsRecordTab>());
    panel->setAllowsMultipleSelection(false);
    // The result is stored as the recording folder, so the user may pick or create directories but
    // not choose a file.
    panel->setCanChooseFiles(false);
    panel->setCanChooseDirectories(true);
    panel->setCanCreateDirectories(true);
    panel->setResolvesAliases(true);
    return panel;
}

void SettingsRecordTab::onChooserEnded(ui::ModalResponse response)
{
    if (m_recordOpenPanel)
        m_recordOpenPanel->orderOut();
    // The panel may already have been released by cleanUp when the answer comes, hence the check
    // next to the one for a cancelled choice or a missing URL.
    if (response != ui::ModalResponseCode::OK || !m_recordOpenPanel || !m_recordOpenPanel->URL())
        return;
    // The member is set first because both showPathInPopup and saveDefaultRecordPath read it; the
    // pane is refreshed last, from the new folder.
    m_recordPath = m_recordOpenPanel->URL()->string();
    showPathInPopup();
    saveDefaultRecordPath();
    updateRecordTab();
}

void SettingsRecordTab::didChangeToDirectoryURL(ui::SavePanel& panel, const std::filesystem::path& directory)
{
    // Reports from a panel other than the tab's current chooser are ignored.
    if (&panel != m_recordOpenPanel.get())
        return;
    // The answer has three states: local, not local, and unknown. Only a definite "not local"
    // warns; a volume that cannot be judged counts as no reason to warn.
    const std::optional<bool> local = base::FileSystemSpace::isLocalVolume(directory);
    const bool warn = local.has_value() && !*local;
    // For whole versions this equals "at least 15", the opposite of the test in
    // makeRecordOpenPanel.
    const bool standard = recordSystemVersion() > kStandardChooserVersion - 1;
    if (standard) {
        // The empty string removes a warning left from the folder shown before.
        panel.setMessage(warn ? VPBundleHelper::localizedString(kRecordPathWarning) : std::string());
        return;
    }
    if (auto* tipped = dynamic_cast<VMOpenPanel*>(&panel))
        warn ? tipped->showTipView() : tipped->hideTipView();
}

void SettingsRecordTab::onOpenRecorderPath()
{
    if (m_recordPath)
        ui::Workspace::sharedWorkspace()->openFile(*m_recordPath);
}

// This option goes through the utility helper, not the record object, so it can be stored without
// a conf API.
void SettingsRecordTab::onEnableShareRecordFile(ui::Button& sender)
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setEnableShareRecordFile(boxIsOn(sender));
}

void SettingsRecordTab::onRecordAudioTrack(ui::Button& sender)
{
    if (IQorRecordAPI* record = getRecordApi())
        record->SetRecordAudioTrackOn(boxIsOn(sender));
}

void SettingsRecordTab::recordThumbnailsAction(ui::Button& sender)
{
    if (IQorRecordAPI* record = getRecordApi())
        record->SetRecordDuringSharingOn(boxIsOn(sender));
}

void SettingsRecordTab::optimizeForThirdEditorAction(ui::Button& sender)
{
    if (IQorRecordAPI* record = getRecordApi())
        record->SetOptimizeForThirdEditorOn(boxIsOn(sender));
}

void SettingsRecordTab::addTimestampAction(ui::Button& sender)
{
    if (IQorRecordAPI* record = getRecordApi())
        record->SetAddTimestampOn(boxIsOn(sender));
}

// Video next to the shared screen needs video while sharing: turning the
// one off turns the other off, turning the other on turns the one on.
void SettingsRecordTab::recordDuringSharingAction(ui::Button& sender)
{
    IQorRecordAPI* record = getRecordApi();
    if (!record)
        return;
    record->SetRecordDuringSharingOn(boxIsOn(sender));
    // The box and the stored option are separate, so both are changed. Example: with both boxes
    // on, turning sharing off stores false for sharing, then clears the side-by-side box and
    // stores false for it too. If side-by-side was already off, nothing more happens.
    if (!boxIsOn(sender) && boxIsOn(*m_outlets.sideBySideRecord)) {
        m_outlets.sideBySideRecord->setState(ui::ControlState::Off);
        record->SetSideBySideRecordOn(false);
    }
}

void SettingsRecordTab::sideBySideRecordAction(ui::Button& sender)
{
    IQorRecordAPI* record = getRecordApi();
    if (!record)
        return;
    record->SetSideBySideRecordOn(boxIsOn(sender));
    // The mirror case: turning side-by-side on with sharing off also switches sharing on, in box
    // and store. Turning side-by-side off leaves sharing as it is.
    if (boxIsOn(sender) && !boxIsOn(*m_outlets.recordDuringSharing)) {
        m_outlets.recordDuringSharing->setState(ui::ControlState::On);
        record->SetRecordDuringSharingOn(true);
    }
}

void SettingsRecordTab::optimizeForThirdEditorInfoAction(ui::Button& sender)
{
    togglePopover(m_outlets.recordOptimizeForThirdEditorPop, "LN_Setting_Record_Optimize_Info_28546", sender);
}

void SettingsRecordTab::showRecordPopover(ui::Button& sender)
{
    togglePopover(m_outlets.recordAddTimestampPop, "LN_Setting_Record_Timestamp_Info_28548", sender);
}

// The popover is passed by reference so that the one created on first use stays in the outlets.
// Later clicks reuse it, closing it when shown and showing it at the anchor otherwise; the text is
// looked up only at creation.
void SettingsRecordTab::togglePopover(ui::PopoverRef& popover, const char* text, ui::Button& anchor)
{
    if (!popover)
        popover = VMPopoverContent::initWithContent(VPBundleHelper::localizedString(text), ui::TextAlignment::Left, 10,
                                                    8, 300);
    if (popover->isShown()) {
        popover->close();
        return;
    }
    popover->showRelativeToRect(anchor.bounds(), anchor.self<ui::View>(), ui::RectEdge::MinY);
}

// Needs the option bit, cloud recording enabled and a user who is not a current corp user, all at
// once. Without an owner, conf API or context the answer is false.
bool SettingsRecordTab::isCMRQualified()
{
    auto me = owner();
    IQorConfMgrAPI* conf = me ? me->getConfAPI() : nullptr;
    IQorConfContext* context = conf ? conf->GetConfContext() : nullptr;
    if (!conf || !context)
        return false;
    return (context->GetConfOptions() & kCMROptionBit) && conf->IsCloudRecordEnabled() && !conf->IsCurrentCorpUser();
}

void SettingsRecordTab::checkRecordCMRInfo()
{
    if (!isCMRQualified())
        return;
    // isCMRQualified has just returned true, which it does only with a conf API present, so the
    // pointer is used without another check.
    if (auto me = owner())
        me->getConfAPI()->RequestUserCMRStorageInfo();
}

// The total stays 0 until a report has been stored, so even a qualified account gets false before
// then, and also when the report gives a total of 0.
bool SettingsRecordTab::havePermissionOfCMR() { return m_totalCMRStorageSize != 0 && isCMRQualified(); }

bool SettingsRecordTab::isAdminOrOwnerRole()
{
    auto me = owner();
    IQorConfContext* context = me ? me->getConfContext() : nullptr;
    if (!context)
        return false;
    // Roles 0 and 1 qualify; any other value, or no context, gives false.
    const int32_t role = context->GetAccountRole();
    return role == 0 || role == 1;
}

void SettingsRecordTab::OnCallbackUserCMRStorageInfo(const base::Value& info)
{
    // A value that is not a dictionary is ignored and the last report is kept.
    const base::Dictionary* report = info.dictionary();
    if (!report)
        return;
    m_totalCMRStorageSize = (*report)[kNotiConfParam].longLongValue();
    m_usedCMRStorageSize = (*report)[kNotiConfParam2].longLongValue();
    m_allowCMRExceedStorage = (*report)[kNotiConfParam3].boolValue();
    auto me = owner();
    // The figures are stored in any case, but the pane is redrawn and the window resized only
    // while this tab is the one on show.
    if (me && me->isWindowVisible() && me->getSelectedSettingViewIdentifier() == setting_tabs::kRecord) {
        updateRecordTab();
        me->updateTabSize();
    }
}

// The address comes from the service: only a web page is opened, handed to
// the opener as one argument, so that no other program can be started by it.
void SettingsRecordTab::onRecordCMRManageButtonClicked()
{
    auto me = owner();
    IQorConfContext* context = me ? me->getConfContext() : nullptr;
    if (!context)
        return;
    const std::string url = std::string(context->GetRecordingManagementURL().c_str());
    if (url.empty() || !ui::isOpenableOutsideAddress(url, ui::OutsideAddressKinds::WebPages))
        return;
    // The notification is posted only if the page was really opened.
    if (ui::Workspace::sharedWorkspace()->openURL(url))
        base::NotificationCenter::defaultCenter()->post(kNotiOpenBrowser);
}

void SettingsRecordTab::cleanUp()
{
    RecordTabOutlets& o = m_outlets;
    // Each member is emptied before its object is torn down, so a second call finds nothing to do.
    // The delegate is cleared first, so the panel no longer reports to this tab.
    if (auto panel = std::exchange(m_recordOpenPanel, nullptr)) {
        panel->setPanelDelegate(nullptr);
        if (auto* tipped = dynamic_cast<VMOpenPanel*>(panel.get()))
            tipped->cleanUp();
    }
    for (ui::ButtonRef* box : { &o.recordOptimizeForThirdEditor, &o.recordAddTimestamp, &o.recordDuringSharing,
                                &o.sideBySideRecord })
        if (auto taken = std::exchange(*box, nullptr)) {
            // The sharing actions dereference these boxes without a check, so a box must not fire
            // once the outlets are null.
            taken->setTargetAction({});
            taken->removeFromSuperview();
        }
    for (std::shared_ptr<VMButton>* help : { &o.recordOptimizeForThirdEditorInfo, &o.recordAddTimestampInfo })
        if (auto taken = std::exchange(*help, nullptr)) {
            taken->cleanUp();
            taken->discardCursorRects();
            taken->removeFromSuperview();
        }
    for (ui::PopoverRef* popover : { &o.recordOptimizeForThirdEditorPop, &o.recordAddTimestampPop })
        if (auto taken = std::exchange(*popover, nullptr))
            taken->close();
}
