#pragma once

#include <memory>

#include "ui/Button.h"
#include "ui/Forward.h"
#include "ui/MenuItem.h"
#include "ui/PopUpButton.h"
#include "ui/Popover.h"
#include "ui/TextField.h"

class VMButton;
class VPSettingCMRVolumeIndicator;

// The recording pane's controls: those of its layout, and those the pane
// creates at set-up (the three option boxes after the audio-track one, the
// two help buttons and their popovers).
struct RecordTabOutlets {
    ui::ViewRef recordView;
    ui::TextFieldRef recordLocalLabel;
    ui::TextFieldRef storeTitle;
    ui::PopUpButtonRef popupButton;
    ui::MenuItemRef chooseItem;
    ui::ButtonRef openRecordButton;
    ui::TextFieldRef diskVolumeTextField;
    ui::ButtonRef shareRecordFileButton;
    ui::ButtonRef recordAudioTrackButton;
    ui::ButtonRef recordOptimizeForThirdEditor;
    std::shared_ptr<VMButton> recordOptimizeForThirdEditorInfo;
    ui::PopoverRef recordOptimizeForThirdEditorPop;
    ui::ButtonRef recordAddTimestamp;
    std::shared_ptr<VMButton> recordAddTimestampInfo;
    ui::PopoverRef recordAddTimestampPop;
    ui::ButtonRef recordDuringSharing;
    ui::ButtonRef sideBySideRecord;
    ui::ViewRef recordCMRViewContainer;
    ui::TextFieldRef recordCloudLabel;
    ui::TextFieldRef recordCMROverallVolumeTextField;
    ui::TextFieldRef recordCMRUsedVolumeTextField;
    std::shared_ptr<VPSettingCMRVolumeIndicator> recordCMRUsedVolumeIndicator;
    ui::ButtonRef recordCMRManageButton;
};

namespace record_tab_layout {

// The pane's height without the cloud section.
constexpr double kLocalHeight = 250;
// Makes the pane and the controls of its layout.
void load(RecordTabOutlets& outlets);

} // namespace record_tab_layout
