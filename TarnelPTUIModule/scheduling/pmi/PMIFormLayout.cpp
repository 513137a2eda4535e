/*
 * Lays the form out from the inside outwards: the rows of the meeting box, then that box, then the
 * main box, then the window around the selected page. Since y runs upward, a view that grows keeps
 * its top by lowering its origin by the same amount, and the view below it is pushed down. Hidden
 * flags decide both the height sum and the stacking, so they have to be set before a layout pass.
 * The form's mode and the count of added audio rows are kept in the window, not here.
 */
#include "scheduling/pmi/PMIFormLayout.h"

#include <algorithm>
#include <vector>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMImageAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "scheduling/VMEditPMIWindowController.h"
#include "scheduling/alternatehost/AlternateHostField.h"
#include "scheduling/controls/FormLayoutBuilder.h"
#include "scheduling/options/MeetingAudioGroup.h"
#include "scheduling/options/MeetingOptionsRows.h"
#include "scheduling/pmi/PMIWindowOutlets.h"
#include "scheduling/vmTrackingFieldsController.h"
#include "ui/Color.h"
#include "ui/Screen.h"

namespace {

constexpr double kPMILayoutMatrixIndent = 20;
constexpr double kPMILayoutPasswordGap = 4;
constexpr double kPMILayoutImageSize = 12;

// A negative `by` moves the view up, which removeAudioBox relies on.
void pmiLayoutMoveDown(const ui::ViewRef& view, double by) { meeting_options_rows::setY(view, view->frame().origin.y - by); }

} // namespace

PMIFormLayout::PMIFormLayout(VMEditPMIWindowController& window)
    : m_window(window)
{
}

const PMIWindowOutlets& PMIFormLayout::outlets() const { return *m_window.outlets(); }

// A negative `by` shrinks the view from below. A view at y 100 with height 50 grown by 24 ends at
// y 76 with height 74, so its top stays at 150.
void PMIFormLayout::growKeepingTop(const ui::ViewRef& view, double by)
{
    ui::Rect frame = view->frame();
    frame.origin.y -= by;
    frame.size.height += by;
    view->setFrame(frame);
}

void PMIFormLayout::setUp()
{
    const PMIWindowOutlets& o = outlets();
    placeSaveAndClose();
    o.needPasswordButton->sizeToFit();
    // Placed only after the check box is fitted, because the field's x comes from the fitted right
    // edge.
    o.passwordField->setFrameOrigin(
        ui::Point { o.needPasswordButton->frame().maxX() + kPMILayoutPasswordGap, o.needPasswordButton->frame().origin.y });
    for (const auto& button : { o.telephonyButton, o.voipButton, o.bothButton, o.thirdPartyButton })
        button->sizeToFit();
    setUpLinkButton(o.advanceOptionsButton);
    setUpLinkButton(o.editCountriesButton);
    o.advanceOptionsButton->setImagePosition(ui::ImagePosition::ImageLeft);
    refreshAdvanceOptionsButton();
    setUpColours();
    // The change-ID button stands 50 points from the window's right edge.
    o.changePMIDButton->sizeToFit();
    const double right = o.window->contentView()->frame().size.width - kChangeIDRightMargin;
    // The superview's origin in window coordinates lets the margin be measured from the window's
    // edge however deeply the button is nested; subtracting inWindow.x below brings the result
    // back into the superview's coordinates.
    const ui::Point inWindow = o.changePMIDButton->superview()->convertPointToView(ui::Point {}, nullptr);
    o.changePMIDButton->setFrameOrigin(
        ui::Point { right - o.changePMIDButton->frame().size.width - inWindow.x, o.changePMIDButton->frame().origin.y });
}

// Both as wide as the wider; Save 9 points from the right edge, Close 1 point to its left.
void PMIFormLayout::placeSaveAndClose()
{
    const PMIWindowOutlets& o = outlets();
    // Both frames are read before sizeToFit so that the y and height can be put back; only x and
    // width change. In a box 500 wide with a wider button of 80, Save starts at 411 and Close at
    // 330.
    const ui::Rect save = o.saveEditingButton->frame();
    const ui::Rect close = o.closeButton->frame();
    o.saveEditingButton->sizeToFit();
    o.closeButton->sizeToFit();
    const double width = std::max(o.saveEditingButton->frame().size.width, o.closeButton->frame().size.width);
    const double saveX = o.mainBox->contentView()->frame().size.width - kSaveRightMargin - width;
    o.saveEditingButton->setFrame(ui::Rect(saveX, save.origin.y, width, save.size.height));
    o.closeButton->setFrame(ui::Rect(saveX - kSaveToCloseGap - width, close.origin.y, width, close.size.height));
}

void PMIFormLayout::setUpLinkButton(const ui::ViewRef& view)
{
    // A view that is no button is left alone. The title colours need a VMButton; a plain button
    // gets the remaining settings.
    auto button = std::dynamic_pointer_cast<ui::Button>(view);
    if (!button)
        return;
    button->setButtonType(ui::ButtonType::MomentaryChange);
    button->setBordered(false);
    button->setAlignment(ui::TextAlignment::Left);
    if (auto link = std::dynamic_pointer_cast<VMButton>(button)) {
        link->setNormalTitleColor(form_layout::rgb(45, 140, 255));
        link->setPressTitleColor(form_layout::rgb(40, 120, 225));
    }
    // Only the width should follow the title, but sizeToFit may change both dimensions, so the
    // earlier height is restored.
    const double height = button->frame().size.height;
    button->sizeToFit();
    button->setFrameSize(ui::Size { button->frame().size.width, height });
}

void PMIFormLayout::setUpColours()
{
    const PMIWindowOutlets& o = outlets();
    o.selectedCountriesDes->setTextColor(form_layout::rgb(128, 128, 148));
    o.mainPMIBox->setBoxType(ui::BoxType::Custom);
    o.mainPMIBox->setFillColor(ui::Color::colorWithCalibratedWhite(248.0 / 255, 1.0));
    for (const auto& box : { o.mainVideoBox, o.audioBox, o.meetingBox }) {
        box->setBoxType(ui::BoxType::Custom);
        box->setFillColor(ui::Color::colorWithCalibratedWhite(237.0 / 255, 1.0));
    }
}

// Image 1003 in the short form, 1002 in the advanced one.
void PMIFormLayout::refreshAdvanceOptionsButton()
{
    outlets().advanceOptionsButton->setImage(imageWithIndentifier(m_window.m_advanceUIMode ? "1002" : "1003",
                                                                  ui::Color::systemBlueColor(),
                                                                  ui::Size { kPMILayoutImageSize, kPMILayoutImageSize }));
}

// Rows added to the audio choices push the options down; the box grows below its top.
void PMIFormLayout::placeAudioButtons()
{
    const PMIWindowOutlets& o = outlets();
    const int added = m_window.m_audioGroup->placeButtons();
    if (added == m_window.m_addedLines)
        return;
    // Only the difference from the count already applied is moved, so a repeated call changes
    // nothing and a falling count gives a negative step that undoes the earlier one. The stored
    // count must therefore change together with the frames.
    const double by = kRowHeight * (added - m_window.m_addedLines);
    pmiLayoutMoveDown(o.meetingBox, by);
    growKeepingTop(o.audioBox, by);
    m_window.m_addedLines = added;
}

void PMIFormLayout::adjustAudioOptionsBox()
{
    // fitBox resizes the audio box itself and answers the change, which leaves only the meeting
    // box to move. The required height depends on m_addedLines, so placeAudioButtons has to run
    // first.
    const double by = m_window.m_audioGroup->fitBox(m_window.m_audioGroup->requiredBoxHeight(m_window.m_addedLines));
    if (by != 0)
        pmiLayoutMoveDown(outlets().meetingBox, by);
}

void PMIFormLayout::removeAudioBox()
{
    const PMIWindowOutlets& o = outlets();
    o.audioBox->setHidden(true);
    // The negative amount shrinks the main box, and the meeting box then moves up by the same
    // distance. The change is relative to the current frames, so a second call would shrink the
    // form again.
    growKeepingTop(o.mainBox, -kAudioBoxRemovedHeight);
    updateTabSize();
    pmiLayoutMoveDown(o.meetingBox, -kAudioBoxRemovedHeight);
}

double PMIFormLayout::requiredMeetingBoxHeight() const
{
    const PMIWindowOutlets& o = outlets();
    double height = kBaseHeight;
    if (m_window.m_advanceUIMode) {
        // This row replaces the base height instead of adding a row to it, which is why it is
        // absent from the list below.
        if (meeting_options_rows::shown(o.enableJoinBeforeHost))
            height = kJoinBeforeHostBaseHeight;
        // These are the rows that stackAdvancedItems places. A row added there has to be counted
        // here too, or the box no longer fits its contents.
        for (const ui::ViewRef& row : { ui::ViewRef(o.muteParticipantsUponEntry), ui::ViewRef(o.enableCNMeeting),
                                        ui::ViewRef(o.onlySignedInUserJoin), ui::ViewRef(o.onlySpecifiedDomainsJoin),
                                        ui::ViewRef(o.autoRecordingButton), ui::ViewRef(o.autoRecordingOptionMatrix),
                                        ui::ViewRef(o.alternateHostLabel) })
            height += meeting_options_rows::shown(row) ? kRowHeight : 0;
        height += meeting_options_rows::shown(o.specifiedDomainsTextView) ? kDomainsTextHeight : 0;
        height += meeting_options_rows::shown(o.alternateHostScrollView) ? m_window.requiredAHTextFieldHeight() : 0;
    }
    // Counted in both modes, since both stack it. The current height is read, so the tracking rows
    // must be laid out beforehand, as clickAdvanceOptionsButton does.
    if (meeting_options_rows::shown(o.trackingFieldsBox))
        height += o.trackingFieldsBox->frame().size.height;
    if (meeting_options_rows::shown(o.advanceOptionsButton))
        height += kRowHeight;
    return height + kBottomMargin;
}

void PMIFormLayout::adjustMeetingOptionBoxForRearrangeSubItems()
{
    // The box is resized before its rows are placed because the password row is measured from its
    // top edge. The rows are placed even when the height is unchanged, since a different set of
    // rows can add up to the same height.
    const double by = requiredMeetingBoxHeight() - outlets().meetingBox->frame().size.height;
    if (by != 0)
        growKeepingTop(outlets().meetingBox, by);
    rearrangeMeetingOptionsSubItems();
}

// The password row stays under the box's top edge; the rest follows the form.
void PMIFormLayout::rearrangeMeetingOptionsSubItems()
{
    const PMIWindowOutlets& o = outlets();
    // Has to come first: stackAdvancedItems starts from the password row's y.
    meeting_options_rows::keepPasswordRow(o.meetingBox, o.needPasswordButton, o.passwordField, kBaseHeight);
    if (m_window.m_advanceUIMode)
        stackAdvancedItems();
    else
        stackShortItems();
}

void PMIFormLayout::stackShortItems()
{
    const PMIWindowOutlets& o = outlets();
    // The short form is built from the bottom up, with the link at the bottom margin and the
    // tracking fields one row above it.
    if (meeting_options_rows::shown(o.advanceOptionsButton))
        meeting_options_rows::setY(o.advanceOptionsButton, kBottomMargin);
    if (meeting_options_rows::shown(o.trackingFieldsBox))
        meeting_options_rows::setY(o.trackingFieldsBox, o.advanceOptionsButton->frame().origin.y + kRowHeight);
    // These rows are moved out of the way, not hidden, so their hidden flags still tell which of
    // them the advanced form shows.
    for (const ui::ViewRef& view : { ui::ViewRef(o.enableJoinBeforeHost), ui::ViewRef(o.enableCNMeeting),
                                     ui::ViewRef(o.onlySignedInUserJoin), ui::ViewRef(o.onlySpecifiedDomainsJoin),
                                     ui::ViewRef(o.specifiedDomainsTextView), ui::ViewRef(o.autoRecordingButton),
                                     ui::ViewRef(o.autoRecordingOptionMatrix), ui::ViewRef(o.alternateHostLabel),
                                     ui::ViewRef(o.alternateHostScrollView), ui::ViewRef(o.muteParticipantsUponEntry) })
        meeting_options_rows::setY(view, kHiddenY);
}

void PMIFormLayout::stackAdvancedItems()
{
    const PMIWindowOutlets& o = outlets();
    // The stack starts at the password row, so the first shown row lands one step below it. If
    // only the first and third rows are shown, they stand one and two steps below, without a hole
    // between them.
    meeting_options_rows::Stack rows(o.needPasswordButton->frame().origin.y);
    for (const ui::ViewRef& row : { ui::ViewRef(o.enableJoinBeforeHost), ui::ViewRef(o.muteParticipantsUponEntry),
                                    ui::ViewRef(o.enableCNMeeting), ui::ViewRef(o.onlySignedInUserJoin),
                                    ui::ViewRef(o.onlySpecifiedDomainsJoin) })
        rows.below(row, kRowHeight);
    // A view's y is its bottom edge, so this taller item is stepped down by its own height and not
    // by one row.
    rows.below(o.specifiedDomainsTextView, kDomainsTextHeight);
    rows.below(o.autoRecordingButton, kRowHeight);
    if (meeting_options_rows::shown(o.autoRecordingOptionMatrix)) {
        // The location choice stands under its check box, indented.
        const ui::Rect checkbox = o.autoRecordingButton->frame();
        // Stack::below sets only the y, and this row needs a new x as well. It is placed by hand
        // and the stack moved to match, so that later rows continue beneath it.
        rows.moveTo(checkbox.origin.y - kRowHeight);
        o.autoRecordingOptionMatrix->setFrameOrigin(ui::Point { checkbox.origin.x + kPMILayoutMatrixIndent, rows.y() });
    }
    rows.below(o.alternateHostLabel, kRowHeight);
    if (meeting_options_rows::shown(o.alternateHostScrollView)) {
        // The field's top is measured from the label, gap included, while the stack drops by the
        // field's height alone, the same amount requiredMeetingBoxHeight adds.
        placeAlternateHostField(o.alternateHostLabel->frame().minY() - AlternateHostField::kGapBelowLabel);
        rows.moveTo(rows.y() - m_window.requiredAHTextFieldHeight());
    }
    if (meeting_options_rows::shown(o.trackingFieldsBox))
        rows.below(o.trackingFieldsBox, o.trackingFieldsBox->frame().size.height);
    rows.below(o.advanceOptionsButton, kRowHeight);
}

void PMIFormLayout::placeAlternateHostField(double top)
{
    // `top` is the upper edge: with a top of 200 and a height of 30 the frame starts at y 170, so
    // a field that needs more room extends downward.
    const double height = m_window.requiredAHTextFieldHeight();
    outlets().alternateHostScrollView->setFrame(
        ui::Rect(AlternateHostField::kFieldX, top - height, AlternateHostField::kFieldWidth, height));
}

double PMIFormLayout::contentHeight() const
{
    const PMIWindowOutlets& o = outlets();
    // Measured between two outer edges, so whatever the audio rows push the meeting box down by is
    // included without being summed.
    return o.mainPMIBox->frame().maxY() - o.meetingBox->frame().minY();
}

double PMIFormLayout::visibleHeight() const { return outlets().mainScrollView->contentSize().height; }

double PMIFormLayout::allowedMaxMainBoxHeight() const
{
    auto screen = ui::Screen::mainScreen();
    // Without a screen the limit is the content's own height, which leaves adjustMainBox with
    // nothing to cap.
    return screen ? screen->visibleFrame().size.height - kScreenMargin : contentHeight();
}

void PMIFormLayout::adjustMainBox()
{
    // With 700 points of content, a limit of 600 and 500 visible, the main box grows by 100 and
    // the remaining content is reached by scrolling. Growing by the difference counts on the
    // scroll view following the box's height.
    const double target = std::min(contentHeight(), allowedMaxMainBoxHeight());
    const double visible = visibleHeight();
    if (target != visible) {
        growKeepingTop(outlets().mainBox, target - visible);
        updateTabSize();
    }
    // Needed even when the box keeps its size: once the limit applies, content can change height
    // without changing the target.
    updateScrollView();
}

void PMIFormLayout::updateScrollView()
{
    const PMIWindowOutlets& o = outlets();
    const double content = contentHeight();
    const double visible = visibleHeight();
    const double width = o.mainContentView->frame().size.width;
    // Taking the larger height makes the content view fill the scroll view when the form is short.
    o.mainContentView->setFrame(ui::Rect(0, 0, width, visible < content ? content : visible));
    if (visible < content)
        scrollToBeginning();
}

void PMIFormLayout::scrollToBeginning()
{
    const PMIWindowOutlets& o = outlets();
    const double visible = visibleHeight();
    const double height = o.mainContentView->frame().size.height;
    // The form's top is at the highest offset, not at zero: a view 700 high with 500 visible
    // scrolls to 200.
    if (visible < height)
        o.mainScrollView->contentView()->scrollToPoint(ui::Point { 0, height - visible });
}

void PMIFormLayout::scrollToMeetingOptions()
{
    const PMIWindowOutlets& o = outlets();
    const double visible = visibleHeight();
    if (visible >= o.mainContentView->frame().size.height)
        return;
    const double top = o.meetingBox->frame().maxY();
    // Brings the meeting box's top edge to the top of the visible area: an edge at 550 with 400
    // visible scrolls to 150. An edge at 400 or lower gives 0, the bottom of the form.
    o.mainScrollView->contentView()->scrollToPoint(ui::Point { 0, top > visible ? top - visible : 0 });
}

void PMIFormLayout::clickAdvanceOptionsButton()
{
    // The mode is flipped first because the image, the height sum and the stacking read it. The
    // tracking rows follow, since their box's height enters the sum, and the main box comes last,
    // as it is fitted to the meeting box's new frame.
    m_window.m_advanceUIMode = !m_window.m_advanceUIMode;
    refreshAdvanceOptionsButton();
    m_window.layOutTrackingFieldRows();
    adjustMeetingOptionBoxForRearrangeSubItems();
    adjustMainBox();
    if (m_window.m_advanceUIMode)
        scrollToMeetingOptions();
    else
        scrollToBeginning();
}

// The window takes the size of the selected page's box, its top edge kept.
void PMIFormLayout::updateTabSize()
{
    const PMIWindowOutlets& o = outlets();
    auto item = o.tabView->selectedTabViewItem();
    auto page = item ? item->view() : nullptr;
    if (!page || page->subviews().empty())
        return;
    // The page's first subview is taken as its box, so it must stay first. The window changes by
    // the difference between box and page: a box 40 points taller lowers the window's origin by 40
    // and adds 40 to its height.
    const ui::Rect box = page->subviews().front()->frame();
    const auto width = static_cast<float>(box.size.width - page->frame().size.width);
    const auto height = static_cast<float>(box.size.height - page->frame().size.height);
    ui::Rect frame = o.window->frame();
    frame.origin.y -= height;
    frame.size.width += width;
    frame.size.height += height;
    o.window->setFrame(frame, true, true);
}

void PMIFormLayout::switchTabViewName(const std::string& identifier)
{
    const PMIWindowOutlets& o = outlets();
    o.tabView->selectTabViewItemWithIdentifier(base::Value(identifier));
    // The page has to be selected before this call, which measures whichever page is selected.
    updateTabSize();
    if (identifier == "loading")
        o.loadingAnimation->startAnimation();
    else
        o.loadingAnimation->stopAnimation();
    // Only these two pages refresh their buttons here; "larkspanEditPMI" gets no such refresh from
    // this method.
    if (identifier == "editPMI") {
        m_window.updateEditButtonStatus();
        o.window->makeFirstResponder(o.saveEditingButton);
    } else if (identifier == "applyID") {
        m_window.updateApplyButtonStatus();
    }
}

// The standard page holds a text of up to 43 points; a taller one grows the
// page below its top and is centred in it.
void PMIFormLayout::resizeUpdateInfoFailedInfo()
{
    const PMIWindowOutlets& o = outlets();
    const ui::TextFieldRef& text = o.updateInfoFailedInfo;
    text->setAlignment(ui::TextAlignment::Left);
    // The very large height lets the text wrap at 456 points and take as many lines as it needs.
    // The width must match the frames set below, or the measured lines would break differently.
    const double needed = text->cellSizeForBounds(ui::Rect(0, 0, 456, 100000)).height;
    // A text needing 63 points exceeds the standard 43 by 20 and makes the page 20 points taller;
    // one needing 30 gives an excess of 0 and the standard frames.
    const double excess = std::max(0.0, needed - kFailedTextStandardHeight);
    const double pageHeight = kFailedPageStandardHeight + excess;
    const double top = o.updateInfoFailedBox->superview()->frame().size.height;
    o.updateInfoFailedBox->setFrame(ui::Rect(-3, top - pageHeight, 488, pageHeight));
    o.updateInfoFailedInnerBox->setFrame(ui::Rect(1, 1, 486, pageHeight - 2));
    // Centring uses the inner box's height, which is 2 points less than the page's.
    if (excess == 0)
        text->setFrame(ui::Rect(15, 54, 456, kFailedTextStandardHeight));
    else
        text->setFrame(ui::Rect(15, (pageHeight - 2 - needed) / 2, 456, needed));
    o.updateInfoFailedBackButton->setFrame(ui::Rect(402, 11, 69, 32));
    auto selected = o.tabView->selectedTabViewItem();
    // The window follows only while this page is showing; otherwise switchTabViewName fits it when
    // the page is selected.
    if (selected && selected->identifier().stringValue() == "updateInfoFailed")
        updateTabSize();
}

void PMIFormLayout::centreMeetingID()
{
    const ui::TextFieldRef& id = outlets().myVelaID;
    // Fitted before centring, because the x depends on the width of the number now shown. Without
    // a superview the field's own width is used, which gives an x of 0.
    id->sizeToFit();
    const double width = id->superview() ? id->superview()->frame().size.width : id->frame().size.width;
    id->setFrameOrigin(ui::Point { (width - id->frame().size.width) / 2, id->frame().origin.y });
}
