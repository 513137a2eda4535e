// The waiting-for-the-host card: its controls, their sizes and their places.
#include "dialogs/VMJBHWindowController.h"

#include <algorithm>
#include <vector>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "ui/BezierPath.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/Layer.h"
#include "ui/Window.h"
#include "video/VPConfImageHelper.h"

namespace {

// The card's own size and the places of its parts before the first layout.
constexpr double kJBHCardWidth = 540;
constexpr double kJBHCardHeight = 310;
// Places count from the card's bottom-left corner, with y growing upward: this button's top edge
// is at 283 + 20 = 303, 7 below the top of a 310-high card.
const ui::Rect kJBHCloseButtonFrame(10, 283, 20, 20);
// Centred on the card as built: (540 - 350) / 2 = 95 is left on each side. layoutWindowButtons
// later replaces this place.
const ui::Rect kJBHTurnOnVideoFrame(95, 262, 350, 20);
constexpr double kJBHIndicatorSize = 32;
// Taken off both sides for the time, the title and the sign-in text, so on the 540-wide card they
// get 540 - 110 = 430. The waiting message gives it up only once.
constexpr double kJBHTextInset = 55;
constexpr double kJBHMinTestButtonWidth = 106;
constexpr double kJBHTestButtonHeight = 26;
constexpr double kJBHTopMargin = 70;
constexpr double kJBHIndicatorGap = 8;
constexpr double kJBHMinimizeButtonSize = 20;
constexpr double kJBHMinimizeButtonGap = 5;
constexpr double kJBHVideoNoticeGap = 10;
constexpr double kJBHCornerRadius = 8;

// Takes components from 0 to 255 and scales them to 0 to 1; the colour is fully opaque.
ui::ColorRef jbhRGB(double red, double green, double blue)
{
    return ui::Color::colorWithSRGBRed(red / 255, green / 255, blue / 255, 1);
}

// A font that is not installed comes back null, so the system's bold font of the same size stands
// in and callers need no check of their own.
ui::FontRef jbhBoldFont(const char* name, double size)
{
    if (auto font = ui::Font::fontWithName(name, size))
        return font;
    return ui::Font::boldSystemFontOfSize(size);
}

// Makes a read-only text field that lets the card's background show through. It has no frame yet:
// the caller or a later layout pass must give it one.
ui::TextFieldRef jbhLabel()
{
    auto field = ui::TextField::create();
    field->setEditable(false);
    field->setSelectable(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setDrawsBackground(false);
    return field;
}

// The test button's normal background: a darker edge one point below a
// gently graded face.
void drawJBHTestButtonBackground(VMButton&, const ui::Rect& bounds)
{
    // Without a current context there is nothing to draw into.
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double width = bounds.size.width;
    const double height = bounds.size.height;
    // The clip set for the face would also cut off whatever is drawn afterwards, so the state is
    // saved here and restored at the end.
    context->save();
    context->setFillColor(jbhRGB(223, 223, 233));
    // The edge is filled first and the face painted over it. With a height of 26, the edge covers
    // 1 to 26 and the face 0 to 25, so one point of the edge stays visible.
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(ui::Rect(0, 1, width, height - 1), 4, 4));
    const ui::Rect face(0, 0, width, height - 1);
    context->clipToPath(*ui::BezierPath::bezierPathWithRoundedRect(face, 4, 4));
    context->drawLinearGradient({ jbhRGB(239, 239, 246), jbhRGB(243, 243, 248) }, { 0, 1 }, face, 90);
    context->restore();
}

} // namespace

// Makes the window and the controls whose members initControls goes on to style, so it has to run
// first. The minimize button and the video notice are not made here; initWindowButtons and
// initTurnOnVideoTextField add them, which is why other methods test those two for null.
void VMJBHWindowController::buildWindow()
{
    auto card = ui::Window::create(ui::Rect(0, 0, kJBHCardWidth, kJBHCardHeight), ui::WindowStyle::Miniaturizable);
    // Closing the window must not free it, since the controller goes on holding it.
    card->setReleasedWhenClosed(false);
    card->setContentView(VMBackgroundView::create(ui::Rect(0, 0, kJBHCardWidth, kJBHCardHeight)));
    m_loadingView = ui::ImageView::create(ui::Rect(0, 0, kJBHIndicatorSize, kJBHIndicatorSize));
    m_loadingView->setImage(VPConfImageHelper::getConfImage("jbh_transition"));
    m_waitInfoTextField = jbhLabel();
    m_meetingTimeTextField = jbhLabel();
    m_meetingTitleTextField = jbhLabel();
    m_testAudioButton = VMButton::create(ui::Rect(0, 0, kJBHMinTestButtonWidth, kJBHTestButtonHeight));
    m_closeWindowButton = VMButton::create(kJBHCloseButtonFrame);
    m_loginTextView = ui::TextView::create(ui::Rect(0, 0, kJBHCardWidth - 2 * kJBHTextInset, 20));
    m_loginTextView->setEditable(false);
    m_loginTextView->setDrawsBackground(false);
    // The scroll view starts with the text view's own frame; resetControlSizeToFit later sizes the
    // scroll view to the text.
    m_loginScrollView = ui::ScrollView::create(m_loginTextView->frame());
    m_loginScrollView->setDocumentView(m_loginTextView);
    m_loginScrollView->setDrawsBackground(false);
    for (const ui::ViewRef& view : std::vector<ui::ViewRef> { m_loadingView, m_waitInfoTextField, m_meetingTimeTextField,
                                                              m_meetingTitleTextField, m_loginScrollView, m_testAudioButton,
                                                              m_closeWindowButton })
        card->contentView()->addSubview(view);
    auto me = self<VMJBHWindowController>();
    ui::bindAction(m_testAudioButton, me, &VMJBHWindowController::onTestAudioButtonClicked, "onTestAudioButtonClicked:");
    ui::bindAction(m_closeWindowButton, me, &VMJBHWindowController::onCloseWindowClicked, "onCloseWindowClicked:");
    // From here on window() gives this card, which initControls and the layout methods rely on.
    setWindow(card);
}

// Styles what buildWindow made. The order counts: initTestAudioButton copies the title field's
// font, so initTextFields must come before it. Calling this twice would add a second minimize
// button and a second video notice to the card.
void VMJBHWindowController::initControls()
{
    auto card = window();
    card->setStyleMask(ui::WindowStyle::Miniaturizable);
    // The window itself paints nothing, so only the rounded background view is seen and no square
    // corners show behind it.
    card->setBackgroundColor(ui::Color::clearColor());
    card->setOpaque(false);
    card->setDelegate(self<VMJBHWindowController>());
    card->setLevel(VMUtil::getFloatingWindowLevel());
    // The view has to be layer-backed before its layer is used on the next line; masking then cuts
    // the subviews off at the layer's bounds.
    card->contentView()->setWantsLayer(true);
    card->contentView()->layer()->masksToBounds = true;
    initContentView();
    initLoginText();
    initTextFields();
    initTestAudioButton();
    initWindowButtons();
    initTurnOnVideoTextField();
}

void VMJBHWindowController::initContentView()
{
    // The content view is held as a plain view, so colour and corner radius can only be set after
    // the cast; a content view of another type is left as it is.
    if (auto background = std::dynamic_pointer_cast<VMBackgroundView>(window()->contentView())) {
        background->setBackgroundColor(jbhRGB(248, 248, 250));
        background->setCornerRadius(kJBHCornerRadius);
    }
}

// Puts the localized link word into the localized sentence, then has the same word found again in
// the result and turned into the link. Both steps must use the same linkWord, or the search would
// miss it and the sentence would stay without a link.
void VMJBHWindowController::initLoginText()
{
    const std::string linkWord = VPBundleHelper::localizedString("LN_JBH_Login_URL_19439");
    const std::string text = base::stringWithFormat(VPBundleHelper::localizedString("LN_JBH_Login_Label_19439"), { linkWord });
    // Nothing comes back when the sentence is empty; the text view then keeps what it had.
    if (auto linked = getHyperLinkStringWithOriginalString(text, linkWord, std::string(kSignInLinkAddress)))
        m_loginTextView->textStorage()->setAttributedString(*linked);
    m_loginTextView->setDelegate(self<VMJBHWindowController>());
}

void VMJBHWindowController::initTextFields()
{
    const bool velaUs = VMProductBuildMgr::isBuildForVelaUs();
    // The two builds differ in size as well as weight: 18 point bold against 13 point regular. The
    // message is measured with this font, so the font must be set before resetControlSizeToFit
    // runs.
    m_waitInfoTextField->setFont(velaUs ? jbhBoldFont("Arial-BoldMT", 18) : ui::Font::systemFontOfSize(13));
    m_waitInfoTextField->setTextColor(jbhRGB(57, 57, 57));
    // Wrapping lets a long message grow in height, which getNeededHeight then adds to the card.
    m_waitInfoTextField->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    m_waitInfoTextField->setAlignment(ui::TextAlignment::Center);
    m_meetingTimeTextField->setFont(jbhBoldFont("AFProText-Bold", 14));
    m_meetingTimeTextField->setTextColor(jbhRGB(114, 114, 115));
    m_meetingTitleTextField->setFont(ui::Font::fontWithNameOrSystemFont("Helvetica", 13));
    m_meetingTitleTextField->setTextColor(jbhRGB(166, 166, 186));
}

void VMJBHWindowController::initTestAudioButton()
{
    m_testAudioButton->setTitle(VPBundleHelper::localizedString("LN_JBH_Login_Test_Audio_23405"));
    // Reads the font that initTextFields gave the title field, so both share one face and size.
    m_testAudioButton->setFont(m_meetingTitleTextField->font());
    if (VMProductBuildMgr::isBuildForVelaUs()) {
        m_testAudioButton->setNormalTitleColor(jbhRGB(118, 118, 138));
    } else {
        // Only this branch sets a title colour for the pressed state; the other build sets just
        // the normal one.
        m_testAudioButton->setNormalTitleColor(ui::Color::colorWithSRGBRed(45.0 / 255, 140.0 / 255, 1, 1));
        m_testAudioButton->setPressTitleColor(ui::Color::colorWithSRGBRed(0.28, 0.60, 188.0 / 255, 1));
    }
    m_testAudioButton->setButtonStyle(VMButton::kStyleRounded);
    m_testAudioButton->setCornerRadius(4);
    m_testAudioButton->setHoverBackgroundColor(jbhRGB(228, 228, 235));
    m_testAudioButton->setPressBackgoundColor(jbhRGB(203, 203, 209));
    // The normal state is painted by the function above, while hover and press use the flat
    // colours set just before.
    m_testAudioButton->setNormalBackgroundDrawer(drawJBHTestButtonBackground);
}

void VMJBHWindowController::initWindowButtons()
{
    m_closeWindowButton->setNormalImage(VPConfImageHelper::getConfImage("jbh_close_normal"));
    m_closeWindowButton->setPressImage(VPConfImageHelper::getConfImage("jbh_close_press"));
    m_closeWindowButton->setImagePosition(ui::ImagePosition::ImageOnly);
    // Only the size matters here; layoutWindowButtons gives the button its place beside the close
    // button.
    m_minimizeWindowButton = VMButton::create(ui::Rect(0, 0, kJBHMinimizeButtonSize, kJBHMinimizeButtonSize));
    m_minimizeWindowButton->setNormalImage(VPConfImageHelper::getConfImage("jbh_minimize_normal"));
    m_minimizeWindowButton->setPressImage(VPConfImageHelper::getConfImage("jbh_minimize_press"));
    m_minimizeWindowButton->setImagePosition(ui::ImagePosition::ImageOnly);
    ui::bindAction(m_minimizeWindowButton, self<VMJBHWindowController>(), &VMJBHWindowController::onMinimizeWindowClicked,
                   "onMinimizeWindowClicked:");
    window()->contentView()->addSubview(m_minimizeWindowButton);
}

void VMJBHWindowController::initTurnOnVideoTextField()
{
    m_turnOnVideoTextField = jbhLabel();
    m_turnOnVideoTextField->setFrame(kJBHTurnOnVideoFrame);
    m_turnOnVideoTextField->setTextColor(jbhRGB(250, 110, 38));
    m_turnOnVideoTextField->setAlignment(ui::TextAlignment::Center);
    m_turnOnVideoTextField->setFont(jbhBoldFont("SFProText-Bold", 12));
    // The notice stretches with the card's width, and the space above and below it takes up
    // changes in height.
    m_turnOnVideoTextField->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin
                                                | ui::Autoresizing::MaxYMargin);
    window()->contentView()->addSubview(m_turnOnVideoTextField);
}

// Measures the controls for the current texts and hidden flags. It must run after the texts are
// set and before relayoutUI, which takes the sizes found here and only decides the places.
void VMJBHWindowController::resetControlSizeToFit()
{
    const double width = window()->contentView()->frame().size.width;
    m_testAudioButton->sizeToFit();
    // The button never gets narrower than 106: a title needing 80 gives 106 and x = (540 - 106) /
    // 2 = 217, one needing 150 keeps 150 and gives x = 195. Its y is left for relayoutUI.
    const double buttonWidth = std::max(kJBHMinTestButtonWidth, m_testAudioButton->frame().size.width);
    m_testAudioButton->setFrame(ui::Rect((width - buttonWidth) / 2, m_testAudioButton->frame().origin.y, buttonWidth,
                                         kJBHTestButtonHeight));
    // On a 540-wide card the message may be 540 - 55 = 485 wide, or 485 - 32 = 453 when the
    // indicator shows beside it.
    double messageWidth = width - kJBHTextInset;
    if (!m_loadingView->isHidden())
        messageWidth -= m_loadingView->frame().size.width;
    // The height of 1e6 stands for no limit, so the text wraps at the given width and the cell
    // reports the height it really needs.
    m_waitInfoTextField->setFrameSize(m_waitInfoTextField->cellSizeForBounds(ui::Rect(0, 0, messageWidth, 1e6)));
    m_meetingTitleTextField->setFrameSize(m_meetingTitleTextField->cellSizeForBounds(ui::Rect(0, 0, width - 2 * kJBHTextInset, 1e6)));
    const double loginWidth = width - 2 * kJBHTextInset;
    // The height the text takes when wrapped at 430, plus 20 points of slack.
    const double loginHeight = VMUtil::heightForWidth(loginWidth, m_loginTextView->textStorage()->attributedString()) + 20;
    m_loginScrollView->setFrameSize(ui::Size(loginWidth, loginHeight));
}

// Adds up the rows relayoutUI places, so a gap changed in one must be changed in the other. The 95
// holds the top margin of 70, the gap of 20 above the time and 5 more that end up below the last
// row. With heights of 22, 17 and 16, sign-in text of 40 and a button of 26, the sum is 155 + 50 +
// 56 + 70 = 331.
double VMJBHWindowController::getNeededHeight() const
{
    double height = 95 + m_waitInfoTextField->frame().size.height + m_meetingTimeTextField->frame().size.height + 5
        + m_meetingTitleTextField->frame().size.height;
    // A hidden block costs neither its height nor its gap, as in relayoutUI.
    if (!m_loginScrollView->isHidden())
        height += 10 + m_loginScrollView->frame().size.height;
    if (!m_testAudioButton->isHidden())
        height += 30 + m_testAudioButton->frame().size.height;
    return height + 70;
}

// Resizes the card to the needed height, then places the rows from top to bottom. It depends on
// the sizes from resetControlSizeToFit and reads the hidden flags, so it has to follow any change
// to either.
void VMJBHWindowController::relayoutUI()
{
    auto card = window();
    const ui::Rect frame = card->frame();
    const ui::Rect content = card->contentRectForFrameRect(frame);
    const double needed = getNeededHeight();
    // The content's origin is kept, so the bottom edge stays put and the top edge moves when the
    // height changes.
    card->setFrame(card->frameRectForContentRect(ui::Rect(content.origin.x, content.origin.y, content.size.width, needed)), true);
    const double width = content.size.width;
    // y is the bottom of the row placed last. It starts 70 below the top, and each later row
    // subtracts its gap and its height.
    double y = needed - kJBHTopMargin;
    layoutWaitingRow(needed, y);
    // Each view is paired with the gap above it. In a card 331 high with a message of 22, y is 239
    // after the first row; a time of 17 then goes to 239 - 20 - 17 = 202.
    for (const auto& [view, gap] : std::vector<std::pair<ui::ViewRef, double>> {
             { m_meetingTimeTextField, 20 }, { m_meetingTitleTextField, 5 }, { m_loginScrollView, 10 } }) {
        // A hidden view is skipped together with its gap, so the rows below it move up.
        if (view->isHidden())
            continue;
        const double height = view->frame().size.height;
        y -= gap + height;
        view->setFrame(ui::Rect(kJBHTextInset, y, width - 2 * kJBHTextInset, height));
    }
    if (!m_testAudioButton->isHidden()) {
        const ui::Size size = m_testAudioButton->frame().size;
        // Continuing the example, a sign-in block ending at 131 puts a button of 26 at 131 - 56 =
        // 75, which is the space left below it.
        y -= 30 + size.height;
        m_testAudioButton->setFrame(ui::Rect((width - size.width) / 2, y, size.width, size.height));
    }
    layoutWindowButtons();
}

// The indicator and the message in one centred row, their tops 70 below the
// top; `y` becomes the message's bottom.
void VMJBHWindowController::layoutWaitingRow(double top, double& y)
{
    // Read after relayoutUI has resized the window, so the row is centred on the current width.
    const double width = window()->contentView()->frame().size.width;
    const bool indicator = !m_loadingView->isHidden();
    const bool message = !m_waitInfoTextField->isHidden();
    const ui::Size indicatorSize = m_loadingView->frame().size;
    const ui::Size messageSize = m_waitInfoTextField->frame().size;
    // The gap counts only when both parts show. An indicator of 32 and a message of 200 make a row
    // of 240, so on a 540-wide card the indicator starts at 150 and the message at 190.
    const double rowWidth = (indicator ? indicatorSize.width : 0) + (indicator && message ? kJBHIndicatorGap : 0)
        + (message ? messageSize.width : 0);
    double x = (width - rowWidth) / 2;
    const double rowTop = top - kJBHTopMargin;
    if (indicator) {
        m_loadingView->setFrameOrigin(ui::Point(x, rowTop - indicatorSize.height));
        x += indicatorSize.width + kJBHIndicatorGap;
    }
    if (message) {
        m_waitInfoTextField->setFrameOrigin(ui::Point(x, rowTop - messageSize.height));
        y = rowTop - messageSize.height;
    }
}

void VMJBHWindowController::layoutWindowButtons()
{
    const double width = window()->contentView()->frame().size.width;
    const ui::Rect close = m_closeWindowButton->frame();
    const bool closeShown = !m_closeWindowButton->isHidden();
    // The minimize button stands right of the close button, at 10 + 20 + 5 = 35, and moves into
    // the close button's place when that one is hidden.
    const ui::Point origin = closeShown ? ui::Point(close.origin.x + close.size.width + kJBHMinimizeButtonGap, close.origin.y)
                                        : kJBHCloseButtonFrame.origin;
    // Null until initWindowButtons has run.
    if (m_minimizeWindowButton)
        m_minimizeWindowButton->setFrame(ui::Rect(origin.x, origin.y, kJBHMinimizeButtonSize, kJBHMinimizeButtonSize));
    if (!m_turnOnVideoTextField)
        return;
    // The notice takes the rest of the row. With the close button shown it starts at 35 + 20 + 10
    // = 65 and is 540 - 10 - 65 = 465 wide; with it hidden it starts at 40 and is 490 wide.
    const double x = origin.x + kJBHMinimizeButtonSize + kJBHVideoNoticeGap;
    m_turnOnVideoTextField->setFrame(ui::Rect(x, close.origin.y, width - kJBHVideoNoticeGap - x,
                                              m_turnOnVideoTextField->frame().size.height));
}
