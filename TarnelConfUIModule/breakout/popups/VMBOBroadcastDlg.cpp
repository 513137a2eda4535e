/*
 * Builds a small message form once and reuses it for each showing. init lays out the text box and
 * button above the arrow, setAttachPoint moves the window over its target, and showWindow clears
 * the text and shows or hides it. A click takes the text from the field to the main dialog, which
 * is held weakly and may be gone by then.
 */
#include "breakout/popups/VMBOBroadcastDlg.h"

#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMUtil.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/popups/BOArrowPopup.h"
#include "ui/BindAction.h"
#include "ui/View.h"

namespace {

// The button strip under the text box.
constexpr double kBroadcastButtonStrip = 40;
// Measured from the window's bottom, so init takes the arrow's height off it. With an arrow of 10
// the box starts at 50 and is 190 high, ending at 240, which is kHeight.
constexpr double kBroadcastTextBoxHeight = 200;
const ui::Rect kBroadcastTextField(10, 1, 380, 180);

} // namespace

VMBOBroadcastDlg::VMBOBroadcastDlg()
    : VMBOPopupDlg(ui::Rect(0, 0, kWidth, kHeight))
{
    setLevel(VMUtil::getFloatingWindowLevel());
}

std::shared_ptr<VMBOBroadcastDlg> VMBOBroadcastDlg::create()
{
    std::shared_ptr<VMBOBroadcastDlg> dialog(new VMBOBroadcastDlg());
    // Kept out of the constructor because buildButton asks for self, which needs the shared
    // pointer to exist already.
    dialog->init();
    return dialog;
}

VMBOBroadcastDlg::~VMBOBroadcastDlg() { m_broadcastTextField.reset(); }

// The arrow points down from the middle of the bottom edge; the form stands
// on the bubble's box, above the arrow.
void VMBOBroadcastDlg::init()
{
    installBackgroundView();
    const auto& background = backgroundView();
    background->setArrowPoint(ui::Point(kWidth / 2, 0));
    background->setFillColor(ui::Color::colorWithSRGBRed(0.94, 0.94, 0.94, 1));
    // Everything in the form is raised by this much, to leave the arrow's strip free.
    const double bottom = background->arrowHeight();

    m_textBox = VMBackgroundWithLineView::create(
        ui::Rect(0, bottom + kBroadcastButtonStrip, kWidth, kBroadcastTextBoxHeight - background->arrowHeight()));
    m_textBox->setCornerType(2);
    m_textBox->setCornerRadius(3);
    m_textBox->setBackgroundColor(ui::Color::whiteColor());
    m_textBox->setLineColor(VMColor::colorWithRGBString("BFBFBF"));
    m_textBox->setLinePosition(VMBackgroundWithLineView::kLineOutline);
    background->addSubviewBelowBorder(m_textBox);

    m_broadcastTextField = VMMaxLengthTextField::create(kBroadcastTextField);
    m_broadcastTextField->setMax(kMaxLength);
    m_broadcastTextField->setBordered(false);
    m_broadcastTextField->setBezeled(false);
    m_broadcastTextField->setFocusRingType(ui::FocusRingType::None);
    m_broadcastTextField->setWraps(true);
    m_textBox->addSubview(m_broadcastTextField);
    makeFirstResponder(m_broadcastTextField);

    buildButton(bottom);
}

void VMBOBroadcastDlg::buildButton(double bottom)
{
    m_broadcastButton = bopanel::makeBlueButton("Broadcast");
    m_broadcastButton->setBezelStyle(ui::BezelStyle::TexturedSquare);
    m_broadcastButton->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_broadcastButton->setKeyEquivalent("\r");
    bopanel::centreButton(*m_broadcastButton, kWidth);
    // centreButton comes first because its x is kept here and only y is replaced.
    m_broadcastButton->setFrameOrigin(ui::Point(m_broadcastButton->frame().origin.x, bottom + bopanel::kButtonY));
    backgroundView()->addSubview(m_broadcastButton);
    ui::bindAction(m_broadcastButton, self<VMBOBroadcastDlg>(), &VMBOBroadcastDlg::onBroadcastButtonClick, "onBroadcastButtonClick");
}

void VMBOBroadcastDlg::setAttachPoint(const ui::Point& point, const ui::Rect& /*parentRect*/)
{
    const ui::Size size = frame().size;
    // The arrow's tip is the middle of the bottom edge, so a point at (500, 300) gives a frame
    // from x 300 to 700 standing on y 300, with the arrow at 200.
    bopopup::setArrowFrame(*this, ui::Rect(point.x - size.width / 2, point.y, size.width, size.height),
                           ui::Point(size.width / 2, 0));
}

void VMBOBroadcastDlg::showWindow(bool show)
{
    // Cleared on hiding as well as on showing, so a message left unsent does not come back.
    m_broadcastTextField->setStringValue("");
    if (!show) {
        orderOut();
        return;
    }
    makeKeyAndOrderFront();
    // The button or another view may have held the keyboard when the window was last used, so the
    // text field is given it again.
    makeFirstResponder(m_broadcastTextField);
}

// The text goes as typed: the breakout manager sends nothing for an empty one.
void VMBOBroadcastDlg::onBroadcastButtonClick()
{
    // The text is copied before the window is hidden, so nothing that happens on hiding can change
    // what is sent.
    const std::string text = m_broadcastTextField->stringValue();
    orderOut();
    if (auto parent = parentDlg())
        parent->onSendBroadcastMessage(text);
}
