/*
 * Shows a message in a small panel sized to its text and takes it away after a delay. Both sizing
 * methods go through measureText, which puts the message in the field and asks its cell for the
 * size. popupWithInfomation then sets the frame, brings the panel forward and schedules the hide
 * on the main run loop under one key. A new message, orderOut and the destructor cancel by that
 * key.
 */
#include "breakout/VMBOInfomationDlg.h"

#include <algorithm>

#include "VCommonUI/VMUtil.h"
#include "base/RunLoop.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "ui/WindowConstants.h"

namespace {

constexpr const char* kInfomationAutoHideKey = "autoHide";
const ui::Rect kInfomationContent(0, 0, 400, 200);
const ui::Rect kInfomationText(15, 4, 374, 186);
constexpr double kInfomationExtraWidth = 32;
constexpr double kInfomationExtraHeight = 20;
constexpr double kInfomationSizeMargin = 10;

} // namespace

VMBOInfomationDlg::VMBOInfomationDlg()
    : VMInvisibleWindow(kInfomationContent, ui::WindowStyle::NonactivatingPanel | ui::WindowStyle::TexturedBackground)
{
}

std::shared_ptr<VMBOInfomationDlg> VMBOInfomationDlg::create()
{
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<VMBOInfomationDlg> panel(new VMBOInfomationDlg());
    panel->init();
    return panel;
}

VMBOInfomationDlg::~VMBOInfomationDlg()
{
    m_textField.reset();
    cancelAutoHide();
}

void VMBOInfomationDlg::init()
{
    setOpaque(false);
    setAlphaValue(0.99);
    setBackgroundColor(ui::Color::clearColor());
    // The shared pointers own the panel, so closing the window must not release it as well.
    setReleasedWhenClosed(false);
    setCollectionBehavior(0);
    setHidesOnDeactivate(false);
    setLevel(VMUtil::getFloatingWindowLevel());

    const uint32_t sizable = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    auto background = VMBackgroundView::create(ui::Rect(ui::Point(), kInfomationContent.size));
    background->setAutoresizingMask(sizable);
    background->setCornerType(1);
    background->setCornerRadius(3);
    background->setBackgroundColor(ui::Color::colorWithDeviceRed(0.21, 0.6, 0.99, 1));
    setContentView(background);

    m_textField = VMMaxLengthTextField::create(kInfomationText);
    m_textField->setMax(140);
    m_textField->setBordered(false);
    m_textField->setBezeled(false);
    m_textField->setEditable(false);
    m_textField->setDrawsBackground(false);
    m_textField->setTextColor(ui::Color::whiteColor());
    m_textField->setWraps(true);
    m_textField->setAutoresizingMask(sizable);
    background->addSubview(m_textField);
}

// Measuring replaces the field's text, so even a size query changes what a visible panel shows.
ui::Size VMBOInfomationDlg::measureText(const std::string& line)
{
    m_textField->setStringValue(line);
    ui::Size needed = m_textField->cellSizeForBounds(ui::Rect(0, 0, kTextWidth, kTextHeight));
    // Only the height is capped here: a cell height of 1300 becomes 1024.
    needed.height = std::min(needed.height, kTextHeight);
    return needed;
}

ui::Size VMBOInfomationDlg::getWindowSizeWithString(const std::string& line)
{
    const ui::Size needed = measureText(line);
    return ui::Size(needed.width + kInfomationSizeMargin, needed.height + kInfomationSizeMargin);
}

void VMBOInfomationDlg::popupWithInfomation(const std::string& line, const ui::Point& location)
{
    const ui::Size needed = measureText(line);
    // A text needing 200 x 17 gives a 232 x 37 frame. getWindowSizeWithString answers 210 x 27 for
    // the same text.
    setFrame(ui::Rect(location.x, location.y, needed.width + kInfomationExtraWidth, needed.height + kInfomationExtraHeight), true);
    if (isVisible())
        VMInvisibleWindow::orderOut();
    orderFront();
    // This must come before the new call is scheduled: both use the same key, so a later cancel
    // would remove the new hide too.
    cancelAutoHide();
    // The closure holds a raw this, which is why the destructor cancels the call. Without a main
    // loop the panel stays until orderOut.
    if (auto* loop = base::RunLoop::main())
        loop->performAfterDelay(weak_from_this(), kInfomationAutoHideKey, base::Value(), kAutoHideDelay, [this] { autoHide(); });
}

void VMBOInfomationDlg::cancelAutoHide()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this), kInfomationAutoHideKey, base::Value());
}

void VMBOInfomationDlg::orderOut()
{
    VMInvisibleWindow::orderOut();
    cancelAutoHide();
}

// Uses the base orderOut because, when the delayed call runs this, no hide is left to cancel.
void VMBOInfomationDlg::autoHide() { VMInvisibleWindow::orderOut(); }
