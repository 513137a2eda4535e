/*
 * Builds the small Yes/No pop-ups that a room row opens and sends the choice back to that row. A
 * pop-up is built in two steps, construction and then its content, because binding the buttons
 * needs an object already owned by a shared_ptr. The row is attached first and the pop-up placed
 * second, since the height comes from the question text. Both buttons and the loss of key status
 * lead to answer(), which reports to the row and then hides the pop-up (delete, rename) or closes
 * it (join, leave).
 */
#include "breakout/confirm/VMBOConfirmDlg.h"

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "breakout/popups/BOArrowPopup.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"

namespace {

// Yes spans 103 to 183 and No 17 to 97, so the buttons stand 6 apart inside the 212 wide pop-up.
constexpr double kConfirmYesX = 103;
constexpr double kConfirmNoX = 17;
constexpr double kConfirmButtonY = 10;
constexpr double kConfirmButtonWidth = 80;
constexpr double kConfirmButtonHeight = 25;
constexpr double kConfirmTitleWidth = 200;
// The rename pop-up's question line and field.
constexpr double kConfirmRenameTitleY = 60;
constexpr double kConfirmPlainTitleY = 34;
const ui::Rect kConfirmRenameField(20, 45, 160, 24);

std::shared_ptr<VMButton> makeConfirmButton(const char* key, double x, bool yes)
{
    auto button = VMButton::create(ui::Rect(x, kConfirmButtonY, kConfirmButtonWidth, kConfirmButtonHeight));
    button->setTitle(VPBundleHelper::localizedString(key));
    button->setFont(ui::Font::systemFontOfSize(12));
    if (yes) {
        button->setNormalBackgroundColor(ui::Color::colorWithSRGBRed(0.21, 0.6, 0.99, 1));
        button->setPressBackgoundColor(ui::Color::colorWithSRGBRed(0.2, 0.56, 0.98, 1));
        button->setBorderColor(ui::Color::colorWithSRGBRed(0.2, 0.53, 0.98, 1));
        button->setNormalTitleColor(ui::Color::whiteColor());
        // Return answers Yes. No gets no key here; cancelling reaches it through
        // cancelOperation().
        button->setKeyEquivalent("\r");
    } else {
        button->setNormalBackgroundColor(ui::Color::colorWithSRGBRed(0.97, 0.97, 0.97, 1));
        button->setPressBackgoundColor(ui::Color::colorWithSRGBRed(0.78, 0.78, 0.78, 1));
        button->setBorderColor(VMColor::colorWithRGBString("BFBFBF"));
        button->setNormalTitleColor(VMColor::colorWithRGBString("3a3c3e"));
    }
    button->setButtonStyle(2);
    return button;
}

} // namespace

// Stores the key as a bare pointer, so it must outlive the pop-up; the subclasses pass string
// literals. The content is left to buildContent(), as shared_from_this() cannot work inside a
// constructor.
VMBOConfirmDlg::VMBOConfirmDlg(double height, const char* questionKey)
    : VMBOPopupDlg(ui::Rect(0, 0, kWidth, height))
    , m_questionKey(questionKey)
{
    setLevel(VMUtil::getFloatingWindowLevel());
}

void VMBOConfirmDlg::buildContent(double titleY)
{
    installBackgroundView();
    // Kept so that setAttachPoint() can put the title back after measuring it.
    m_titleFrame = ui::Rect(0, titleY, kConfirmTitleWidth, kTitleHeight);
    m_nameTitle = VMBOWarningView::create(m_titleFrame);
    m_nameTitle->setTitleColor(VMColor::colorWithRGBString("3a3c3e"));
    m_nameTitle->setTitleFont(ui::Font::boldSystemFontOfSize(12));
    m_nameTitle->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    backgroundView()->addSubview(m_nameTitle);
    m_yesButton = makeConfirmButton("Yes", kConfirmYesX, true);
    m_noButton = makeConfirmButton("No", kConfirmNoX, false);
    backgroundView()->addSubview(m_yesButton);
    backgroundView()->addSubview(m_noButton);
    // Requires that a shared_ptr already owns the pop-up, which is why the create() functions call
    // buildContent() only after wrapping the new object.
    auto me = std::static_pointer_cast<VMBOConfirmDlg>(shared_from_this());
    ui::bindAction(m_yesButton, me, &VMBOConfirmDlg::onYesButtonClicked, "onYesButtonClicked");
    ui::bindAction(m_noButton, me, &VMBOConfirmDlg::onNoButtonClicked, "onNoButtonClicked");
}

void VMBOConfirmDlg::setParentAttached(std::shared_ptr<VMBOSessionListItem> room)
{
    // A strong reference: the row lives at least as long as the pop-up points to it.
    m_parentAttached = std::move(room);
    // The rename pop-up has no key and keeps the fixed title its init() set.
    if (!m_questionKey)
        return;
    // Without a row the question is still asked, with an empty name in place of %@.
    const std::string name = m_parentAttached ? m_parentAttached->sessionName() : std::string();
    m_nameTitle->setTitle(base::stringWithFormat(VPBundleHelper::localizedString(m_questionKey), { name }));
}

void VMBOConfirmDlg::setAttachPoint(const ui::Point& point, float buttonLength, const ui::Rect& /*parentRect*/)
{
    // Measures the current question, so the row has to be attached before this call. A title that
    // fits in 46 goes back to its original frame, which gives a plain pop-up 34 + 46 = 80 of
    // height; a taller one keeps its fitted frame and makes the window taller.
    m_nameTitle->sizeToFit();
    if (m_nameTitle->frame().size.height <= kTitleHeight)
        m_nameTitle->setFrame(m_titleFrame);
    const ui::Rect title = m_nameTitle->frame();
    const double width = frame().size.width;
    const double height = title.maxY();
    // Lowers the window by the arrow's height so that the arrow meets the point: for point.y 300
    // the bottom is at 250 and the arrow at 250 + 50.
    ui::Rect placed(point.x, point.y - kArrowY, width, height);
    ui::Point arrow(0, kArrowY);
    // Flips to the left only when the right edge would pass the screen's width. On a screen 1440
    // wide, point.x 1300 gives 1512, so with a button length of 60 the window starts at 1300 - (60
    // + 212 - 12) = 1040 and the arrow moves to its right edge, at 1252.
    if (point.x + width > bopopup::screenWidth(*this)) {
        placed.origin.x = point.x - (buttonLength + width - 12);
        arrow = ui::Point(width, kArrowY);
    }
    bopopup::setArrowFrame(*this, placed, arrow);
}

// Reports nothing to the row; the four pop-ups below override it to send their No.
void VMBOConfirmDlg::onNoButtonClicked() { orderOut(); }

// Closing may make the pop-up lose key status, and the answer may hide the
// dialogs around it: neither may send a second answer.
void VMBOConfirmDlg::answer(const std::function<void(VMBOSessionListItem&)>& report, bool closeWindow)
{
    if (m_answering)
        return;
    m_answering = true;
    // The local copy keeps the row alive through the callback, even if that attaches another row
    // or none. With no row attached nothing is reported, but the pop-up still goes away.
    if (auto room = m_parentAttached)
        report(*room);
    // Runs while m_answering is still set, so a loss of key status caused here is ignored by
    // windowDidResignKey().
    if (closeWindow)
        close();
    else
        orderOut();
    // Cleared so that a pop-up shown again can give a new answer.
    m_answering = false;
}

void VMBOConfirmDlg::windowDidResignKey()
{
    // The visibility test stops an already hidden pop-up from answering a second time. The call is
    // virtual and so reaches the subclass's No.
    if (!m_answering && isVisible())
        onNoButtonClicked();
}

// ---- Delete ----

std::shared_ptr<VMBODeleteConfirmDlg> VMBODeleteConfirmDlg::create()
{
    std::shared_ptr<VMBODeleteConfirmDlg> dialog(new VMBODeleteConfirmDlg());
    dialog->buildContent(kConfirmPlainTitleY);
    return dialog;
}

void VMBODeleteConfirmDlg::onYesButtonClicked()
{
    // Passing false hides the window instead of closing it.
    answer([](VMBOSessionListItem& room) { room.onDeleteSessionConfirmed(true); }, false);
}

void VMBODeleteConfirmDlg::onNoButtonClicked()
{
    answer([](VMBOSessionListItem& room) { room.onDeleteSessionConfirmed(false); }, false);
}

// ---- Rename ----

std::shared_ptr<VMBORenameConfirmDlg> VMBORenameConfirmDlg::create()
{
    std::shared_ptr<VMBORenameConfirmDlg> dialog(new VMBORenameConfirmDlg());
    dialog->init();
    return dialog;
}

void VMBORenameConfirmDlg::init()
{
    buildContent(kConfirmRenameTitleY);
    // Set once here, because setParentAttached() leaves the title alone when there is no question
    // key.
    nameTitle()->setTitle(VPBundleHelper::localizedString("Rename"));
    m_renameTextField = VMMaxLengthTextField::create(kConfirmRenameField);
    backgroundView()->addSubviewBelowBorder(m_renameTextField);
    // Typing goes straight into the name field.
    makeFirstResponder(m_renameTextField);
}

void VMBORenameConfirmDlg::onYesButtonClicked()
{
    // Read before answer() runs, so nothing the row does in response can change it. The lambda may
    // hold it by reference because answer() calls the lambda before returning. The text is passed
    // on as the field holds it, even when empty.
    const std::string name = m_renameTextField->stringValue();
    answer([&name](VMBOSessionListItem& room) { room.onRenameSessionConfirmed(true, name); }, false);
}

void VMBORenameConfirmDlg::onNoButtonClicked()
{
    // No carries no name at all, which the row can tell apart from an empty one.
    answer([](VMBOSessionListItem& room) { room.onRenameSessionConfirmed(false, std::nullopt); }, false);
}

// ---- Join ----

std::shared_ptr<VMBOJoinConfirmDlg> VMBOJoinConfirmDlg::create()
{
    std::shared_ptr<VMBOJoinConfirmDlg> dialog(new VMBOJoinConfirmDlg());
    dialog->buildContent(kConfirmPlainTitleY);
    return dialog;
}

void VMBOJoinConfirmDlg::onYesButtonClicked()
{
    // Passing true closes the window once the row has been told.
    answer([](VMBOSessionListItem& room) { room.onJoinSessionConfirmed(true); }, true);
}

void VMBOJoinConfirmDlg::onNoButtonClicked()
{
    answer([](VMBOSessionListItem& room) { room.onJoinSessionConfirmed(false); }, true);
}

// ---- Leave ----

std::shared_ptr<VMBOLeaveConfirmDlg> VMBOLeaveConfirmDlg::create()
{
    std::shared_ptr<VMBOLeaveConfirmDlg> dialog(new VMBOLeaveConfirmDlg());
    dialog->buildContent(kConfirmPlainTitleY);
    return dialog;
}

void VMBOLeaveConfirmDlg::onYesButtonClicked()
{
    answer([](VMBOSessionListItem& room) { room.onLeaveSessionConfirmed(true); }, true);
}

void VMBOLeaveConfirmDlg::onNoButtonClicked()
{
    answer([](VMBOSessionListItem& room) { room.onLeaveSessionConfirmed(false); }, true);
}
