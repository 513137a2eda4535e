/*
 * Shows an invitation to a breakout room or, for the host, a participant's request for help, in
 * the same panel with the same two buttons. sizeToFit() picks the form from the host flag and the
 * two names, then lays out texts and buttons; it runs after the setters here and once more before
 * each showing or hiding. Joining goes to the breakout manager with the stored BID. Declining has
 * one path, answerLater(), reached both from the "Later" button and from closing the window.
 */
#include "breakout/attendee/VMBORequestDlg.h"

#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMProductBuildMgr.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/StringFormat.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "core/MeetingManagers.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"
#include "video/VPConfImageHelper.h"

namespace {

// The message area's left edge beside the logo.
constexpr double kRequestTextX = 80;
// How far the first line overlaps the name line below it.
constexpr double kRequestLineOverlap = 15;
// The gap lies between the two buttons, the margin between the join button and the panel's right
// edge.
constexpr double kRequestButtonGap = 6;
constexpr double kRequestRightMargin = 8;

std::shared_ptr<VMButton> makeRequestLaterButton()
{
    auto button = VMButton::create(ui::Rect(0, bopanel::kButtonY, bopanel::kMinButtonWidth, bopanel::kButtonHeight));
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setTitle(VPBundleHelper::localizedString("Later"));
    button->setNormalTitleColor(bopanel::darkText());
    button->setNormalBackgroundColor(ui::Color::colorWithDeviceWhite(0.97, 1));
    button->setPressBackgoundColor(ui::Color::colorWithDeviceWhite(0.78, 1));
    button->setBorderColor(VMColor::colorWithRGBString("BFBFBF"));
    button->setButtonStyle(2);
    return button;
}

} // namespace

std::shared_ptr<VMBORequestDlg> VMBORequestDlg::create()
{
    // init() binds the buttons and sets the delegate through self(), so it has to wait until the
    // shared pointer owns the object.
    std::shared_ptr<VMBORequestDlg> dialog(new VMBORequestDlg());
    dialog->init();
    return dialog;
}

VMBORequestDlg::VMBORequestDlg()
    : VMInvisibleWindow(ui::Rect(0, 0, kWidth, bopanel::kHeight),
                        ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::NonactivatingPanel)
{
}

void VMBORequestDlg::init()
{
    bopanel::setUpPanel(*this, "Breakout Rooms");
    const ui::Rect message(kRequestTextX, bopanel::kButtonBar, kWidth - kRequestTextX, bopanel::kMessageHeight);
    m_joinButton = bopanel::makeBlueButton("Join Breakout Room");
    m_joinButton->setKeyEquivalent("\r");
    m_laterButton = makeRequestLaterButton();
    m_sessionNameView = bopanel::makeTextView(message, ui::Font::boldSystemFontOfSize(13));
    m_warningView = bopanel::makeTextView(message, ui::Font::systemFontOfSize(13), "The host is inviting you to join Breakout Room:");
    // Ends at x 80, exactly where the message texts begin.
    m_imageView = ui::ImageView::create(ui::Rect(20, 65, 60, 60));
    const char* logo = VMProductBuildMgr::isBuildForVelaUs() ? "VPLogo" : "PeltoLogo";
    // The view gets its own copy of the image. If none is found it stays empty, and the texts keep
    // their indent.
    if (auto image = VPConfImageHelper::getConfImage(logo))
        m_imageView->setImage(image->copy());
    m_imageView->setImageAlignment(ui::ImageAlignment::Center);
    m_imageView->setImageScaling(ui::ImageScaling::ProportionallyDown);
    for (const ui::ViewRef& view : { ui::ViewRef(m_joinButton), ui::ViewRef(m_laterButton), ui::ViewRef(m_sessionNameView),
                                     ui::ViewRef(m_warningView), ui::ViewRef(m_imageView) })
        contentView()->addSubview(view);
    auto me = self<VMBORequestDlg>();
    ui::bindAction(m_joinButton, me, &VMBORequestDlg::onJoinButtonClicked, "onJoinButtonClicked");
    ui::bindAction(m_laterButton, me, &VMBORequestDlg::onLaterButtonClicked, "onLaterButtonClicked");
    // The window is its own delegate, so that windowShouldClose() is asked and closing the window
    // counts as "Later".
    setDelegate(std::shared_ptr<ui::WindowDelegate>(me));
    sizeToFit();
}

void VMBORequestDlg::showWindow(bool show)
{
    // Lays out afresh because a field may have changed without a layout since the last pass, and
    // the form depends on several of them.
    sizeToFit();
    bopanel::showPanel(*this, show);
}

// All three conditions are needed. A host for whom either name is still empty gets the invitation
// form, so the setters may be called in any order.
bool VMBORequestDlg::isHelpRequestForm() const { return m_isHost && !m_sessionName.empty() && !m_attendeeName.empty(); }

void VMBORequestDlg::sizeToFit()
{
    const ui::Rect message(kRequestTextX, bopanel::kButtonBar, kWidth - kRequestTextX, bopanel::kMessageHeight);
    m_joinButton->setTitle(VPBundleHelper::localizedString("Join Breakout Room"));
    if (isHelpRequestForm()) {
        // The numbered placeholders tie the attendee to 1 and the session to 2, so a translation
        // may put them in either order.
        m_warningView->setTitle(base::stringWithFormat(VPBundleHelper::localizedString("%1$@ in %2$@ asked for help."),
                                                       { m_attendeeName, m_sessionName }));
        // The sentence already contains the session name, so it gets the whole area and the
        // separate name line is hidden.
        m_warningView->setFrame(message);
        m_sessionNameView->setHidden(true);
    } else {
        m_warningView->setTitle(VPBundleHelper::localizedString("The host is inviting you to join Breakout Room:"));
        // With an empty name the invitation text stays in its present frame, and only the name
        // line disappears.
        m_sessionNameView->setHidden(m_sessionName.empty());
        if (!m_sessionName.empty()) {
            m_sessionNameView->setTitle(m_sessionName);
            m_sessionNameView->setFrame(message);
            m_warningView->setFrame(message);
            const double nameHeight = bopanel::fittingHeight(*m_sessionNameView);
            const double textHeight = bopanel::fittingHeight(*m_warningView);
            // Centres both texts as one block. With each 20 high, the block is 20 + 20 - 15 = 25,
            // and (110 - 25) / 2 + 40 = 82.5 is rounded up to 83. The invitation text then starts
            // at 83 + 20 - 15 = 88.
            const double nameY
                = std::ceil((bopanel::kMessageHeight - (nameHeight + textHeight - kRequestLineOverlap)) / 2 + bopanel::kButtonBar);
            m_sessionNameView->setFrameOrigin(ui::Point(kRequestTextX, nameY));
            m_warningView->setFrameOrigin(ui::Point(kRequestTextX, nameY + nameHeight - kRequestLineOverlap));
        }
    }
    // The buttons are placed from the right edge, the join button first, because the position of
    // "Later" depends on its width. In a 400-point panel, a 150-point join button starts at 242
    // and an 80-point "Later" at 242 - 80 - 6 = 156.
    const double width = contentView()->frame().size.width;
    const double joinWidth = bopanel::buttonWidth(*m_joinButton);
    const double joinX = width - joinWidth - kRequestRightMargin;
    m_joinButton->setFrame(ui::Rect(joinX, bopanel::kButtonY, joinWidth, bopanel::kButtonHeight));
    const double laterWidth = bopanel::buttonWidth(*m_laterButton);
    m_laterButton->setFrame(ui::Rect(joinX - laterWidth - kRequestButtonGap, bopanel::kButtonY, laterWidth, bopanel::kButtonHeight));
}

void VMBORequestDlg::setIsHost(bool host)
{
    m_isHost = host;
    // Replaces the "Breakout Rooms" title given in init(). The title follows the host flag alone,
    // while the text also waits for both names.
    if (host)
        setTitle(VPBundleHelper::localizedString("Ask for Help"));
    sizeToFit();
}

void VMBORequestDlg::setSessionName(std::string name)
{
    m_sessionName = std::move(name);
    sizeToFit();
}

void VMBORequestDlg::onJoinButtonClicked()
{
    // Both forms join in the same way: a host answering a request enters the room whose BID is
    // stored here.
    if (auto manager = managers::BOMgr())
        manager->joinBO(m_sessionBID);
    orderOut();
}

void VMBORequestDlg::answerLater()
{
    // A host's answer goes to the manager with code 2. Anyone else sends nothing and gets a
    // toolbar tip about joining later. If the manager or the toolbar is absent, that step is
    // skipped.
    if (m_isHost) {
        if (auto manager = managers::BOMgr())
            manager->notifyHelpRequestHandled(2);
    } else if (auto toolbar = managers::toolbarController()) {
        toolbar->showBOTip(VPBundleHelper::localizedString("You can join Breakout Rooms from here."));
    }
}

void VMBORequestDlg::onLaterButtonClicked()
{
    // Answers before hiding, as windowShouldClose() does before it lets the window close.
    answerLater();
    orderOut();
}

bool VMBORequestDlg::windowShouldClose(ui::Window&)
{
    // The result is true in every case, so answering cannot hold the window open. setUpPanel()
    // turned off release on closing, so the panel can be shown again.
    answerLater();
    return true;
}
