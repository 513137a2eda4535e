/*
 * Runs the dialog that takes a sharing key or meeting ID and starts a direct share with it. Two
 * boxes of equal size lie on top of each other, and showBox() shows one while hiding the other.
 * Each edit goes through textFieldValueChanged(), which picks the field's format, switches the
 * Share button and records in m_meetingType which kind of entry to expect. The button's handler
 * checks the text against that flag, passes it to the shared helper and turns to the connecting
 * box. Closing the window empties the field and cancels the share.
 */
#include "mainwindow/VPDirectShareLoginWindow.h"

#include <algorithm>

#include "VCommonUI/VPBundleHelper.h"
#include "core/VPPTUtilHelper.h"
#include "mainwindow/directshare/DirectShareColor.h"
#include "mainwindow/directshare/DirectShareEntry.h"
#include "mainwindow/directshare/VPDirectShareHelpPanel.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowConstants.h"

namespace {

using direct_share::shareColor;

constexpr double kContentWidth = 400;
constexpr double kContentHeight = 190;
constexpr double kErrorLineWidth = 360;
constexpr double kErrorLineMaxHeight = 48;

ui::ColorRef entryTextColor() { return shareColor(0.22, 0.22, 0.31); }
ui::ColorRef errorColor() { return shareColor(0.99, 0.35, 0.17); }

// A plain line of text: no border, not editable, clear, centred.
ui::TextFieldRef makeTextLine(const ui::Rect& frame, const char* text, double fontSize, ui::ColorRef color)
{
    auto line = ui::TextField::labelWithString(VPBundleHelper::localizedString(text));
    line->setFrame(frame);
    line->setFont(ui::Font::systemFontOfSize(fontSize));
    line->setTextColor(std::move(color));
    line->setAlignment(ui::TextAlignment::Center);
    line->setBordered(false);
    line->setEditable(false);
    line->setDrawsBackground(false);
    line->setBackgroundColor(ui::Color::clearColor());
    return line;
}

} // namespace

VPDirectShareLoginWindow::VPDirectShareLoginWindow()
    : ui::Window(ui::Rect(0, 0, kContentWidth, kContentHeight), ui::WindowStyle::Titled | ui::WindowStyle::Closable)
{
    setOpaque(true);
    setAlphaValue(1);
    setLevel(ui::WindowLevel::MainMenu);
    setReleasedWhenClosed(false);
    setCollectionBehavior(ui::WindowCollectionBehavior::Default);
    setHidesOnDeactivate(false);
    setBackgroundColor(ui::Color::whiteColor());
    setAutorecalculatesKeyViewLoop(true);
    setTitle(VPBundleHelper::localizedString("Share Screen"));
}

VPDirectShareLoginWindow::~VPDirectShareLoginWindow()
{
    // The bubble is a window of its own, so it is hidden here rather than left on screen. It is
    // null if build() has not run.
    if (m_helpPanel)
        m_helpPanel->orderOut();
}

std::shared_ptr<VPDirectShareLoginWindow> VPDirectShareLoginWindow::create()
{
    std::shared_ptr<VPDirectShareLoginWindow> window(new VPDirectShareLoginWindow());
    // build() hands out shared references to the window as delegate and action target, so the
    // shared_ptr has to exist first.
    window->build();
    return window;
}

void VPDirectShareLoginWindow::build()
{
    buildConnectingBox();
    buildLoginBox();
    m_helpPanel = VPDirectShareHelpPanel::create();
    // Comes after both boxes and the bubble, because it uses the text field and the button that
    // buildLoginBox() creates.
    wire();
    center();
}

void VPDirectShareLoginWindow::buildConnectingBox()
{
    const ui::Rect content(0, 0, kContentWidth, kContentHeight);
    m_connectingBox = ui::View::create(content);
    m_animation = ui::ProgressIndicator::create(ui::Rect(180, 100, 24, 24));
    m_animation->setStyle(ui::ProgressIndicatorStyle::Spinning);
    m_animation->sizeToFit();
    m_connectingBox->addSubview(m_animation);
    m_connectingBox->addSubview(makeTextLine(ui::Rect(20, 66, 360, 20), "Connecting...", 14, shareColor(0.47, 0.48, 0.49)));
    contentView()->addSubview(m_connectingBox);
}

void VPDirectShareLoginWindow::buildLoginBox()
{
    m_loginBox = ui::View::create(ui::Rect(0, 0, kContentWidth, kContentHeight));
    // Must be created before the text field: buildMeetingNumberField() calls showEntryLook(),
    // which hides or shows this line.
    m_errorInfo = makeTextLine(ui::Rect(20, 150, kErrorLineWidth, 16), direct_share::kInvalidEntryText, 12, errorColor());
    m_errorInfo->setHidden(true);
    m_errorInfo->setWraps(true);
    m_loginBox->addSubview(m_errorInfo);
    buildMeetingNumberField();
    buildShareButton();
    contentView()->addSubview(m_loginBox);
}

void VPDirectShareLoginWindow::buildMeetingNumberField()
{
    m_meetingNumberFiled = VMDirectShareTextField::create(ui::Rect(67, 100, 266, 42));
    m_meetingNumberFiled->setFont(ui::Font::systemFontOfSize(13));
    m_meetingNumberFiled->setFormat("###-###-#####", direct_share::kDigits);
    m_meetingNumberFiled->setPlaceholderString(VPBundleHelper::localizedString("Sharing Key or Meeting ID"));
    showEntryLook(false);
    m_loginBox->addSubview(m_meetingNumberFiled);
}

void VPDirectShareLoginWindow::buildShareButton()
{
    auto button = VMBOLeftIconButton::create(ui::Rect(70, 50, 260, 36), VMBOIconType::None);
    button->setTitle(VPBundleHelper::localizedString("Share"));
    button->setFont(ui::Font::systemFontOfSize(13));
    button->setNormalTitleColor(shareColor(0.96, 0.97, 0.99));
    button->setBackgroundColor(shareColor(0.17, 0.55, 1.0));
    button->setPressBackgoundColor(shareColor(0.15, 0.5, 0.98));
    button->setCornerRadius(3);
    button->setDisableBackgroundColor(shareColor(0.93, 0.93, 0.96));
    button->setDisableTitleColor(shareColor(0.6, 0.6, 0.67));
    button->setButtonStyle(VMButton::kStyleRounded);
    button->setContentCentered(true);
    // Return presses Share, so the button's enabled state also decides whether Return submits the
    // entry.
    button->setKeyEquivalent("\r");
    button->setEnabled(false);
    m_localShareProjectButton = button;
    m_loginBox->addSubview(button);
}

void VPDirectShareLoginWindow::wire()
{
    auto self = this->self<VPDirectShareLoginWindow>();
    setDelegate(self);
    m_meetingNumberFiled->setDelegate(self);
    ui::bindAction(m_localShareProjectButton, self, &VPDirectShareLoginWindow::onlocalProjectButtonClicked,
                   "onlocalProjectButtonClicked:");
}

void VPDirectShareLoginWindow::showBox(bool login)
{
    m_loginBox->setHidden(!login);
    m_connectingBox->setHidden(login);
    contentView()->setNeedsDisplay(true);
}

void VPDirectShareLoginWindow::showWindowLogin(bool show)
{
    showBox(true);
    // Runs on showing and hiding alike, so the spinner does not go on turning behind the login
    // box.
    m_animation->stopAnimation();
    if (show) {
        makeKeyAndOrderFront();
        makeFirstResponder(m_meetingNumberFiled);
        return;
    }
    orderOut();
    m_helpPanel->orderOut();
}

void VPDirectShareLoginWindow::showWindowConnecting(bool show)
{
    // Hiding switches to the connecting box too. A later showWindowLogin() brings the login box
    // back, so neither method relies on which box was left visible.
    showBox(false);
    if (show) {
        orderFront();
        m_animation->startAnimation();
        return;
    }
    m_helpPanel->orderOut();
    orderOut();
    m_animation->stopAnimation();
}

// The error line keeps its origin and width and takes the height the message
// needs, up to three lines' room.
void VPDirectShareLoginWindow::showErrorInfo(const std::string& message)
{
    // An empty message keeps the earlier text and height and only switches on the error look.
    if (!message.empty()) {
        m_errorInfo->setStringValue(message);
        // Measured at the line's fixed width with no limit on height, so that the wrapped text
        // reports its full height.
        const double needed =
            m_errorInfo->cellSizeForBounds(ui::Rect(0, 0, kErrorLineWidth, ui::TextMeasurer::kUnbounded)).height;
        ui::Rect frame = m_errorInfo->frame();
        // A message that needs 32 gets 32, while one that needs 70 is held at 48.
        frame.size.height = std::min(needed, kErrorLineMaxHeight);
        m_errorInfo->setFrame(frame);
    }
    showEntryLook(true);
    makeKeyAndOrderFront();
}

// Sets focus colours, text colour and the error line together, so that they cannot disagree. Both
// states pass through here.
void VPDirectShareLoginWindow::showEntryLook(bool error)
{
    if (error)
        m_meetingNumberFiled->setFocusColors(shareColor(1.0, 0.92, 0.94), errorColor());
    else
        m_meetingNumberFiled->setFocusColors(shareColor(0.84, 0.93, 1.0), shareColor(0.17, 0.55, 1.0));
    m_meetingNumberFiled->setTextColor(error ? errorColor() : entryTextColor());
    m_errorInfo->setHidden(!error);
}

void VPDirectShareLoginWindow::clearMeetingNumber()
{
    m_meetingNumberFiled->setStringValue("");
    showEntryLook(false);
    // Called directly, so that the button and the format follow the emptied field without waiting
    // for a change notice.
    textFieldValueChanged();
}

void VPDirectShareLoginWindow::controlTextDidChange(ui::TextField&) { textFieldValueChanged(); }

void VPDirectShareLoginWindow::setEntryFormat(const char* format, const char* characters)
{
    m_meetingNumberFiled->setFormat(format, characters);
}

// Six characters led by a digit leave Share as it was: such an entry is on its
// way to a meeting ID.
void VPDirectShareLoginWindow::textFieldValueChanged()
{
    using namespace direct_share;
    // Separators put in by the format must not count towards the length: "123-456-789" is nine
    // characters here, which enables Share and sets m_meetingType.
    const std::string entry = withoutSeparators(m_meetingNumberFiled->stringValue());
    const size_t length = entry.size();
    const bool digitFirst = length > 0 && entry.front() >= '0' && entry.front() <= '9';
    if (length == 0) {
        m_localShareProjectButton->setEnabled(false);
        setEntryFormat("###-###-####", kLettersAndDigits);
    } else if (length <= 5) {
        m_localShareProjectButton->setEnabled(false);
        // The first character decides what may follow: "12" is kept to digits and grouped as a
        // meeting ID, while "a1" gets six ungrouped places for letters and digits.
        if (digitFirst)
            setEntryFormat("###-###-####", kDigits);
        else
            setEntryFormat("######", kLettersAndDigits);
    } else if (length == 6) {
        // Six characters without a leading digit are taken for a sharing key. The format is left
        // alone, having been chosen at an earlier length.
        if (!digitFirst) {
            m_localShareProjectButton->setEnabled(true);
            m_meetingType = false;
        }
    } else {
        // The 3-3-5 format has room for an eleventh digit, and typing it changes the grouping to
        // 3-4-4, so 12345678901 is shown as 123-4567-8901.
        setEntryFormat(length < 11 ? "###-###-#####" : "###-####-####", kDigits);
        // Seven or eight characters are too few for a meeting ID. Share goes off and m_meetingType
        // keeps its value until an entry is long enough to set it again.
        if (length >= 9)
            m_meetingType = true;
        m_localShareProjectButton->setEnabled(length >= 9);
    }
    // Each edit takes back the error look, so a message stays only until the user changes the
    // entry.
    showEntryLook(false);
}

void VPDirectShareLoginWindow::onlocalProjectButtonClicked()
{
    using direct_share::EntryKind;
    const std::string text = m_meetingNumberFiled->stringValue();
    // Share is enabled by length and first character alone, so the remaining characters are
    // checked here, before the helper is asked. An entry of the other kind is refused as well.
    const EntryKind wanted = m_meetingType ? EntryKind::MeetingID : EntryKind::SharingKey;
    if (direct_share::kindOfEntry(text) != wanted)
        return showErrorInfo(VPBundleHelper::localizedString(direct_share::kInvalidEntryText));
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper()) {
        // The helper gets the text as the field returns it; the separators are not removed here.
        if (m_meetingType)
            util->tryDirectShareWithMeetingID(text);
        else
            util->tryDirectShareWithPresentCode(text);
    }
    showBox(false);
    m_animation->startAnimation();
}

void VPDirectShareLoginWindow::windowWillClose(ui::Window&)
{
    m_helpPanel->orderOut();
    // The window object outlives its closing, so the field is emptied for the next showing, and
    // the call below turns Share off to match.
    m_meetingNumberFiled->setStringValue("");
    textFieldValueChanged();
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->cancelDirectShare();
}
