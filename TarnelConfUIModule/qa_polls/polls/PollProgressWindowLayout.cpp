// The window layout "PollProgressWindow" of the poll progress and result
// window, and its set-up once loaded.
#include "qa_polls/polls/PollProgressWindowController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "VCommonUI/VMBackgroundView.h"
#include "VCommonUI/VMGradientButton.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VPBundleHelper.h"
#include "qa_polls/polls/PollControls.h"
#include "qa_polls/polls/VMTableControl.h"
#include "ui/BindAction.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Gradient.h"
#include "ui/ScrollView.h"
#include "ui/TableColumn.h"
#include "ui/Window.h"

namespace {

// The rects here count y upward from the bottom edge: with a height of 600, the title line placed
// at top - 40 sits at y 560.
const ui::Rect kContentRect { 0, 0, 480, 600 };
// The area the table fills, the alert bar across its top.
const ui::Rect kScrollAreaRect { 0, 80, 480, 460 };
constexpr double kAlertBarHeight = 32;
// The least button width; placeButton goes wider for longer titles.
constexpr double kButtonWidth = 100;

} // namespace

// Creates the window and its views and stores the views in the outlets. It must run before
// setUpWindow, styleButton and placeButton, which use the outlets without null checks.
void PollProgressWindowController::buildWindow()
{
    auto window = ui::Window::create(kContentRect, ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::Miniaturizable
                                                       | ui::WindowStyle::Resizable);
    // The controller is kept and reloaded with other polls, so closing must leave the window
    // object alive for the next showing.
    window->setReleasedWhenClosed(false);
    window->setContentView(VMBackgroundView::create(kContentRect));
    const double top = kContentRect.size.height;
    // The progress and sharing labels get the same frame, so at most one of them can be visible at
    // a time without the texts overlapping.
    m_progressLabel = makePollLabel(ui::Rect(20, top - 40, 440, 22), 15);
    m_sharingLabel = makePollLabel(ui::Rect(20, top - 40, 440, 22), 15);
    m_timeLabel = makePollLabel(ui::Rect(20, top - 60, 440, 18));
    m_scrollViewContainer = ui::View::create(kScrollAreaRect);
    m_scrollViewContainer->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    // 460 - 32 puts the bar at y 428, flush with the top of the table area. Both alert labels sit
    // 7 points above its lower edge and share one frame too.
    const ui::Rect bar(0, kScrollAreaRect.size.height - kAlertBarHeight, kScrollAreaRect.size.width, kAlertBarHeight);
    m_alertBar = makePollLabel(bar);
    m_alertBar->setDrawsBackground(true);
    m_alertBar->setBackgroundColor(ui::Color::colorWithCalibratedRed(1.0, 0.96, 0.85, 1));
    m_alertLabel = makePollLabel(ui::Rect(20, bar.origin.y + 7, 440, 18), 12);
    m_sharingAlertLabel = makePollLabel(ui::Rect(20, bar.origin.y + 7, 440, 18), 12);
    m_tableView = VMTableControl::create(ui::Rect(0, 0, kScrollAreaRect.size.width, kScrollAreaRect.size.height));
    // One column across the table, which keeps taking the table's width.
    m_tableView->addTableColumn(ui::TableColumn::create("PollRows"));
    m_tableView->setColumnAutoresizingStyle(ui::TableViewColumnAutoresizingStyle::LastColumnOnly);
    m_tableView->sizeLastColumnToFit();
    m_tableView->setHeaderView(nullptr);
    m_tableContainer = ui::ScrollView::create(ui::Rect(0, 0, kScrollAreaRect.size.width, kScrollAreaRect.size.height));
    m_tableContainer->setHasVerticalScroller(true);
    m_tableContainer->setDocumentView(m_tableView);
    // Later subviews draw over earlier ones: the table goes in first, then the bar, then the
    // labels that must show on top of the bar's filled background.
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_tableContainer, m_alertBar, m_alertLabel, m_sharingAlertLabel })
        m_scrollViewContainer->addSubview(view);
    m_voteLabel = makePollLabel(ui::Rect(20, 52, 440, 18));
    m_voteAlertLabel = makePollLabel(ui::Rect(20, 30, 440, 18));
    m_endPollButton = VMGradientButton::create(ui::Rect(190, 14, kButtonWidth, 32));
    for (const ui::ViewRef& view : std::initializer_list<ui::ViewRef> { m_progressLabel, m_sharingLabel, m_timeLabel, m_scrollViewContainer,
                                                                        m_voteLabel, m_voteAlertLabel, m_endPollButton })
        window->contentView()->addSubview(view);
    ui::bindAction(m_endPollButton, self<PollProgressWindowController>(), &PollProgressWindowController::endPoll, "endPoll:");
    // setUpWindow fetches the window back through window(), so it has to be handed over here
    // first.
    setWindow(window);
}

void PollProgressWindowController::setUpWindow()
{
    auto shown = window();
    shown->recalculateKeyViewLoop();
    shown->setLevel(VMUtil::getFloatingWindowLevel());
    shown->setTitle(VPBundleHelper::localizedString("Polls"));
    shown->setCollectionBehavior(ui::WindowCollectionBehavior::CanJoinAllSpaces | ui::WindowCollectionBehavior::FullScreenAuxiliary);
    for (auto kind : { ui::WindowButton::Close, ui::WindowButton::Miniaturize })
        if (auto button = shown->standardWindowButton(kind)) {
            button->setHidden(false);
            button->setEnabled(true);
        }
    // Zoom is taken away although the window stays resizable by its edges. A standard button that
    // comes back null is skipped.
    if (auto zoom = shown->standardWindowButton(ui::WindowButton::Zoom)) {
        zoom->setHidden(true);
        zoom->setEnabled(false);
    }
    m_alertLabel->setStringValue(VPBundleHelper::localizedString("Attendees are now viewing questions"));
    m_sharingAlertLabel->setStringValue(VPBundleHelper::localizedString("Attendees are now viewing poll results"));
    m_voteAlertLabel->setStringValue(VPBundleHelper::localizedString("Host and panelists can't vote."));
    // These lines start hidden, so the labels that share a frame do not appear together before a
    // poll type picks its own.
    for (const auto& label : { m_progressLabel, m_sharingLabel, m_timeLabel, m_alertBar, m_alertLabel, m_sharingAlertLabel, m_voteLabel,
                               m_voteAlertLabel })
        label->setHidden(true);
    const uint32_t sizable = ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable;
    m_tableContainer->setAutoresizingMask(sizable);
    m_tableView->setAutoresizingMask(sizable);
    auto me = self<PollProgressWindowController>();
    m_tableView->setDataSource(me);
    m_tableView->setDelegate(me);
    m_alertBarHeight = static_cast<int32_t>(std::trunc(m_alertBar->frame().size.height));
    styleButton();
}

void PollProgressWindowController::styleButton() { stylePollGradientButton(*m_endPollButton); }

// Fits the button to its title and centres it, keeping its y and height. In a 480-point container
// a fitted width of 131 gives x = ceil(174.5) = 175; a fitted 60 is raised to 100 and gives x =
// 190.
void PollProgressWindowController::placeButton()
{
    auto& button = *m_endPollButton;
    // sizeToFit may change the height and origin too, so the old frame is saved to restore them.
    const ui::Rect before = button.frame();
    button.sizeToFit();
    ui::Rect frame = button.frame();
    frame.size.width = std::max(kButtonWidth, frame.size.width);
    auto superview = button.superview();
    const double containerWidth = superview ? superview->bounds().size.width : kContentRect.size.width;
    frame.origin.x = std::ceil((containerWidth - frame.size.width) / 2);
    frame.origin.y = before.origin.y;
    frame.size.height = before.size.height;
    button.setFrame(frame);
}
