#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/Value.h"
#include "settings/record/RecordTabOutlets.h"
#include "ui/SavePanel.h"

class IQorRecordAPI;
class VMSettingWindowController;

// The recording pane of the Settings window: where local recordings go and
// the free space there, the folder chooser (with its warning for folders on
// network volumes), the end-of-meeting location option, the five recording
// options the business layer keeps, and, for accounts with cloud recording,
// the cloud storage in use with a way to manage it on the web. It keeps
// only the folder and the last cloud storage report.
class SettingsRecordTab : public base::Object, public ui::SavePanelDelegate {
public:
    static std::shared_ptr<SettingsRecordTab> create(const std::shared_ptr<VMSettingWindowController>& owner);
    ~SettingsRecordTab() override;

    ui::ViewRef view() const { return m_outlets.recordView; }
    const RecordTabOutlets& outlets() const { return m_outlets; }

    void initRecordTab();
    void updateRecordTab();
    void relayoutRecordTab();
    void resetRecordViewContainer();
    void checkRecordCMRInfo();
    void initRecordPath();
    void OnCallbackUserCMRStorageInfo(const base::Value& info);
    // Free space of the path's volume in MiB; -1 without a path, 0 when the
    // volume cannot be read.
    static int64_t getFreeDiskSize(const std::string& path);
    bool havePermissionOfCMR();
    bool isAdminOrOwnerRole();
    IQorRecordAPI* getRecordApi();
    void saveDefaultRecordPath();

    const std::optional<std::string>& recordPath() const { return m_recordPath; }
    std::shared_ptr<ui::OpenPanel> recordOpenPanel() const { return m_recordOpenPanel; }
    int64_t totalCMRStorageSize() const { return m_totalCMRStorageSize; }
    int64_t usedCMRStorageSize() const { return m_usedCMRStorageSize; }
    bool allowCMRExceedStorage() const { return m_allowCMRExceedStorage; }

    // Actions.
    void onChangeRecordPath();
    void onOpenRecorderPath();
    void onEnableShareRecordFile(ui::Button& sender);
    void onRecordAudioTrack(ui::Button& sender);
    void recordThumbnailsAction(ui::Button& sender);
    void optimizeForThirdEditorAction(ui::Button& sender);
    void optimizeForThirdEditorInfoAction(ui::Button& sender);
    void addTimestampAction(ui::Button& sender);
    void showRecordPopover(ui::Button& sender);
    void recordDuringSharingAction(ui::Button& sender);
    void sideBySideRecordAction(ui::Button& sender);
    void onRecordCMRManageButtonClicked();
    // The chooser shows another folder.
    void didChangeToDirectoryURL(ui::SavePanel& panel, const std::filesystem::path& directory) override;

    // Releases the created boxes, the help buttons, the popovers and the chooser.
    void cleanUp();

private:
    SettingsRecordTab() = default;
    void setTexts();
    void layoutTopRow();
    void createOptionControls();
    void bindActions();
    void updateFreeSpace();
    void updateOptionBoxes();
    void updateCloudSection();
    void layoutOptionBoxes(double x0, double width);
    void layoutCloudSection(double labelWidth, double width);
    bool isCMRQualified();
    std::shared_ptr<ui::OpenPanel> makeRecordOpenPanel();
    void onChooserEnded(ui::ModalResponse response);
    void showPathInPopup();
    void togglePopover(ui::PopoverRef& popover, const char* text, ui::Button& anchor);
    std::shared_ptr<VMSettingWindowController> owner() const { return m_owner.lock(); }

    std::weak_ptr<VMSettingWindowController> m_owner;
    RecordTabOutlets m_outlets;
    std::optional<std::string> m_recordPath;
    std::shared_ptr<ui::OpenPanel> m_recordOpenPanel;
    int64_t m_totalCMRStorageSize { 0 };
    int64_t m_usedCMRStorageSize { 0 };
    bool m_allowCMRExceedStorage { false };
};
