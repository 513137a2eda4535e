/*
 * Builds the window and its tabs in code and returns the controls in one PMIWindowOutlets.
 * makePMIWindowLayout() makes the window and the tab view first, then passes the same struct to a
 * builder for the edit page, one for the ID page and one for the result pages. The order counts:
 * pages need the tab view, and the option boxes need mainContentView, which the edit page creates
 * before calling their builders. Frames are relative to the parent's content view, and a number of
 * option rows start far below the visible area until the form's layout rules place them.
 */
#include "scheduling/pmi/PMIWindowOutlets.h"

#include <string>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMViewPlacement.h"
#include "scheduling/controls/FormLayoutBuilder.h"
#include "ui/WindowConstants.h"

namespace {

// Shared by the window, the page boxes and the scroll view. The scrolled content is 16 points
// narrower.
constexpr double kPMIWidth = 488;
constexpr double kPMIHeight = 600;
constexpr double kPMIBoxX = 6;
// Together with the left edge at 6 this takes an option box to x = 466, inside the 472-point
// scrolled content.
constexpr double kPMIBoxWidth = 460;
// The strip under the scroll view for Close and Save, which are 28 high at y = 12 and so end at
// 40.
constexpr double kPMIButtonsHeight = 50;
// The four option boxes fill this height with 11-point gaps: meeting 22 to 192, audio 203 to 261,
// video 272 to 358, ID 369 to 459. Changing one box's height or position here means shifting its
// neighbours and this total.
constexpr double kPMIDocumentHeight = 459;

// A plain box without title or margins, hanging from the top of its parent.
ui::BoxRef pmiPlainBox(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    auto box = VMPlacedSubview(ui::Box::create(), frame, parent, identifier);
    box->setTitlePosition(ui::TitlePosition::NoTitle);
    box->setBoxType(ui::BoxType::Custom);
    box->setBorderWidth(0);
    // With no margins, border or title the content view matches the box, so child frames can be
    // read as box coordinates.
    box->setContentViewMargins(ui::Size(0, 0));
    // The flexible margin is the one below the box, so its distance to the parent's top edge stays
    // fixed when the parent changes height.
    box->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    return box;
}

// The page's one box, at the top of a page of the window's height.
ui::BoxRef pmiPageBox(const ui::TabViewRef& tabView, const char* identifier, double x, double height)
{
    auto page = form_layout::page(tabView, identifier);
    // On a page 600 high, a box of 190 gets y = 410 and ends at the top edge. The identifier is
    // the page's with "Box" added, such as "applyIDBox". The temporary string lives until the
    // whole call has returned, so its c_str() stays valid for it.
    return pmiPlainBox(ui::Rect(x, page->frame().size.height - height, kPMIWidth, height), page,
                       (std::string(identifier) + "Box").c_str());
}

// A single column gets cells as wide as the frame. With more columns each cell is 80 wide, so the
// two of an On/Off pair take 160 of its 170 points. Rows are 18 high in both cases.
ui::MatrixRef pmiMatrix(long rows, long columns, const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier)
{
    // The cells are laid out in the frame the matrix is made with.
    return VMPlacedSubview(ui::Matrix::create(frame, rows, columns, ui::Size(columns == 1 ? frame.size.width : 80, 18)),
                           frame, parent, identifier);
}

// The boxes of the scrolled content hang from its top edge.
ui::BoxRef pmiOptionBox(double y, double height, const ui::ViewRef& parent, const char* identifier)
{
    // Unlike pmiPlainBox(), this leaves the title, border and margins at their defaults. The
    // titles are filled in later by initLocalStrings().
    auto box = VMPlacedSubview(ui::Box::create(), ui::Rect(kPMIBoxX, y, kPMIBoxWidth, height), parent, identifier);
    box->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    return box;
}

ui::ScrollViewRef pmiScrolledText(const ui::Rect& frame, const ui::ViewRef& parent, const char* identifier,
                                  const ui::TextViewRef& text)
{
    auto scroll = VMPlacedSubview(ui::ScrollView::create(), frame, parent, identifier);
    // The text view is placed in the scroll view's own coordinates, hence the origin of zero and
    // not the origin of the frame.
    text->setFrame(ui::Rect(0, 0, frame.size.width, frame.size.height));
    scroll->setDocumentView(text);
    return scroll;
}

void pmiBuildIDAndVideo(PMIWindowOutlets& o)
{
    const ui::ViewRef& content = o.mainContentView;
    // 459 - 90 puts the box at y = 369, with its top on the upper edge of the scrolled content.
    o.mainPMIBox = pmiOptionBox(kPMIDocumentHeight - 90, 90, content, "mainPMIBox");
    auto id = o.mainPMIBox->contentView();
    o.myVelaID = form_layout::label(ui::Rect(16, 32, 200, 22), id, "myVelaID");
    o.applyIDSuccessInfo = VMPlacedSubview(VMFlashNotificationText::create(), ui::Rect(16, 4, 300, 22), id, "applyIDSuccessInfo");
    o.applyIDSuccessInfo->setHidden(true);
    o.changePMIDButton = form_layout::button(ui::Rect(230, 30, 220, 24), id, "changePMIDButton");

    o.mainVideoBox = pmiOptionBox(272, 86, content, "mainVideoBox");
    auto video = o.mainVideoBox->contentView();
    // Two rows of 18 fit in the 44 points. PMISaving reads row 0 as sharing only, so the rows must
    // keep the order in which initLocalStrings() names them.
    o.startOptionMatrix = pmiMatrix(2, 1, ui::Rect(290, 8, 160, 44), video, "startOptionMatrix");
    o.mainVideoHost = form_layout::label(ui::Rect(16, 36, 90, 17), video, "mainVideoHost");
    // Column 0 is named On and column 1 Off, and saving tests for column 1. The participants'
    // matrix below follows the same order.
    o.hostVideoOptionMatrix = pmiMatrix(1, 2, ui::Rect(110, 36, 170, 18), video, "hostVideoOptionMatrix");
    o.mainVideoParticipant = form_layout::label(ui::Rect(16, 10, 90, 17), video, "mainVideoParticipant");
    o.attendeeVideoOptionMatrix = pmiMatrix(1, 2, ui::Rect(110, 10, 170, 18), video, "attendeeVideoOptionMatrix");
}

void pmiBuildAudio(PMIWindowOutlets& o)
{
    o.audioBox = pmiOptionBox(203, 58, o.mainContentView, "audioBox");
    auto audio = o.audioBox->contentView();
    o.telephonyButton = form_layout::radio(ui::Rect(16, 18, 120, 18), audio, "telephonyButton");
    o.voipButton = form_layout::radio(ui::Rect(140, 18, 100, 18), audio, "voipButton");
    o.bothButton = form_layout::radio(ui::Rect(250, 18, 80, 18), audio, "bothButton");
    o.thirdPartyButton = form_layout::radio(ui::Rect(340, 18, 110, 18), audio, "3rdPartyButton");
    // The label and the Edit button start slightly below the content view, and the third-party
    // text lies from -66 to -6, wholly below it. They need the box to grow or the rows to move
    // before they show in full.
    o.selectedCountriesDes = form_layout::label(ui::Rect(16, -6, 300, 18), audio, "selectedCountriesDes");
    o.editCountriesButton = VMPlacedSubview(VMButton::create(), ui::Rect(330, -8, 60, 22), audio, "editCountriesButton");
    o.thirdPartyTextView = ui::TextView::create();
    o.thirdPartyScrollView = pmiScrolledText(ui::Rect(16, -66, 420, 60), audio, "3rdPartyScrollView", o.thirdPartyTextView);
}

void pmiBuildMeetingOptions(PMIWindowOutlets& o)
{
    o.meetingBox = pmiOptionBox(22, 170, o.mainContentView, "meetingBox");
    auto box = o.meetingBox->contentView();
    // The first three rows step down by 24 points (126, 102, 78), the same step as
    // PMIFormLayout::kRowHeight.
    o.needPasswordButton = form_layout::checkbox(ui::Rect(16, 126, 200, 18), box, "needPasswordButton");
    o.passwordField = VMPlacedSubview(VPKeyupTextField::create(), ui::Rect(220, 123, 120, 22), box, "passwordField");
    o.enableJoinBeforeHost = form_layout::checkbox(ui::Rect(16, 102, 300, 18), box, "enableJoinBeforeHost");
    o.muteParticipantsUponEntry = form_layout::checkbox(ui::Rect(16, 78, 400, 18), box, "muteParticipantsUponEntry");
    // From here on rows are parked at y = -200, the value of PMIFormLayout::kHiddenY, below the
    // box. Whether a row applies is told by isHidden(), not by this position, so the visibility
    // must be set as well as the place.
    o.enableCNMeeting = form_layout::checkbox(ui::Rect(16, -200, 300, 18), box, "enableCNMeeting");
    o.onlySignedInUserJoin = form_layout::checkbox(ui::Rect(16, -200, 430, 18), box, "onlySignedInUserJoin");
    o.onlySpecifiedDomainsJoin = form_layout::checkbox(ui::Rect(16, -200, 430, 18), box, "onlySpecifiedDomainsJoin");
    o.specifiedDomainsTextView = VMPlacedSubview(ui::TextView::create(), ui::Rect(36, -200, 400, 24), box, "specifiedDomainsTextView");
    o.autoRecordingButton = form_layout::checkbox(ui::Rect(16, -200, 300, 18), box, "autoRecordingButton");
    o.autoRecordingOptionMatrix = pmiMatrix(1, 2, ui::Rect(36, -200, 210, 18), box, "autoRecordingOptionMatrix");
    o.alternateHostLabel = form_layout::label(ui::Rect(16, -200, 200, 17), box, "alternateHostLabel");
    o.alternateHostTextView = VMAlternateHostTextView::create();
    // The text view goes in as the scroll view's document and not through VMPlacedSubview(), so
    // its identifier has to be set by hand.
    o.alternateHostTextView->setIdentifier("alternateHostTextView");
    o.alternateHostScrollView = pmiScrolledText(ui::Rect(36, -235, 343, 30), box, "alternateHostScrollView", o.alternateHostTextView);
    // Starts with no height. The tracking fields controller receives this box in awakeFromNib()
    // and puts its items there.
    o.trackingFieldsBox = VMPlacedSubview(ui::View::create(), ui::Rect(0, 0, kPMIBoxWidth, 0), box, "trackingFieldsBox");
    o.advanceOptionsButton = VMPlacedSubview(VMButton::create(), ui::Rect(16, 10, 150, 20), box, "advanceOptionsButton");
}

void pmiBuildEditPage(PMIWindowOutlets& o)
{
    o.mainBox = pmiPageBox(o.tabView, "editPMI", 0, kPMIHeight);
    auto main = o.mainBox->contentView();
    o.mainScrollView = VMPlacedSubview(ui::ScrollView::create(), ui::Rect(0, kPMIButtonsHeight, kPMIWidth, kPMIHeight - kPMIButtonsHeight),
                                       main, "mainScrollView");
    // The scroll view takes up any change in the page box's height, which leaves the 50-point
    // button strip below it as it is.
    o.mainScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    o.mainScrollView->setHasVerticalScroller(true);
    // 488 - 16 leaves a strip at the right for the vertical scroller.
    o.mainContentView = ui::View::create(ui::Rect(0, 0, kPMIWidth - 16, kPMIDocumentHeight));
    o.mainContentView->setIdentifier("mainContentView");
    o.mainScrollView->setDocumentView(o.mainContentView);
    // The three builders add their boxes to mainContentView, so it must exist before they run.
    pmiBuildIDAndVideo(o);
    pmiBuildAudio(o);
    pmiBuildMeetingOptions(o);
    o.closeButton = form_layout::button(ui::Rect(300, 12, 80, 28), main, "closeButton");
    o.saveEditingButton = form_layout::button(ui::Rect(390, 12, 80, 28), main, "saveEditingButton");
}

void pmiBuildApplyIDPage(PMIWindowOutlets& o)
{
    o.applyIDBox = pmiPageBox(o.tabView, "applyID", 0, 190);
    auto page = o.applyIDBox->contentView();
    o.applyIDTitle = form_layout::label(ui::Rect(20, 150, 440, 20), page, "applyIDTitle");
    o.applyIDRuleTip = form_layout::label(ui::Rect(20, 126, 440, 17), page, "applyIDRuleTip");
    o.newID4Applying = VMPlacedSubview(VPKeyupTextField::create(), ui::Rect(20, 92, 250, 24), page, "newID4Applying");
    // Wraps within 34 points, from y = 50 to 84, which fits between the buttons ending at 43 and
    // the input field starting at 92.
    o.applyIDFailedInfo = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(20, 50, 448, 34), page, "applyIDFailedInfo");
    o.applyIDFailedInfo->setHidden(true);
    o.applyNewPMIButton = form_layout::button(ui::Rect(380, 11, 90, 32), page, "applyNewPMIButton");
    o.applyIDCancelButton = form_layout::button(ui::Rect(285, 11, 90, 32), page, "applyIDCancelButton");
}

void pmiBuildResultPages(PMIWindowOutlets& o)
{
    // Only the controls inside this box are kept in the outlets. The box itself can be reached
    // through its identifier, "loadingBox".
    auto loading = pmiPageBox(o.tabView, "loading", 0, 151)->contentView();
    o.loadingInfo = form_layout::label(ui::Rect(0, 96, kPMIWidth, 20), loading, "loadingInfo");
    o.loadingInfo->setAlignment(ui::TextAlignment::Center);
    // 488 / 2 - 16 gives x = 228, so the 32-point spinner spans 228 to 260 about the middle of the
    // page. It is not started here.
    o.loadingAnimation = VMPlacedSubview(ui::ProgressIndicator::create(), ui::Rect(kPMIWidth / 2 - 16, 50, 32, 32), loading, "loadingAnimation");
    o.loadingAnimation->setStyle(ui::ProgressIndicatorStyle::Spinning);

    // The page height of 151 and the text height of 43 below equal kFailedPageStandardHeight and
    // kFailedTextStandardHeight in PMIFormLayout, so each pair has to be changed together.
    o.updateInfoFailedBox = pmiPageBox(o.tabView, "updateInfoFailed", -3, 151);
    // Inset by one point on each side: 486 by 149 inside 488 by 151.
    o.updateInfoFailedInnerBox = pmiPlainBox(ui::Rect(1, 1, 486, 149), o.updateInfoFailedBox->contentView(), "updateInfoFailedInnerBox");
    auto failed = o.updateInfoFailedInnerBox->contentView();
    o.updateInfoFailedInfo = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(15, 54, 456, 43), failed, "updateInfoFailedInfo");
    o.updateInfoFailedBackButton = form_layout::button(ui::Rect(402, 11, 69, 32), failed, "updateInfoFailedBackButton");

    // Uses the same text and button frames as the failure page but has no inner box.
    auto succeeded = pmiPageBox(o.tabView, "updateInfoSucceeded", 0, 151)->contentView();
    o.updateInfoSuccessInfo = VMPlacedSubview(ui::TextField::wrappingLabelWithString({}), ui::Rect(15, 54, 456, 43), succeeded, "updateInfoSuccessInfo");
    o.updateInfoSuccessCloseButton = form_layout::button(ui::Rect(402, 11, 69, 32), succeeded, "updateInfoSuccessCloseButton");

    auto edition = pmiPageBox(o.tabView, "larkspanEditPMI", 0, 151)->contentView();
    o.pmiNumField = form_layout::label(ui::Rect(15, 110, 300, 22), edition, "pmiNumField");
    o.pmiAuthInfoField = VMPlacedSubview(VMFlashNotificationText::create(), ui::Rect(15, 80, 300, 22), edition, "pmiAuthInfoField");
    o.pmiAuthInfoField->setHidden(true);
    o.alwaysUsePMIButton = form_layout::checkbox(ui::Rect(15, 50, 440, 18), edition, "alwaysUsePMIButton");
}

} // namespace

std::unique_ptr<PMIWindowOutlets> makePMIWindowLayout()
{
    auto o = std::make_unique<PMIWindowOutlets>();
    // The window is filled in through the first argument while the tab view is returned. The style
    // has no resizable flag, so changes of size come from code and not from dragging an edge.
    o->tabView = form_layout::tabbedWindow(o->window, ui::Rect(0, 0, kPMIWidth, kPMIHeight),
                                           ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    pmiBuildEditPage(*o);
    pmiBuildApplyIDPage(*o);
    pmiBuildResultPages(*o);
    return o;
}
