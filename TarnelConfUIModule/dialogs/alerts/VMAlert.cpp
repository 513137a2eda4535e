/*
 * Runs an alert window with a message and up to three buttons, from building it to releasing what
 * it holds. create returns a finished window, the caller then sets texts, type or blocks, and
 * showWindow fits the sizes before showing. A click goes through runButton, which picks the block
 * or the action by type and then closes the alert.
 */
#include "dialogs/alerts/VMAlert.h"

#include <algorithm>

#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "dialogs/alerts/AlertContentSizing.h"
#include "dialogs/alerts/VMAlertConfApi.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/View.h"
#include "ui/Window.h"

namespace {

constexpr double kMinTextHeight = 50;
constexpr double kButtonsY = 13;
constexpr double kMinButtonWidth = 80;

} // namespace

std::shared_ptr<VMAlert> VMAlert::create()
{
    // The constructor is protected, so make_shared could not reach it. The shared_ptr has to exist
    // before buildWindow, which binds the buttons to self().
    std::shared_ptr<VMAlert> alert(new VMAlert());
    alert->buildWindow();
    alert->windowDidLoad();
    return alert;
}

// The window the alert's nib held: the icon at the left, the message to its
// right keeping its top edge, the buttons along the bottom.
void VMAlert::buildWindow()
{
    auto window = ui::Window::create(ui::Rect(0, 0, 400, 128), ui::WindowStyle::Titled);
    window->setReleasedWhenClosed(false);
    m_logoImageView = ui::ImageView::create(ui::Rect(20, 52, 64, 64));
    // The icon and the message keep their distance to the top edge when the window's height is
    // fitted to the text.
    m_logoImageView->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_contentTextField = ui::TextField::create(ui::Rect(100, 45, 280, kMinTextHeight));
    m_contentTextField->setEditable(false);
    m_contentTextField->setSelectable(false);
    m_contentTextField->setBordered(false);
    m_contentTextField->setBezeled(false);
    m_contentTextField->setAutoresizingMask(ui::Autoresizing::MinYMargin);
    m_okButton = ui::Button::create(ui::Rect(310, kButtonsY, 80, 32));
    m_cancelButton = ui::Button::create(ui::Rect(228, kButtonsY, 80, 32));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_logoImageView, m_contentTextField, m_okButton, m_cancelButton })
        window->contentView()->addSubview(view);
    auto me = self<VMAlert>();
    ui::bindAction(m_okButton, me, &VMAlert::onOKButtonClicked, "onOKButtonClicked:");
    ui::bindAction(m_cancelButton, me, &VMAlert::onCancelButtonClicked, "onCancelButtonClicked:");
    setWindow(window);
}

// The edition's logo.
void VMAlert::windowDidLoad()
{
    const char* name = VMProductBuildMgr::isBuildForVelaUs() ? "VPLogo" : "PeltoLogo";
    // If the image is not found, the view is left as it is.
    if (auto image = ui::Image::imageNamed(name))
        m_logoImageView->setImage(image->copy());
}

void VMAlert::showWindow()
{
    // The level is set before the window comes up, so it appears at the modal panel level from the
    // start.
    if (auto shown = window())
        shown->setLevel(VMUtil::getModalPanelWindowLevel());
    // The content comes first: it may widen the window to its minimum, and the buttons are placed
    // from the resulting content width.
    resetContentSizeToFit();
    resetButtonSizeToFit();
    if (auto shown = window())
        shown->display();
    ui::WindowController::showWindow();
}

void VMAlert::resetContentSizeToFit()
{
    if (auto shown = window())
        fitAlertWindowToMessage(*shown, *m_contentTextField);
}

// From the right edge leftwards: OK, Cancel, then the third button; a lone
// button wider than half the alert is centred.
void VMAlert::resetButtonSizeToFit()
{
    auto shown = window();
    if (!shown)
        return;
    const double contentWidth = shown->contentView()->frame().size.width;
    m_okButton->sizeToFit();
    m_cancelButton->sizeToFit();
    auto third = thirdButton();
    if (third)
        third->sizeToFit();
    // With a content width of 400 and two buttons of 80, OK gets x = 390 - 80 = 310 and Cancel,
    // after a gap of 2, x = 308 - 80 = 228, the places buildWindow gave them.
    double x = contentWidth - 10;
    std::vector<ui::ButtonRef> laidOut;
    for (const ui::ButtonRef& button : { m_okButton, m_cancelButton, third }) {
        // A hidden OK or Cancel takes no room; the third button is placed whenever it exists.
        if (!button || (button != third && button->isHidden()))
            continue;
        if (!laidOut.empty())
            x -= 2;
        double width = std::max(kMinButtonWidth, button->frame().size.width);
        // A button wider than the whole content is cut to half of it less 20, which is 180 at a
        // width of 400.
        if (width > contentWidth)
            width = contentWidth * 0.5 - 20;
        x -= width;
        button->setFrame(ui::Rect(x, kButtonsY, width, button->frame().size.height));
        laidOut.push_back(button);
    }
    if (laidOut.size() != 1)
        return;
    const ui::ButtonRef& lone = laidOut.front();
    // A lone button of 240 in a content of 400 moves to x = (400 - 240) / 2 = 80; at 200 or less
    // it stays at the right.
    if (lone->frame().size.width > contentWidth * 0.5)
        lone->setFrameOrigin(ui::Point((contentWidth - lone->frame().size.width) * 0.5, kButtonsY));
}

// The button is not kept in a field but found by its tag among the content's subviews, so the tag
// must stay unique there. The const_cast is needed because window() is not const.
ui::ButtonRef VMAlert::thirdButton() const
{
    auto shown = const_cast<VMAlert*>(this)->window();
    if (!shown)
        return nullptr;
    for (const auto& view : shown->contentView()->subviews())
        if (view->tag() == kThirdButtonTag)
            return std::dynamic_pointer_cast<ui::Button>(view);
    return nullptr;
}

void VMAlert::addThirdButtonWithTitle(const std::optional<std::string>& title)
{
    if (!title)
        return;
    // Retitling instead of adding keeps a single view with this tag; thirdButton would only ever
    // find the first of two.
    if (auto existing = thirdButton()) {
        existing->setTitle(*title);
        return;
    }
    auto shown = window();
    if (!shown)
        return;
    auto button = ui::Button::create(ui::Rect(0, 0, 80, 32));
    button->setTag(kThirdButtonTag);
    button->setTitle(*title);
    button->setBezelStyle(ui::BezelStyle::Rounded);
    button->setFont(ui::Font::systemFontOfSize(13));
    ui::bindAction(button, self<VMAlert>(), &VMAlert::onThirdButtonClicked, "onThirdButtonClicked:");
    shown->contentView()->addSubview(button);
}

// Buttons ---------------------------------------------------------------------------------

void VMAlert::runButton(ui::Button& sender, const Block& block, void (VMAlert::*byType)())
{
    // In block mode a button without a block just closes the alert, and the action by type is not
    // used as a substitute. The close comes after the action in both modes.
    auto keep = self<VMAlert>(); // an action may drop the alert
    if (m_useBlockAction) {
        if (block)
            block(m_attachment, sender);
    } else {
        (this->*byType)();
    }
    close();
}

void VMAlert::onOKButtonClicked(ui::Button& sender) { runButton(sender, m_okBlock, &VMAlert::okByType); }
void VMAlert::onCancelButtonClicked(ui::Button& sender) { runButton(sender, m_cancelBlock, &VMAlert::cancelByType); }
void VMAlert::onThirdButtonClicked(ui::Button& sender) { runButton(sender, m_thirdBlock, &VMAlert::thirdByType); }

void VMAlert::cleanUp()
{
    // Target and action are removed so that a later click no longer reaches this alert.
    for (const ui::ButtonRef& button : { m_okButton, m_cancelButton, thirdButton() }) {
        if (!button)
            continue;
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
    // Dropping the attachment and the blocks releases whatever they hold, which may include
    // objects that refer back to the alert. The type, user id and identifier keep their values.
    m_attachment = nullptr;
    m_okBlock = nullptr;
    m_cancelBlock = nullptr;
    m_thirdBlock = nullptr;
    m_jid.reset();
    close();
}
