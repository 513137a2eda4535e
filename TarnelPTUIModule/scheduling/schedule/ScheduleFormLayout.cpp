#include "scheduling/schedule/ScheduleFormLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VCommonUI/VPBundleHelper.h"
#include "scheduling/VPScheduleWindowController.h"
#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/controls/FormLayoutBuilder.h"
#include "scheduling/options/MeetingOptionsRows.h"
#include "scheduling/schedule/ScheduleWindowOutlets.h"
#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Screen.h"

namespace {

constexpr double kScheduleLayoutScheduleForWithPopUp = 60;
constexpr double kScheduleLayoutScheduleForWithout = 30;
constexpr double kScheduleLayoutMatrixIndent = 20;
constexpr double kScheduleLayoutICSRightMargin = 24;
constexpr double kScheduleLayoutCopyGap = 12;
constexpr double kScheduleLayoutPasswordGap = 4;

} // namespace

ScheduleFormLayout::ScheduleFormLayout(VPScheduleWindowController& window)
    : m_window(window)
{
}

const ScheduleWindowOutlets& ScheduleFormLayout::outlets() const { return *m_window.outlets(); }

void ScheduleFormLayout::setUp()
{
    const ScheduleWindowOutlets& o = outlets();
    o.openICSFileButton->sizeToFit();
    const double copyWidth = o.openICSFileButton->superview()->frame().size.width;
    ui::Rect ics = o.openICSFileButton->frame();
    o.openICSFileButton->setFrameOrigin(ui::Point { copyWidth - kScheduleLayoutICSRightMargin - ics.size.width, ics.origin.y });
    o.copyToClipboardButton->sizeToFit();
    ui::Rect copy = o.copyToClipboardButton->frame();
    o.copyToClipboardButton->setFrameOrigin(
        ui::Point { o.openICSFileButton->frame().minX() - kScheduleLayoutCopyGap - copy.size.width, copy.origin.y });
    o.needPasswordButton->sizeToFit();
    o.passwordField->setFrameOrigin(
        ui::Point { o.needPasswordButton->frame().maxX() + kScheduleLayoutPasswordGap, o.passwordField->frame().origin.y });
    for (const auto& button : { o.enableJoinBeforeHost, o.userPMIButton, o.enableCNMeeting, o.muteParticipantsUponEntry,
                                o.autoRecordingButton, o.recurringButton })
        button->sizeToFit();
    o.advanceOptionsButton->setImage(VPBundleHelper::getImageByName("1003"));
    o.advanceOptionsButton->setImagePosition(ui::ImagePosition::ImageLeft);
    setUpLinkButton(o.advanceOptionsButton);
    setUpLinkButton(o.editCountriesButton);
    setUpColours();
}

void ScheduleFormLayout::setUpLinkButton(const ui::ViewRef& view)
{
    auto button = std::dynamic_pointer_cast<ui::Button>(view);
    if (!button)
        return;
    button->setButtonType(ui::ButtonType::MomentaryChange);
    button->setBordered(false);
    button->setAlignment(ui::TextAlignment::Left);
    ui::TextAttributes attributes;
    attributes.foregroundColor = form_layout::rgb(45, 140, 255);
    button->setAttributedTitle(ui::AttributedString(button->title(), attributes));
    const double height = button->frame().size.height;
    button->sizeToFit();
    button->setFrameSize(ui::Size { button->frame().size.width, height });
}

void ScheduleFormLayout::setUpColours()
{
    const ScheduleWindowOutlets& o = outlets();
    // The form's own fill is the background of the view it scrolls in.
    o.mainContentView->setDrawsBackground(true);
    o.mainContentView->setBackgroundColor(ui::Color::colorWithCalibratedWhite(248.0 / 255, 1.0));
    for (const auto& box : { o.whenBox, o.videoOptionBox, o.audioOptionBox, o.meetingOptionBox, o.meetingCalendarBox }) {
        box->setBoxType(ui::BoxType::Custom);
        box->setBorderWidth(0);
        box->setFillColor(ui::Color::colorWithCalibratedWhite(237.0 / 255, 1.0));
    }
    o.meetingScheduleForEditingLabel->setTextColor(form_layout::rgb(45, 140, 255));
    o.selectedCountriesDes->setTextColor(form_layout::rgb(128, 128, 148));
}

void ScheduleFormLayout::clickAdvanceOptionsButton()
{
    const bool advanced = !m_window.m_advanceUIMode;
    m_window.m_advanceUIMode = advanced;
    outlets().advanceOptionsButton->setImage(VPBundleHelper::getImageByName(advanced ? "1002" : "1003"));
    if (advanced)
        m_window.showAllTrackingFieldsUI();
    else
        m_window.showRequiredTrackingFieldsUI();
    adjustMeetingOptionBoxForRearrangeSubItems();
    adjustMainBox();
    if (advanced)
        scrollToMeetingOptions();
    else
        scrollToBeginning();
}

double ScheduleFormLayout::requiredMeetingBoxHeight()
{
    const ScheduleWindowOutlets& o = outlets();
    double height = kBaseHeight;
    if (m_window.m_advanceUIMode)
        height = advancedHeight();
    else if (meeting_options_rows::shown(o.trackingFieldsBox))
        height += o.trackingFieldsBox->frame().size.height;
    if (meeting_options_rows::shown(o.advanceOptionsButton))
        height += kRowHeight;
    return height + kBottomMargin;
}

double ScheduleFormLayout::advancedHeight()
{
    const ScheduleWindowOutlets& o = outlets();
    double height = kBaseHeight + (meeting_options_rows::shown(o.enableJoinBeforeHost) ? kRowHeight : 0);
    for (const auto& row : { o.muteParticipantsUponEntry, o.userPMIButton, o.enableCNMeeting, o.onlySignedInUserJoin })
        height += meeting_options_rows::shown(row) ? kRowHeight : 0;
    height = m_window.requiredMeetingBoxHeightPSO(height);
    height += meeting_options_rows::shown(o.onlySpecifiedDomainsJoin) ? kRowHeight : 0;
    height += meeting_options_rows::shown(o.domainsTextView) ? kDomainsFieldHeight : 0;
    height += meeting_options_rows::shown(o.autoRecordingButton) ? kRowHeight : 0;
    height += meeting_options_rows::shown(o.autoRecordingOptionMatrix) ? kRowHeight : 0;
    if (meeting_options_rows::shown(o.meetingScheduleForBox))
        height += o.meetingScheduleForSchedulePopUp->isHidden() ? kScheduleLayoutScheduleForWithout : kScheduleLayoutScheduleForWithPopUp;
    height += meeting_options_rows::shown(o.alternateHostLabel) ? kRowHeight : 0;
    height += meeting_options_rows::shown(o.alternateHostScrollView) ? m_window.requiredAHTextFieldHeight() : 0;
    height += meeting_options_rows::shown(o.trackingFieldsBox) ? o.trackingFieldsBox->frame().size.height : 0;
    return height;
}

// The password row keeps its place under the box's top edge; the rest
// follows the mode.
void ScheduleFormLayout::rearrangeMeetingOptionsSubItems()
{
    const ScheduleWindowOutlets& o = outlets();
    meeting_options_rows::keepPasswordRow(o.meetingOptionBox, o.needPasswordButton, o.passwordField, kBaseHeight);
    if (m_window.m_advanceUIMode)
        stackAdvancedItems();
    else
        stackBasicItems();
}

void ScheduleFormLayout::stackBasicItems()
{
    const ScheduleWindowOutlets& o = outlets();
    double bottom = kBottomMargin;
    if (meeting_options_rows::shown(o.advanceOptionsButton)) {
        meeting_options_rows::setY(o.advanceOptionsButton, kBottomMargin);
        bottom += kRowHeight;
    }
    if (meeting_options_rows::shown(o.trackingFieldsBox))
        meeting_options_rows::setY(o.trackingFieldsBox, bottom);
    const std::vector<ui::ViewRef> hidden { o.enableJoinBeforeHost, o.userPMIButton, o.enableCNMeeting, o.onlySignedInUserJoin,
                                            o.onlySpecifiedDomainsJoin, o.domainsTextView, o.autoRecordingButton,
                                            o.autoRecordingOptionMatrix, o.meetingScheduleForBox, o.alternateHostLabel,
                                            o.muteParticipantsUponEntry };
    for (const auto& view : hidden)
        meeting_options_rows::setY(view, kHiddenY);
    placeAlternateHostField();
    m_window.rearrangeMeetingOptionsSubItemsNotAdvanceUIModePSO();
}

// The hosts field stands right under its label, as high as its chips need.
double ScheduleFormLayout::placeAlternateHostField()
{
    const ScheduleWindowOutlets& o = outlets();
    const double height = m_window.requiredAHTextFieldHeight();
    const double top = o.alternateHostLabel->frame().minY() - AlternateHostField::kGapBelowLabel;
    const ui::Rect field = o.alternateHostScrollView->frame();
    o.alternateHostScrollView->setFrame(ui::Rect(field.origin.x, top - height, field.size.width, height));
    return height;
}

void ScheduleFormLayout::stackAdvancedItems()
{
    const ScheduleWindowOutlets& o = outlets();
    meeting_options_rows::Stack rows(o.needPasswordButton->frame().origin.y);
    for (const auto& row : { o.enableJoinBeforeHost, o.muteParticipantsUponEntry, o.userPMIButton, o.enableCNMeeting,
                             o.onlySignedInUserJoin })
        rows.below(row, kRowHeight);
    ui::Rect previous = o.needPasswordButton->frame();
    previous.origin.y = rows.y();
    rows.moveTo(m_window.rearrangeMeetingOptionsSubItemsAdvanceUIModePSO(previous).origin.y);
    rows.below(o.onlySpecifiedDomainsJoin, kRowHeight);
    rows.below(o.domainsTextView, kDomainsFieldHeight);
    rows.below(o.autoRecordingButton, kRowHeight);
    if (meeting_options_rows::shown(o.autoRecordingOptionMatrix)) {
        const ui::Rect checkbox = o.autoRecordingButton->frame();
        rows.moveTo(checkbox.origin.y - kRowHeight);
        o.autoRecordingOptionMatrix->setFrameOrigin(ui::Point { checkbox.origin.x + kScheduleLayoutMatrixIndent, rows.y() });
    }
    if (meeting_options_rows::shown(o.meetingScheduleForBox))
        rows.below(o.meetingScheduleForBox,
                   o.meetingScheduleForSchedulePopUp->isHidden() ? kScheduleLayoutScheduleForWithout : kScheduleLayoutScheduleForWithPopUp);
    rows.below(o.alternateHostLabel, kRowHeight);
    if (meeting_options_rows::shown(o.alternateHostScrollView))
        rows.moveTo(rows.y() - placeAlternateHostField());
    if (meeting_options_rows::shown(o.trackingFieldsBox))
        rows.below(o.trackingFieldsBox, o.trackingFieldsBox->frame().size.height);
    rows.below(o.advanceOptionsButton, kRowHeight);
}

void ScheduleFormLayout::adjustMeetingOptionBoxForRearrangeSubItems()
{
    const double by = requiredMeetingBoxHeight() - outlets().meetingOptionBox->frame().size.height;
    if (by != 0)
        adjustMeetingOptionsBox(by > 0, std::fabs(by));
    rearrangeMeetingOptionsSubItems();
}

void ScheduleFormLayout::adjustMeetingOptionsBox(bool increase, double amount)
{
    const ScheduleWindowOutlets& o = outlets();
    const double by = increase ? amount : -amount;
    ui::Rect frame = o.meetingOptionBox->frame();
    frame.origin.y -= by;
    frame.size.height += by;
    o.meetingOptionBox->setFrame(frame);
    ui::Rect calendar = o.meetingCalendarBox->frame();
    calendar.origin.y -= by;
    o.meetingCalendarBox->setFrame(calendar);
}

// The boxes hang from the form's top edge (their bottom margins are
// flexible), so the form grows or shrinks at its bottom.
void ScheduleFormLayout::adjustParentBox(bool increase, double amount)
{
    const ui::ViewRef& form = outlets().scheduleMainBox;
    ui::Rect frame = form->frame();
    frame.size.height += increase ? amount : -amount;
    form->setFrame(frame);
}

double ScheduleFormLayout::neededMainBoxHeight() const
{
    const ScheduleWindowOutlets& o = outlets();
    return o.topicBox->frame().origin.y - o.meetingCalendarBox->frame().origin.y + kMainBoxMargin;
}

double ScheduleFormLayout::allowedMaxMainBoxHeight() const
{
    auto screen = ui::Screen::mainScreen();
    return screen ? screen->visibleFrame().size.height - kScreenMargin : neededMainBoxHeight();
}

void ScheduleFormLayout::adjustMainBox()
{
    const ScheduleWindowOutlets& o = outlets();
    const double target = std::min(neededMainBoxHeight(), allowedMaxMainBoxHeight());
    const double visible = o.mainContentView->contentSize().height;
    if (target != visible) {
        ui::Rect frame = o.mainContentView->frame();
        frame.size.height += target - visible;
        o.mainContentView->setFrame(frame);
        updateTabSize();
    }
    updateScrollView();
}

void ScheduleFormLayout::updateScrollView()
{
    const ScheduleWindowOutlets& o = outlets();
    const double needed = neededMainBoxHeight();
    const double visible = o.mainContentView->contentSize().height;
    const double wanted = visible < needed ? needed : visible;
    const double by = wanted - o.scheduleMainBox->frame().size.height;
    if (by != 0)
        adjustParentBox(by > 0, std::fabs(by));
    if (visible < needed)
        scrollToBeginning();
}

void ScheduleFormLayout::scrollToBeginning()
{
    const ScheduleWindowOutlets& o = outlets();
    const double visible = o.mainContentView->contentSize().height;
    const double height = o.scheduleMainBox->frame().size.height;
    o.mainContentView->contentView()->scrollToPoint(ui::Point { 0, std::max(0.0, height - visible) });
}

void ScheduleFormLayout::scrollToMeetingOptions()
{
    const ScheduleWindowOutlets& o = outlets();
    const double visible = o.mainContentView->contentSize().height;
    if (o.scheduleMainBox->frame().size.height <= visible) {
        scrollToBeginning();
        return;
    }
    o.mainContentView->contentView()->scrollToPoint(ui::Point { 0, o.meetingOptionBox->frame().maxY() - visible });
}

// The window takes the size of the selected page's first view, its top
// edge kept.
void ScheduleFormLayout::updateTabSize()
{
    const ScheduleWindowOutlets& o = outlets();
    auto item = o.tabView->selectedTabViewItem();
    auto page = item ? item->view() : nullptr;
    if (!page || page->subviews().empty())
        return;
    const ui::Rect first = page->subviews().front()->frame();
    const double width = first.maxX() - page->frame().size.width;
    const double height = first.maxY() - page->frame().size.height;
    if (width == 0 && height == 0)
        return;
    ui::Rect frame = o.window->frame();
    frame.size.width += width;
    frame.size.height += height;
    frame.origin.y -= height;
    o.window->setFrame(frame, true, true);
}

void ScheduleFormLayout::switchTabViewName(const std::string& identifier)
{
    outlets().tabView->selectTabViewItemWithIdentifier(base::Value(identifier));
    updateTabSize();
}

void ScheduleFormLayout::rearrangeMeetingCalendarSubItems()
{
    const ScheduleWindowOutlets& o = outlets();
    std::vector<ui::ButtonRef> shown;
    for (const auto& choice : { o.optionICal, o.optionGoogle, o.optionOutlook, o.optionUrl })
        if (!choice->isHidden()) {
            choice->sizeToFit();
            shown.push_back(choice);
        }
    if (shown.size() < 2)
        return;
    if (o.optionGoogle->isHidden() && o.optionOutlook->isHidden()) {
        o.optionUrl->setFrameOrigin(ui::Point { o.meetingCalendarBox->frame().size.width / 2, o.optionUrl->frame().origin.y });
        return;
    }
    // The row keeps iCal's margin on its right too.
    double left = o.meetingCalendarBox->contentView()->frame().size.width - 2 * o.optionICal->frame().origin.x;
    for (const auto& choice : shown)
        left -= choice->frame().size.width;
    const double gap = std::max(0.0, left / (shown.size() == 4 ? 4 : 2));
    double x = o.optionICal->frame().maxX();
    for (size_t index = 1; index < shown.size(); ++index) {
        x += gap;
        shown[index]->setFrameOrigin(ui::Point { x, shown[index]->frame().origin.y });
        x += shown[index]->frame().size.width;
    }
}

void ScheduleFormLayout::rearrangeForm()
{
    adjustMeetingOptionBoxForRearrangeSubItems();
    rearrangeMeetingCalendarSubItems();
    adjustMainBox();
}
