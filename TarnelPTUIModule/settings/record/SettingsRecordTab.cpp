/*
 * Runs the recording pane of the settings window: its texts, option boxes, free disk space and
 * cloud storage figures. create() loads the fixed controls, initRecordTab() adds titles, the
 * remaining boxes and the actions, and updateRecordTab() then fills in current values and lays the
 * pane out again. The controls live in m_outlets, which these steps share, and the option boxes in
 * it stay null until initRecordTab() has run. Cloud permission decides the pane's height and left
 * column; the admin or owner role decides how much of the cloud section appears.
 */
#include "settings/record/SettingsRecordTab.h"

#include <algorithm>
#include <cstdio>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/FileSystemSpace.h"
#include "base/StringFormat.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorRecordAPI.h"
#include "core/VPPTUtilHelper.h"
#include "settings/VMSettingWindowController.h"
#include "settings/record/RecordStorageTexts.h"
#include "settings/record/VPSettingCMRVolumeIndicator.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/View.h"

namespace {

constexpr const char* kRecordLocalLabel = "Local Recording :";
constexpr const char* kRecordCloudLabel = "Cloud Recording :";
constexpr const char* kRecordManage = "Manage...";
constexpr const char* kRecordManageOnWeb = "LN_Setting_Record_Manage_On_Web_32812";
constexpr double kRecordMinButtonWidth = 80;
constexpr double kRecordHelpSize = 12;

std::string recordText(const char* key) { return VPBundleHelper::localizedString(key); }

void setRecordOn(ui::Button& box, bool on) { box.setState(on ? ui::ControlState::On : ui::ControlState::Off); }

// The boxes made at set-up are not there before it.
void setRecordOn(const ui::ButtonRef& box, bool on)
{
    // Lets updateRecordTab run before initRecordTab without touching a missing box.
    if (box)
        setRecordOn(*box, on);
}

double widthOf(const ui::ViewRef& view) { return view ? view->frame().size.width : 0; }

void setRecordX(const ui::ViewRef& view, double x)
{
    // Unlike widthOf, this needs a view that exists. Only x changes, so the vertical layout is
    // kept.
    view->setFrameOrigin(ui::Point(x, view->frame().origin.y));
}

// Narrows a box to `limit`, its title cut at the tail; true when it had to.
bool capRecordWidth(ui::Button& box, double limit)
{
    if (box.frame().size.width <= limit)
        return false;
    box.setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    box.setFrameSize(ui::Size(limit, box.frame().size.height));
    return true;
}

} // namespace

std::shared_ptr<SettingsRecordTab> SettingsRecordTab::create(const std::shared_ptr<VMSettingWindowController>& owner)
{
    std::shared_ptr<SettingsRecordTab> tab(new SettingsRecordTab());
    tab->m_owner = owner;
    record_tab_layout::load(tab->m_outlets);
    // Stays hidden until resetRecordViewContainer finds that the account has cloud permission.
    tab->m_outlets.recordCMRViewContainer->setHidden(true);
    return tab;
}

SettingsRecordTab::~SettingsRecordTab() = default;

void SettingsRecordTab::initRecordTab()
{
    // The order below matters: titles are set before layoutTopRow measures them, and the option
    // controls are created before bindActions connects them.
    checkRecordCMRInfo();
    setTexts();
    layoutTopRow();
    createOptionControls();
    m_outlets.recordCMRManageButton->setHidden(false);
    bindActions();
}

void SettingsRecordTab::setTexts()
{
    RecordTabOutlets& o = m_outlets;
    o.recordLocalLabel->setStringValue(recordText(kRecordLocalLabel));
    o.recordLocalLabel->sizeToFit();
    o.storeTitle->setStringValue(recordText("Store my recordings at:"));
    o.chooseItem->setTitle(recordText("Choose a new location..."));
    o.openRecordButton->setTitle(recordText("Open"));
    o.shareRecordFileButton->setTitle(recordText("Choose a location for recorded files when meeting ends"));
    o.recordAudioTrackButton->setTitle(recordText("Record a separate audio file for each participant who speaks"));
    o.recordCloudLabel->setStringValue(recordText(kRecordCloudLabel));
    o.recordCMRManageButton->setTitle(recordText(kRecordManage));
}

void SettingsRecordTab::layoutTopRow()
{
    // Without the window there is no width to lay out against, so the frames from the layout
    // remain.
    auto me = owner();
    if (!me)
        return;
    RecordTabOutlets& o = m_outlets;
    const double W = me->window()->contentView()->frame().size.width;
    o.storeTitle->sizeToFit();
    // A long translation may take at most two thirds of the window: 446 points and a fraction at a
    // width of 670. This leaves room for the popup and the Open button.
    o.storeTitle->setFrameSize(ui::Size(std::min(widthOf(o.storeTitle), 2 * W / 3), o.storeTitle->frame().size.height));
    o.openRecordButton->sizeToFit();
    // The upper limit is applied last and so wins in a narrow window: at W = 300 the button gets
    // 60 points, not the minimum of 80. At W = 670 it lies between 80 and 134.
    const double openWidth = std::min(std::max(widthOf(o.openRecordButton), kRecordMinButtonWidth), W / 5);
    ui::Rect open = o.openRecordButton->frame();
    o.openRecordButton->setFrame(ui::Rect(W - openWidth - 10, open.origin.y, openWidth, open.size.height));
    const double popupX = o.storeTitle->frame().origin.x + widthOf(o.storeTitle);
    const ui::Rect popup = o.popupButton->frame();
    // The popup fills the gap between title and button. With W = 670, a title 200 wide at x 20 and
    // an Open button of 80, it runs from 220 to 580, 360 points.
    o.popupButton->setFrame(ui::Rect(popupX, popup.origin.y, o.openRecordButton->frame().origin.x - popupX,
                                     popup.size.height));
    o.recordCMRManageButton->sizeToFit();
    const double manageWidth = std::max(widthOf(o.recordCMRManageButton), kRecordMinButtonWidth);
    const ui::Rect manage = o.recordCMRManageButton->frame();
    o.recordCMRManageButton->setFrame(ui::Rect(W - manageWidth - 10, manage.origin.y, manageWidth, manage.size.height));
    const ui::Rect bar = o.recordCMRUsedVolumeIndicator->frame();
    // The bar ends 10 points before the Manage button: with the button at x 580 and the bar at
    // 160, it is 410 wide.
    o.recordCMRUsedVolumeIndicator->setFrameSize(
        ui::Size(o.recordCMRManageButton->frame().origin.x - 10 - bar.origin.x, bar.size.height));
}

void SettingsRecordTab::createOptionControls()
{
    RecordTabOutlets& o = m_outlets;
    // Makes a check box that is off and sized to its title. It has no position yet;
    // layoutOptionBoxes stacks the boxes, and updateOptionBoxes sets their real states.
    const auto makeBox = [&o](const char* key) {
        ui::ButtonRef box = ui::Button::create();
        box->setButtonType(ui::ButtonType::Switch);
        box->setTitle(recordText(key));
        box->setFont(ui::Font::systemFontOfSize(13));
        setRecordOn(*box, false);
        box->setAutoresizingMask(ui::Autoresizing::MinYMargin);
        box->sizeToFit();
        o.recordView->addSubview(box);
        return box;
    };
    // Makes a 12-point help button at the origin; layoutOptionBoxes later centres it beside its
    // box.
    const auto makeHelp = [&o]() {
        std::shared_ptr<VMButton> help = VMButton::create(ui::Rect(0, 0, kRecordHelpSize, kRecordHelpSize));
        help->setNormalImage(VPBundleHelper::resBundleImageForResource("setting_question_normal", "png"));
        help->setHoverImage(VPBundleHelper::resBundleImageForResource("setting_question_hover", "png"));
        help->setPressImage(VPBundleHelper::resBundleImageForResource("setting_question_press", "png"));
        help->setTitle("");
        help->setImage(nullptr);
        help->setImagePosition(ui::ImagePosition::ImageOnly);
        help->addCursorRect(help->bounds(), ui::Cursor::pointingHandCursor());
        // Passed as a function, so the text is looked up when the description is asked for, not
        // fixed at set-up.
        help->setAccessibilityDescriptionBlock([] { return recordText("LN_Help_String_40539"); });
        help->setAutoresizingMask(ui::Autoresizing::MinYMargin);
        o.recordView->addSubview(help);
        return help;
    };
    o.recordOptimizeForThirdEditor = makeBox("LN_Setting_Record_Optimize_28546");
    o.recordAddTimestamp = makeBox("LN_Setting_Record_Timestamp_28548");
    o.recordOptimizeForThirdEditorInfo = makeHelp();
    o.recordAddTimestampInfo = makeHelp();
    o.recordDuringSharing = makeBox("LN_Setting_Record_During_Sharing_39256");
    o.sideBySideRecord = makeBox("LN_Setting_Record_Video_Next_To_Share_39256");
}

void SettingsRecordTab::bindActions()
{
    RecordTabOutlets& o = m_outlets;
    // The same shared pointer serves every binding, so this has to run on an object already owned
    // by a shared_ptr, as create() ensures.
    auto me = self<SettingsRecordTab>();
    ui::bindAction(o.chooseItem, me, &SettingsRecordTab::onChangeRecordPath, "onChangeRecordPath:");
    ui::bindAction(o.openRecordButton, me, &SettingsRecordTab::onOpenRecorderPath, "onOpenRecorderPath:");
    ui::bindAction(o.shareRecordFileButton, me, &SettingsRecordTab::onEnableShareRecordFile, "onEnableShareRecordFile:");
    ui::bindAction(o.recordAudioTrackButton, me, &SettingsRecordTab::onRecordAudioTrack, "onRecordAudioTrack:");
    ui::bindAction(o.recordOptimizeForThirdEditor, me, &SettingsRecordTab::optimizeForThirdEditorAction,
                   "optimizeForThirdEditorAction:");
    ui::bindAction(o.recordOptimizeForThirdEditorInfo, me, &SettingsRecordTab::optimizeForThirdEditorInfoAction,
                   "optimizeForThirdEditorInfoAction:");
    ui::bindAction(o.recordAddTimestamp, me, &SettingsRecordTab::addTimestampAction, "addTimestampAction:");
    ui::bindAction(o.recordAddTimestampInfo, me, &SettingsRecordTab::showRecordPopover, "showRecordPopover:");
    ui::bindAction(o.recordDuringSharing, me, &SettingsRecordTab::recordDuringSharingAction,
                   "recordDuringSharingAction:");
    ui::bindAction(o.sideBySideRecord, me, &SettingsRecordTab::sideBySideRecordAction, "sideBySideRecordAction:");
    ui::bindAction(o.recordCMRManageButton, me, &SettingsRecordTab::onRecordCMRManageButtonClicked,
                   "onRecordCMRManageButtonClicked:");
}

void SettingsRecordTab::updateRecordTab()
{
    const bool permitted = havePermissionOfCMR();
    // The height is settled first, because resizing moves the controls that later steps place
    // relative to one another.
    resetRecordViewContainer();
    m_outlets.recordLocalLabel->setHidden(!permitted);
    updateFreeSpace();
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    setRecordOn(*m_outlets.shareRecordFileButton, util && util->isEnableShareRecordFile());
    updateOptionBoxes();
    // Comes before the relayout: it may change the Manage button's title and width, from which
    // layoutCloudSection works out positions.
    if (permitted)
        updateCloudSection();
    relayoutRecordTab();
}

void SettingsRecordTab::resetRecordViewContainer()
{
    const bool permitted = havePermissionOfCMR();
    m_outlets.recordCMRViewContainer->setHidden(!permitted);
    // 250 points without the cloud section, 346 with its 96.
    const double height = record_tab_layout::kLocalHeight
        + (permitted ? m_outlets.recordCMRViewContainer->frame().size.height : 0);
    const ui::Rect frame = m_outlets.recordView->frame();
    // The origin shifts by the height difference so that the top edge stays put: a pane at y 0
    // growing from 250 to 346 moves to y -96, and its top remains at 250.
    m_outlets.recordView->setFrame(
        ui::Rect(frame.origin.x, frame.origin.y + frame.size.height - height, frame.size.width, height));
}

void SettingsRecordTab::updateFreeSpace()
{
    // In whole megabytes. An unset path gives -1 and a failed query 0, and both end in the red
    // warning below.
    const int64_t free = getFreeDiskSize(m_recordPath.value_or(""));
    ui::TextField& line = *m_outlets.diskVolumeTextField;
    // Exactly 1024 MB still gets the warning. 1536 MB is shown as "1.50".
    if (free > 1024) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f", static_cast<double>(static_cast<float>(free) / 1024));
        // The number is put into the translated text by replacement, so the translation is never
        // used as a printf format. A translation without "%.2f" is shown without the figure.
        std::string format = recordText("%.2f GB remaining");
        const size_t at = format.find("%.2f");
        if (at != std::string::npos)
            format.replace(at, 4, figure);
        line.setStringValue(format);
        line.setTextColor(ui::Color::blackColor());
    } else {
        line.setStringValue(
            recordText("The free disk space is less than 1G. Select another folder or delete some files."));
        line.setTextColor(ui::Color::redColor());
    }
}

void SettingsRecordTab::updateOptionBoxes()
{
    RecordTabOutlets& o = m_outlets;
    IQorRecordAPI* record = getRecordApi();
    setRecordOn(o.recordAudioTrackButton, record && record->IsRecordAudioTrackOn());
    setRecordOn(o.recordOptimizeForThirdEditor, record && record->IsOptimizeForThirdEditorOn());
    setRecordOn(o.recordAddTimestamp, record && record->IsAddTimestampOn());
    // The one option that counts as on when the record API is unavailable; the others then show as
    // off.
    setRecordOn(o.recordDuringSharing, !record || record->IsRecordDuringSharingOn());
    setRecordOn(o.sideBySideRecord, record && record->IsSideBySideRecordOn());
}

void SettingsRecordTab::updateCloudSection()
{
    RecordTabOutlets& o = m_outlets;
    const bool manager = isAdminOrOwnerRole();
    // Managers get a button for managing the storage, other members one that points to the web.
    // The titles differ in length, hence the new fit.
    o.recordCMRManageButton->setTitle(recordText(manager ? kRecordManage : kRecordManageOnWeb));
    o.recordCMRManageButton->sizeToFit();
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> {
             o.recordCMROverallVolumeTextField, o.recordCMRUsedVolumeTextField, o.recordCMRUsedVolumeIndicator })
        view->setHidden(!manager);
    // Members see no storage figures, so there is nothing more to fill in.
    if (!manager)
        return;
    o.recordCMROverallVolumeTextField->setStringValue(base::stringWithFormat(
        recordText("You have %@ of cloud record storage"), { record_storage_texts::sizeText(m_totalCMRStorageSize) }));
    o.recordCMRUsedVolumeTextField->setStringValue(
        base::stringWithFormat(recordText("%@ used"), { record_storage_texts::sizeText(m_usedCMRStorageSize) }));
    // An empty quota is divided by 1 instead of 0. Otherwise the ratio is plain used over total:
    // 512 MB of 2 GB gives 0.25.
    const double total = m_totalCMRStorageSize == 0 ? 1 : static_cast<double>(m_totalCMRStorageSize);
    o.recordCMRUsedVolumeIndicator->setRatio(static_cast<float>(static_cast<double>(m_usedCMRStorageSize) / total));
    o.recordCMRUsedVolumeIndicator->setSingleColor(m_allowCMRExceedStorage);
    o.recordCMRUsedVolumeIndicator->setNeedsDisplay(true);
}

void SettingsRecordTab::relayoutRecordTab()
{
    auto me = owner();
    // The option boxes are created together, so checking one tells whether createOptionControls
    // has run; layoutOptionBoxes dereferences them without checks.
    if (!me || !m_outlets.recordOptimizeForThirdEditor)
        return;
    RecordTabOutlets& o = m_outlets;
    ui::Rect frame = o.recordView->frame();
    frame.size.width = me->window()->contentView()->frame().size.width;
    o.recordView->setFrame(frame);
    const double R = frame.size.width;
    const bool permitted = havePermissionOfCMR();
    o.recordLocalLabel->sizeToFit();
    o.recordCloudLabel->sizeToFit();
    // Both section labels get the width of the wider one, so the controls of the local and cloud
    // sections start in the same column.
    const double L = std::max(widthOf(o.recordLocalLabel), widthOf(o.recordCloudLabel));
    double x0 = 20;
    if (permitted) {
        const ui::Rect label = o.recordLocalLabel->frame();
        o.recordLocalLabel->setFrame(ui::Rect(20, label.origin.y, L, label.size.height));
        // 20 points of margin, the label, then 20 points of gap: a label width of 130 puts the
        // controls at x 170. Without cloud permission the local label is hidden and they start at
        // 20.
        x0 = L + 40;
    }
    setRecordX(o.storeTitle, x0);
    setRecordX(o.diskVolumeTextField, x0);
    setRecordX(o.shareRecordFileButton, x0);
    layoutOptionBoxes(x0, R);
    const double openWidth = widthOf(o.openRecordButton);
    // The Open button keeps its width and stays 10 points from the right edge, for example at x
    // 580 when R is 670 and the button 80 wide. The popup then takes the space left of it.
    setRecordX(o.openRecordButton, R - openWidth - 10);
    const double popupX = x0 + widthOf(o.storeTitle);
    const ui::Rect popup = o.popupButton->frame();
    o.popupButton->setFrame(ui::Rect(popupX, popup.origin.y, o.openRecordButton->frame().origin.x - popupX,
                                     popup.size.height));
    if (permitted)
        layoutCloudSection(L, R);
}

void SettingsRecordTab::layoutOptionBoxes(double x0, double R)
{
    RecordTabOutlets& o = m_outlets;
    const ui::Rect location = o.shareRecordFileButton->frame();
    const double audioHeight = o.recordAudioTrackButton->frame().size.height;
    // y grows upwards here, so each next box gets a smaller y. With the location box at y 158 and
    // boxes 18 high, the audio box lands at 130 and the four others at 102, 74, 46 and 18, which
    // just fits the 250 points of the local pane.
    o.recordAudioTrackButton->setFrameOrigin(ui::Point(x0, location.origin.y - 10 - audioHeight));
    ui::ButtonRef previous = o.recordAudioTrackButton;
    for (const ui::ButtonRef& box :
         { o.recordOptimizeForThirdEditor, o.recordAddTimestamp, o.recordDuringSharing, o.sideBySideRecord }) {
        const ui::Rect above = previous->frame();
        box->setFrameOrigin(ui::Point(x0, above.origin.y - above.size.height - 10));
        // Back to the full title width before the limits below are applied; otherwise a box
        // narrowed once would stay narrow after the window widened.
        box->sizeToFit();
        previous = box;
    }
    // Leaves space for the help button beside the box. With R = 670, x0 = 20 and a 12-point button
    // the limit is 628, and the timestamp box below gets 618.
    capRecordWidth(*o.recordOptimizeForThirdEditor, R - x0 - widthOf(o.recordOptimizeForThirdEditorInfo) - 10);
    // The tooltip carries the full title when the visible one is cut.
    if (capRecordWidth(*o.recordAddTimestamp, R - x0 - widthOf(o.recordAddTimestampInfo) - 20))
        o.recordAddTimestamp->setToolTip(o.recordAddTimestamp->title());
    capRecordWidth(*o.recordDuringSharing, R - x0 - 10);
    capRecordWidth(*o.sideBySideRecord, R - x0 - 10);
    // Placed only after the boxes have their final widths, since each help button hangs on its
    // box's right edge.
    const std::pair<ui::ButtonRef, std::shared_ptr<VMButton>> helps[] = {
        { o.recordOptimizeForThirdEditor, o.recordOptimizeForThirdEditorInfo },
        { o.recordAddTimestamp, o.recordAddTimestampInfo },
    };
    for (const auto& [box, help] : helps) {
        const ui::Rect b = box->frame();
        // The centre is 10 points past the box, so the 12-point button starts 4 points after it. A
        // box ending at 648 has its button from 652 to 664, inside a pane 670 wide.
        const double cx = b.origin.x + b.size.width + 10;
        const double cy = b.origin.y + b.size.height / 2 - 1;
        help->setFrame(ui::Rect(cx - kRecordHelpSize / 2, cy - kRecordHelpSize / 2, kRecordHelpSize, kRecordHelpSize));
    }
}

void SettingsRecordTab::layoutCloudSection(double L, double R)
{
    RecordTabOutlets& o = m_outlets;
    setRecordX(o.recordCMRViewContainer, 0);
    const ui::Rect label = o.recordCloudLabel->frame();
    o.recordCloudLabel->setFrame(ui::Rect(20, label.origin.y, L, label.size.height));
    const double x1 = L + 40;
    const ui::Rect manage = o.recordCMRManageButton->frame();
    // With the storage figures hidden, the button moves to the start of the column and keeps its
    // distance from the left edge on resizing.
    if (!isAdminOrOwnerRole()) {
        o.recordCMRManageButton->setFrame(ui::Rect(x1, manage.origin.y, manage.size.width, manage.size.height));
        o.recordCMRManageButton->setAutoresizingMask(ui::Autoresizing::MaxXMargin);
        return;
    }
    // For managers the button sits 10 points from the right edge and follows it on resizing. The
    // bar fills the rest: with R = 670, a button 100 wide and L = 130, it runs from 170 to 560,
    // 390 points.
    const double manageX = R - manage.size.width - 10;
    o.recordCMRManageButton->setFrame(ui::Rect(manageX, manage.origin.y, manage.size.width, manage.size.height));
    o.recordCMRManageButton->setAutoresizingMask(ui::Autoresizing::MinXMargin);
    const ui::Rect bar = o.recordCMRUsedVolumeIndicator->frame();
    o.recordCMRUsedVolumeIndicator->setFrame(ui::Rect(x1, bar.origin.y, manageX - x1, bar.size.height));
    setRecordX(o.recordCMROverallVolumeTextField, x1);
}

int64_t SettingsRecordTab::getFreeDiskSize(const std::string& path)
{
    if (path.empty())
        return -1;
    const std::optional<uint64_t> bytes = base::FileSystemSpace::availableBytes(path);
    // Bytes become whole megabytes, rounded down: 5368709120 bytes gives 5120, which
    // updateFreeSpace shows as 5.00 GB.
    return bytes ? static_cast<int64_t>(*bytes / 1048576) : 0;
}
