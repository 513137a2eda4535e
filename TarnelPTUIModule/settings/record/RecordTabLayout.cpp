/*
 * Creates the recording pane's fixed controls and puts them at their starting frames. load() fills
 * the outlets with the local recording controls, then has loadCloudSection build the cloud block
 * and adds it at the bottom of the pane. Titles are mostly empty and buttons have no action yet;
 * SettingsRecordTab supplies both, along with the final widths and the further option boxes.
 */
#include "settings/record/RecordTabOutlets.h"

#include "settings/record/VPSettingCMRVolumeIndicator.h"
#include "ui/View.h"

namespace record_tab_layout {
namespace {

constexpr double kWidth = 670;
constexpr double kCloudHeight = 96;

ui::TextFieldRef makeRecordLabel(const ui::Rect& frame)
{
    ui::TextFieldRef label = ui::TextField::labelWithString("");
    label->setFrame(frame);
    // The flexible margin is the one below, so the control keeps its distance from the top when
    // the pane grows: 96 points more height lifts a control at y 130 to 226.
    label->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    return label;
}

ui::ButtonRef makeRecordCheckBox(const ui::Rect& frame)
{
    ui::ButtonRef box = ui::Button::checkboxWithTitle("");
    box->setFrame(frame);
    box->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    return box;
}

void loadCloudSection(RecordTabOutlets& o)
{
    o.recordCMRViewContainer = ui::View::create(ui::Rect(0, 0, kWidth, kCloudHeight));
    // The flexible margin is above, so this block stays at the bottom while the local controls
    // move up.
    o.recordCMRViewContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxYMargin);
    o.recordCloudLabel = makeRecordLabel(ui::Rect(20, 66, 120, 17));
    o.recordCMROverallVolumeTextField = makeRecordLabel(ui::Rect(160, 66, 460, 17));
    o.recordCMRUsedVolumeIndicator = VPSettingCMRVolumeIndicator::create(ui::Rect(160, 44, 360, 10));
    o.recordCMRUsedVolumeTextField = makeRecordLabel(ui::Rect(160, 16, 300, 17));
    o.recordCMRManageButton = ui::Button::buttonWithTitle("", nullptr);
    o.recordCMRManageButton->setFrame(ui::Rect(530, 34, 100, 28));
    for (const ui::ViewRef& view :
         std::initializer_list<ui::ViewRef> { o.recordCloudLabel, o.recordCMROverallVolumeTextField,
                                              o.recordCMRUsedVolumeIndicator, o.recordCMRUsedVolumeTextField,
                                              o.recordCMRManageButton })
        o.recordCMRViewContainer->addSubview(view);
}

} // namespace

void load(RecordTabOutlets& o)
{
    o.recordView = ui::View::create(ui::Rect(0, 0, kWidth, kLocalHeight));
    o.recordView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    o.recordLocalLabel = makeRecordLabel(ui::Rect(20, 214, 120, 17));
    // Starts at the same x as the local label; relayoutRecordTab moves it right when that label is
    // shown.
    o.storeTitle = makeRecordLabel(ui::Rect(20, 214, 200, 17));
    o.popupButton = ui::PopUpButton::create(ui::Rect(220, 208, 300, 26));
    o.popupButton->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    // Item 0 begins untitled with tag 0. The second item, tag 1, is kept in chooseItem so that its
    // title and action can be set later.
    o.popupButton->addItemWithTitle("");
    o.popupButton->itemAtIndex(0)->setTag(0);
    o.popupButton->addItemWithTitle("Choose a new location...");
    o.chooseItem = o.popupButton->lastItem();
    o.chooseItem->setTag(1);
    o.openRecordButton = ui::Button::buttonWithTitle("", nullptr);
    o.openRecordButton->setFrame(ui::Rect(580, 206, 80, 28));
    o.openRecordButton->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    o.diskVolumeTextField = makeRecordLabel(ui::Rect(20, 186, 520, 17));
    o.shareRecordFileButton = makeRecordCheckBox(ui::Rect(20, 158, 560, 18));
    o.recordAudioTrackButton = makeRecordCheckBox(ui::Rect(20, 130, 560, 18));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             o.recordLocalLabel, o.storeTitle, o.popupButton, o.openRecordButton, o.diskVolumeTextField,
             o.shareRecordFileButton, o.recordAudioTrackButton })
        o.recordView->addSubview(view);
    // Must come before the next line, which adds the container made here.
    loadCloudSection(o);
    o.recordView->addSubview(o.recordCMRViewContainer);
}

} // namespace record_tab_layout
