// The meeting list's cell view: its subviews, the record it shows and the
// layout of its labels and buttons.
#include "mainwindow/list/VPMeetingListItemView.h"

#include <algorithm>

#include "VCommonUI/VMControlAdditions.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/VPMeetingListHelper.h"
#include "mainwindow/list/MeetingListAccess.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "ui/BindAction.h"
#include "ui/Color.h"

namespace {

constexpr double kWidth = 360;
// The row view template's height, which the list's row heights start from.
constexpr double kHeight = VPMeetingListMainController::kUpcomingRowHeight;
constexpr double kTextX = 20;
constexpr double kTextWidth = 250;
constexpr double kInfosY = 24;
constexpr double kInfosHeight = 36;
constexpr double kInfosHeightWithHost = 56;
constexpr double kPMILabelHeight = 40;
// How far the personal number's origin lies below that of the second line; initPMIDPosition()
// works out the frames from this and the two values below.
constexpr double kPMILabelDrop = 13;
constexpr double kPMIUrlGap = 3;
constexpr double kPMIUrlHeight = 20;
constexpr double kMeetingButtonsY = -4;
constexpr double kMeetingButtonsYWithCalendar = -2;
constexpr double kRecordedLineY = -2;
constexpr double kRecordedStartOffset = 5;
constexpr double kRecordedOverlap = 2;

// A label's tag with its starting frame. The tag is how the rest of the class finds the label
// again, so each label needs its own.
struct LabelPlace {
    long tag;
    ui::Rect frame;
};

} // namespace

std::shared_ptr<VPMeetingListItemView> VPMeetingListItemView::create()
{
    std::shared_ptr<VPMeetingListItemView> view(new VPMeetingListItemView());
    // This runs once a shared_ptr owns the view, because bindActions() takes a reference through
    // self<>().
    view->awakeFromNib();
    return view;
}

VPMeetingListItemView::VPMeetingListItemView()
    : VPHoverRowCellView(ui::Rect(0, 0, kWidth, kHeight))
{
}

VPMeetingListItemView::~VPMeetingListItemView() { cleanup(); }

// What the interface description holds, then what is done once it is loaded.
void VPMeetingListItemView::awakeFromNib()
{
    // The order matters: bindActions() and localizeButtons() use the outlets that the first two
    // calls fill, and initPMIDPosition() reads the frame that makeLabels() gives the second line.
    makeLabels();
    makeButtons();
    bindActions();
    localizeButtons();
    initPMIDPosition();
    showMeetingButtons(false);
}

void VPMeetingListItemView::makeLabels()
{
    // y grows upwards: the title at 92 lies above the second line at 74, and the details fill 24
    // to 60. The two PMI labels start at y 0 only until initPMIDPosition() places them.
    static const LabelPlace places[] = {
        { kTitleTag, ui::Rect(kTextX, 92, kTextWidth, 20) },
        { kSecondLineTag, ui::Rect(kTextX, 74, kTextWidth, 18) },
        { kDetailTag, ui::Rect(kTextX, kInfosY, kTextWidth, kInfosHeight) },
        { kPMINumberTag, ui::Rect(kTextX, 0, kTextWidth, kPMILabelHeight) },
        { kPMIUrlTag, ui::Rect(kTextX, 0, kTextWidth, kPMIUrlHeight) },
    };
    for (const LabelPlace& place : places) {
        // The detail label alone is made to wrap, as its block is tall enough for more than one
        // line.
        auto label = place.tag == kDetailTag ? ui::TextField::wrappingLabelWithString({}) : ui::TextField::labelWithString({});
        label->setFrame(place.frame);
        label->setTag(place.tag);
        // The card's texts take the room a wider list gives the row.
        if (place.tag == kTitleTag || place.tag == kSecondLineTag || place.tag == kDetailTag)
            label->setAutoresizingMask(ui::Autoresizing::WidthSizable);
        addSubview(label);
    }
    m_outlets.meetingInfos = labelWithTag(kDetailTag);
    // A long recording path ends the detail block's last line with an ellipsis.
    labelWithTag(kDetailTag)->setTruncatesLastVisibleLine(true);
    setTextField(labelWithTag(kTitleTag));
    auto check = ui::Button::checkboxWithTitle({});
    check->setFrame(ui::Rect(kTextX, 38, 320, 18));
    check->setTag(kAlwaysUsePMITag);
    check->setHidden(true);
    addSubview(check);
    m_outlets.alwaysUsePMI = check;
}

void VPMeetingListItemView::makeButtons()
{
    // Button frames are relative to this container, whose origin is (10, 8), so a button at y -4
    // lies at 4 in the cell.
    m_buttonsView = ui::View::create(ui::Rect(10, 8, kWidth - 20, 30));
    addSubview(m_buttonsView);
    m_outlets.start = makeButton(kStartTag);
    m_outlets.pair = makeButton(kHiddenSlotTag);
    m_outlets.edit = makeButton(kEditTag);
    m_outlets.deleteMeeting = makeButton(kDeleteTag);
    m_outlets.copy = makeButton(kCopyTag);
    m_outlets.playAudio = makeButton(kPlayTag);
    makePopUp(kPlayPopUpTag);
    m_outlets.playAudioOnly = makeButton(kPlayAudioTag);
    makePopUp(kPlayAudioPopUpTag);
    m_outlets.open = makeButton(kOpenTag);
    makePopUp(kOpenPopUpTag);
    m_outlets.deleteHistory = makeButton(kDeleteHistoryTag);
    // The recording buttons show only when a recorded row asks for them.
    for (long tag = kPlayTag; tag <= kDeleteHistoryTag; ++tag)
        viewWithTag(tag)->setHidden(true);
}

std::shared_ptr<ui::Button> VPMeetingListItemView::makeButton(long tag)
{
    auto button = ui::Button::buttonWithTitle({});
    // The size and place are provisional: localizeButtons() fits the titled buttons to their text,
    // and the relayout methods move the visible ones.
    button->setFrame(ui::Rect(10, kMeetingButtonsY, kButtonMinWidth, 26));
    button->setTag(tag);
    // The outlets are weak pointers, so it is the container that keeps the button alive once the
    // returned reference is gone.
    m_buttonsView->addSubview(button);
    return button;
}

std::shared_ptr<ui::PopUpButton> VPMeetingListItemView::makePopUp(long tag)
{
    auto popUp = ui::PopUpButton::create(ui::Rect(10, kMeetingButtonsY, 110, 26), false);
    popUp->setTag(tag);
    popUp->setHidden(true);
    m_buttonsView->addSubview(popUp);
    return popUp;
}

void VPMeetingListItemView::bindActions()
{
    const auto owner = self<VPMeetingListItemView>();
    using V = VPMeetingListItemView;
    ui::bindAction(m_outlets.start.lock(), owner, &V::onStartMeeting, "onStartMeeting:");
    ui::bindAction(m_outlets.edit.lock(), owner, &V::onEditMeeting, "onEditMeeting:");
    ui::bindAction(m_outlets.deleteMeeting.lock(), owner, &V::onDeleteMeeting, "onDeleteMeeting:");
    ui::bindAction(m_outlets.copy.lock(), owner, &V::onCopyURL, "onCopyURL:");
    ui::bindAction(m_outlets.pair.lock(), owner, &V::onPairRoom, "onPairRoom:");
    ui::bindAction(m_outlets.alwaysUsePMI.lock(), owner, &V::onAlwaysUsePMI, "onAlwaysUsePMI:");
    ui::bindAction(m_outlets.playAudio.lock(), owner, &V::onHistoryPlayRecording, "onHistoryPlayRecording:");
    ui::bindAction(m_outlets.playAudioOnly.lock(), owner, &V::onHistoryPlayAudioRecording, "onHistoryPlayAudioRecording:");
    ui::bindAction(m_outlets.open.lock(), owner, &V::onHistoryOpenRecording, "onHistoryOpenRecording:");
    ui::bindAction(m_outlets.deleteHistory.lock(), owner, &V::onHistoryDelete, "onHistoryDelete:");
    // The pop-ups have no outlet and are found by tag, which works only after makeButtons() has
    // added them.
    ui::bindAction(popUpWithTag(kPlayPopUpTag), owner, &V::onHistoryPlayRecordingDropDown, "onHistoryPlayRecordingDropDown:");
    ui::bindAction(popUpWithTag(kPlayAudioPopUpTag), owner, &V::onHistoryPlayAudioRecordingDropDown,
                   "onHistoryPlayAudioRecordingDropDown:");
    ui::bindAction(popUpWithTag(kOpenPopUpTag), owner, &V::onHistoryOpenRecordingDropDown, "onHistoryOpenRecordingDropDown:");
}

std::shared_ptr<ui::Button> VPMeetingListItemView::buttonWithTag(long tag) const
{
    // The const_cast lets a const method call viewWithTag(). A missing view, or one of another
    // type under this tag, gives null; the two lookups below work alike.
    return std::dynamic_pointer_cast<ui::Button>(const_cast<VPMeetingListItemView*>(this)->viewWithTag(tag));
}

std::shared_ptr<ui::PopUpButton> VPMeetingListItemView::popUpWithTag(long tag) const
{
    return std::dynamic_pointer_cast<ui::PopUpButton>(const_cast<VPMeetingListItemView*>(this)->viewWithTag(tag));
}

std::shared_ptr<ui::TextField> VPMeetingListItemView::labelWithTag(long tag) const
{
    return std::dynamic_pointer_cast<ui::TextField>(const_cast<VPMeetingListItemView*>(this)->viewWithTag(tag));
}

std::vector<std::shared_ptr<ui::Button>> VPMeetingListItemView::buttonOutlets() const
{
    std::vector<std::shared_ptr<ui::Button>> buttons;
    // Buttons that no longer exist are skipped, so the result may be shorter than this list, but
    // it holds no null. The pop-ups and the check box are not part of it.
    for (const auto* outlet : { &m_outlets.deleteMeeting, &m_outlets.deleteHistory, &m_outlets.copy, &m_outlets.start, &m_outlets.edit,
                                &m_outlets.open, &m_outlets.playAudio, &m_outlets.playAudioOnly, &m_outlets.pair }) {
        if (auto button = outlet->lock())
            buttons.push_back(std::move(button));
    }
    return buttons;
}

// ---- Content ----

void VPMeetingListItemView::setObjectValue(base::Value value)
{
    // The value is stored before content() is asked, so everything below works on the new record.
    ui::TableCellView::setObjectValue(std::move(value));
    const VPMeetingListContentRef record = content();
    // A value without a record leaves the labels and the layout as they were.
    if (!record)
        return;
    showLabels();
    if (record->isUpcoming) {
        adjustUpcomingViewLayout();
        return;
    }
    adjustHistoryViewLayout();
    // A record without recordings gives an empty vector, so this call is made for such a row as
    // well.
    updateHistoryRecordingPaths(recordedPaths());
}

// The labels show the record by key.
void VPMeetingListItemView::showLabels()
{
    const VPMeetingListContentRef record = content();
    // Each text is a reference into the record, so record has to stay in scope until the loop
    // below is done.
    const struct {
        long tag;
        const std::optional<std::string>& text;
    } texts[] = { { kTitleTag, record->meetingTopic },
                  { kSecondLineTag, record->meetingTime },
                  { kDetailTag, record->meetingInfos },
                  { kPMINumberTag, record->meetingNumberString },
                  { kPMIUrlTag, record->pmiUrl } };
    // An absent text is written as an empty string; skipping it would leave the text of the record
    // shown before.
    for (const auto& entry : texts) {
        if (auto label = labelWithTag(entry.tag))
            label->setStringValue(entry.text.value_or(std::string()));
    }
}

bool VPMeetingListItemView::isShowingUpcoming() const
{
    const VPMeetingListContentRef record = content();
    return record && record->isUpcoming;
}

std::vector<std::string> VPMeetingListItemView::recordedPaths() const
{
    const VPMeetingListContentRef record = content();
    return record && record->recordedPaths ? *record->recordedPaths : std::vector<std::string>();
}

std::optional<std::string> VPMeetingListItemView::recordedFilePath() const
{
    const std::vector<std::string> paths = recordedPaths();
    // front() on an empty vector is undefined, so the empty case is answered with nullopt first.
    return paths.empty() ? std::nullopt : std::optional<std::string>(paths.front());
}

bool VPMeetingListItemView::isCalendarRow() const
{
    const VPMeetingListContentRef record = content();
    return record && record->isFromCalendar;
}

bool VPMeetingListItemView::isPersonalRow() const
{
    const VPMeetingListContentRef record = content();
    // isPMI() asks the list helper on each call, so the answer follows the business list and can
    // change while the record stays the same.
    return record && record->isPMI();
}

long VPMeetingListItemView::indexInTableView() const
{
    // The row number comes from the table's content binding, not from the table itself: the
    // binding's info names the observed array controller, and that is asked where this cell's
    // object value stands among its arranged objects. A missing record, table, binding or
    // controller ends in kNotFound.
    ui::TableView* table = tableView();
    if (!content() || !table)
        return kNotFound;
    const std::optional<base::Dictionary> info = table->infoForBinding(ui::kContentBinding);
    const base::Value* observed = info ? info->find(ui::kObservedObjectKey) : nullptr;
    const auto controller = observed ? observed->objectAs<ui::ArrayController>() : nullptr;
    const size_t index = controller ? controller->indexOfArrangedObject(objectValue()) : ui::ArrayController::kNotFound;
    // Two kNotFound values meet here, the controller's as a size_t and the view's as a long, so
    // the one is translated into the other and not just cast.
    return index == ui::ArrayController::kNotFound ? kNotFound : static_cast<long>(index);
}

void VPMeetingListItemView::setHovered(bool hovered)
{
    // The base class takes the new state first, so that the buttons are updated against it and not
    // against the old one.
    VPHoverRowCellView::setHovered(hovered);
    updateButtonsShowing();
}

// ---- Layout ----

void VPMeetingListItemView::adjustUpcomingViewLayout()
{
    adjustUpcomingTitles();
    relayoutMeetingContents();
    updateAlwaysUsePMIButton();
    updateButtonsForCalendarMeeting();
}

void VPMeetingListItemView::adjustHistoryViewLayout()
{
    relayoutHistoryContents();
    adjustHistoryTitles();
    adjustHistoryButtons();
}

void VPMeetingListItemView::adjustUpcomingTitles()
{
    const VPMeetingListContentRef record = content();
    VPMeetingListHelper* helper = meetinglist::listHelper();
    // Blue marks a calendar row or a meeting of today. The calendar test comes first and saves
    // such a row the lookup by number; without a helper only calendar rows turn blue.
    const bool blue = record && (record->isFromCalendar || (helper && helper->isTodaysMeetingNumber(record->numberOfMeeting)));
    if (auto title = labelWithTag(kTitleTag))
        title->setTextColor(blue ? ui::Color::colorWithDeviceRed(74.0 / 255, 129.0 / 255, 207.0 / 255, 1)
                                 : ui::Color::colorWithCalibratedWhite(0.1875, 1));
}

void VPMeetingListItemView::adjustHistoryTitles()
{
    // The dark grey is set anew because the same cell may have shown an upcoming row with a blue
    // title.
    if (auto title = labelWithTag(kTitleTag))
        title->setTextColor(ui::Color::colorWithCalibratedWhite(0.1875, 1));
}

void VPMeetingListItemView::relayoutMeetingContents()
{
    // A personal row shows its number and URL in place of the time and detail labels. Both pairs
    // are set on each call, so a cell that changes from one kind of upcoming row to the other is
    // put right.
    const bool personal = isPersonalRow();
    for (long tag : { kSecondLineTag, kDetailTag })
        viewWithTag(tag)->setHidden(personal);
    for (long tag : { kPMINumberTag, kPMIUrlTag })
        viewWithTag(tag)->setHidden(!personal);
    // The check box needs a personal row, and a KWM build hides it even there.
    viewWithTag(kAlwaysUsePMITag)->setHidden(!personal || VMProductBuildMgr::isBuildForKWM());
}

void VPMeetingListItemView::relayoutHistoryContents()
{
    viewWithTag(kAlwaysUsePMITag)->setHidden(true);
    viewWithTag(kSecondLineTag)->setHidden(false);
    viewWithTag(kDetailTag)->setHidden(false);
}

void VPMeetingListItemView::initPMIDPosition()
{
    const ui::Rect second = viewWithTag(kSecondLineTag)->frame();
    // With the second line at (20, 74) and 250 wide, x is (360 - 250) / 2 = 55 and y is 74 - 13 =
    // 61, so the label is centred in the template's width.
    const ui::Rect number((kWidth - second.size.width) / 2, second.origin.y - kPMILabelDrop, second.size.width, kPMILabelHeight);
    const ui::ViewRef numberLabel = viewWithTag(kPMINumberTag);
    numberLabel->setFrame(number);
    numberLabel->setHidden(true);
    const ui::ViewRef urlLabel = viewWithTag(kPMIUrlTag);
    // The URL goes under the number: y is 61 - 3 - 20 = 38, so it fills 38 to 58 and leaves the
    // gap of 3 below 61.
    urlLabel->setFrame(ui::Rect(number.origin.x, number.origin.y - kPMIUrlGap - kPMIUrlHeight, number.size.width, kPMIUrlHeight));
    urlLabel->setHidden(true);
}

void VPMeetingListItemView::localizeButtons()
{
    if (auto check = m_outlets.alwaysUsePMI.lock()) {
        check->setTitle(VPBundleHelper::localizedString(kAlwaysUsePMITitle));
        check->setToolTip(VPBundleHelper::localizedString(kAlwaysUsePMITitle));
    }
    // The pair button is not in this table and gets no title here. The two delete buttons share
    // one text.
    const struct {
        const std::weak_ptr<ui::Button>& button;
        const char* title;
    } titles[] = { { m_outlets.deleteMeeting, "Delete" }, { m_outlets.deleteHistory, "Delete" }, { m_outlets.copy, "Copy" },
                   { m_outlets.start, "Start" },          { m_outlets.edit, "Edit" },           { m_outlets.open, "Open" },
                   { m_outlets.playAudio, "Play Video" }, { m_outlets.playAudioOnly, "Play Audio Only" } };
    for (const auto& entry : titles) {
        if (auto button = entry.button.lock()) {
            button->setTitle(VPBundleHelper::localizedString(entry.title));
            // Fitting has to follow setTitle(), since the width depends on the localized text; the
            // minimum keeps short words from giving a narrow button.
            sizeToFitWithMinWidth(*button, kButtonMinWidth);
        }
    }
}

void VPMeetingListItemView::relayoutMeetingButtons()
{
    const auto start = m_outlets.start.lock();
    VPMeetingListHelper* helper = meetinglist::listHelper();
    const double y = helper && helper->needShowHostInfo() ? kMeetingButtonsYWithCalendar : kMeetingButtonsY;
    // The line begins at the start button's x even when that button is hidden, so the first
    // visible button takes its place.
    double x = start ? start->frame().origin.x : 0;
    for (long tag = kStartTag; tag <= kCopyTag; ++tag) {
        const ui::ViewRef button = viewWithTag(tag);
        // A hidden button takes no room: x stays as it is and the next visible button closes the
        // gap.
        if (!button || button->isHidden())
            continue;
        button->setFrameOrigin(ui::Point(x, y));
        // With x at 10 and a button 70 wide, the next one begins at 80 plus kButtonGap. The widths
        // must be final by now, so a changed title calls for a new layout.
        x += button->frame().size.width + kButtonGap;
    }
    // The detail block depends on the same needShowHostInfo() answer as y above, so the two are
    // laid out together.
    relayoutMeetingInfos();
}

void VPMeetingListItemView::relayoutRecordedButtons()
{
    const auto start = m_outlets.start.lock();
    if (!start)
        return;
    // The start button only serves as the reference here, hidden or not: with it at x 10, the
    // first recording button begins at 5.
    double x = start->frame().origin.x - kRecordedStartOffset;
    // Centres are lined up, not origins, because buttons and pop-ups may differ in height. A start
    // button 26 high gives -2 + 13 = 11, so a pop-up 22 high gets y 11 - 11 = 0.
    double centreY = kRecordedLineY + start->frame().size.height / 2;
    for (long tag = kPlayTag; tag <= kDeleteHistoryTag; ++tag) {
        const ui::ViewRef button = viewWithTag(tag);
        if (!button || button->isHidden())
            continue;
        const ui::Size size = button->frame().size;
        button->setFrameOrigin(ui::Point(x, centreY - size.height / 2));
        // Neighbours overlap by 2: a button 110 wide at x 5 puts the next one at 5 + 110 - 2 =
        // 113.
        x += size.width - kRecordedOverlap;
        // The centre is read back from the frame the button actually took, so the next one lines
        // up with that.
        centreY = button->frame().origin.y + size.height / 2;
    }
}

void VPMeetingListItemView::relayoutMeetingInfos()
{
    const auto infos = m_outlets.meetingInfos.lock();
    if (!infos)
        return;
    VPMeetingListHelper* helper = meetinglist::listHelper();
    // The taller block is for upcoming rows only; a history row keeps the height of 36 even when
    // host information is enabled.
    const bool withHost = isShowingUpcoming() && helper && helper->needShowHostInfo();
    // The current frame is the starting point, so x and any width gained from a wider list are
    // kept; only y and height are set anew.
    ui::Rect frame = infos->frame();
    frame.origin.y = kInfosY;
    frame.size.height = withHost ? kInfosHeightWithHost : kInfosHeight;
    infos->setFrame(frame);
    infos->setNeedsDisplay(true);
}
