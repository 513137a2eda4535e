// The participants panel's waiting-room section: its two headings, the Admit
// All button, the waiting list, and how they stack over the participant list.
#include "participants/VPHCWindowController.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMAXHelper.h"
#include "VCommonUI/VMButton.h"
#include "VCommonUI/VPBundleHelper.h"
#include "participants/VMHCTableView.h"
#include "participants/panel/VMHCPanelViews.h"
#include "ui/BindAction.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/TableColumn.h"

namespace {

constexpr double kWaitingHeadingHeight = 20;
constexpr double kWaitingHeadingMargin = 18;
// Starting height, room for two rows; resetWaitingLayout replaces it with one that follows the
// number of people waiting.
constexpr double kWaitingListHeight = 80;
// The row height the table is given. resetWaitingLayout multiplies the rows by its own constant of
// 40, so the two have to change together.
constexpr double kWaitingRowHeight = 40;
constexpr double kWaitingSectionTop = 20;
constexpr double kWaitingHeadingGap = 8;
constexpr double kWaitingListGap = 11;
constexpr double kAdmitAllMinWidth = 50;
constexpr double kAdmitAllGap = 10;

// Makes one heading with the margin taken off both sides: a panel 300 wide gives a label of 264.
// Its y of 0 is provisional until relayoutWaitingSection places it.
std::shared_ptr<ui::TextField> makeWaitingHeading(double width)
{
    auto heading = ui::TextField::create(ui::Rect(kWaitingHeadingMargin, 0, width - 2 * kWaitingHeadingMargin, kWaitingHeadingHeight));
    auto font = ui::Font::fontWithName("SFUIText-Bold", 12);
    // The named font may not be installed, in which case the lookup gives null and the bold system
    // font of the same size takes over.
    heading->setFont(font ? font : ui::Font::boldSystemFontOfSize(12));
    heading->setTextColor(ui::Color::blackColor());
    heading->setDrawsBackground(false);
    heading->setBackgroundColor(ui::Color::clearColor());
    heading->setBordered(false);
    heading->setBezeled(false);
    heading->setEditable(false);
    heading->setAlignment(ui::TextAlignment::Left);
    heading->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MaxXMargin | ui::Autoresizing::MinYMargin);
    return heading;
}

// Space kept free on all sides of the list while the option to tab to all controls is on;
// otherwise the list uses the full width.
double waitingListInset() { return VMAXHelper::isTabToAllControlOptionOn() ? 2 : 0; }

// A view not yet made counts as not shown, so the layout can run before all parts of the section
// exist.
bool isShownView(const std::shared_ptr<ui::View>& view) { return view && !view->isHidden(); }

} // namespace

// Needs m_containerView to exist, as the headings take their width from it. The views start hidden
// and without a final position; resetWaitingLayout shows them and relayoutWaitingSection places
// them.
void VPHCWindowController::initWaitingListUI()
{
    const double width = m_containerView->bounds().size.width;
    m_waitingTextField = makeWaitingHeading(width);
    m_containerView->addSubview(m_waitingTextField);
    m_inMeetingTextField = makeWaitingHeading(width);
    m_containerView->addSubview(m_inMeetingTextField);
    m_admitAllButton = VMButton::create();
    m_admitAllButton->setTitle(VPBundleHelper::localizedString("LN_Waiting_Admit_All_39691"));
    ui::bindAction(m_admitAllButton, self<VPHCWindowController>(), &VPHCWindowController::onAdmitAllButtonClicked,
                   "onAdmitAllButtonClicked:");
    const auto blue = ui::Color::colorWithSRGBRed(0.180, 0.549, 1.0, 1);
    m_admitAllButton->setNormalTitleColor(ui::Color::whiteColor());
    m_admitAllButton->setNormalBackgroundColor(blue);
    m_admitAllButton->setHoverBackgroundColor(blue);
    m_admitAllButton->setPressBackgoundColor(ui::Color::colorWithDeviceRed(0.235, 0.424, 0.659, 1));
    m_admitAllButton->setCornerRadius(3);
    m_admitAllButton->setButtonStyle(VMButton::kStyleRounded);
    // Follows the title and style, since the size depends on them. The layout later fits the width
    // again, within limits.
    m_admitAllButton->sizeToFit();
    m_admitAllButton->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    m_admitAllButton->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MinYMargin);
    m_containerView->addSubview(m_admitAllButton);
    // The waiting list's scroll view may not have been made yet; setWaitingSectionHidden passes
    // over views that are null.
    setWaitingSectionHidden(true);
}

// Builds the list as a single column without header or selection highlight. The scroll view is
// made first, because the table takes its size from the visible part of it, and it stays hidden
// until there are rows.
void VPHCWindowController::initWaitingTableView()
{
    const double width = m_containerView->bounds().size.width;
    m_waitingScrollView = VMTrackingScrollView::create(ui::Rect(0, 0, width, kWaitingListHeight));
    m_waitingScrollView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::MinYMargin);
    m_waitingScrollView->setHasVerticalScroller(true);
    m_waitingScrollView->setHasHorizontalScroller(false);
    m_waitingScrollView->setAutohidesScrollers(true);
    m_waitingScrollView->setHidden(true);
    m_waitingTableView = VMHCTableView::create(m_waitingScrollView->documentVisibleRect());
    m_waitingTableView->setBackgroundColor(ui::Color::clearColor());
    m_waitingTableView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    m_waitingTableView->setHeaderView(nullptr);
    m_waitingTableView->setGridStyleMask(ui::TableViewGrid::None);
    m_waitingTableView->setUsesAlternatingRowBackgroundColors(false);
    m_waitingTableView->setAllowsMultipleSelection(false);
    m_waitingTableView->setAllowsEmptySelection(true);
    m_waitingTableView->setSelectionHighlightStyle(ui::TableViewSelectionHighlightStyle::None);
    m_waitingTableView->setRowHeight(kWaitingRowHeight);
    auto column = ui::TableColumn::create("waitingListItem");
    column->setWidth(m_waitingTableView->frame().size.width);
    column->setMinWidth(kWaitingRowHeight);
    m_waitingTableView->addTableColumn(column);
    m_waitingScrollView->setDocumentView(m_waitingTableView);
    // The controller itself answers for rows and cells. It is connected after the column is in
    // place and the table sits in its scroll view.
    m_waitingTableView->setDelegate(self<VPHCWindowController>());
    m_waitingTableView->setDataSource(self<VPHCWindowController>());
    m_containerView->addSubview(m_waitingScrollView);
}

std::shared_ptr<ui::ScrollView> VPHCWindowController::waitingScrollView() const { return m_waitingScrollView; }

void VPHCWindowController::setWaitingSectionHidden(bool hidden)
{
    // The views have different types, so each pointer is converted to the common base to fit in
    // one list.
    for (const std::shared_ptr<ui::View>& view : { std::shared_ptr<ui::View>(m_waitingTextField), std::shared_ptr<ui::View>(m_inMeetingTextField),
                                                    std::shared_ptr<ui::View>(m_admitAllButton), std::shared_ptr<ui::View>(m_waitingScrollView) })
        if (view)
            view->setHidden(hidden);
}

// Stacks the section from `top` down; answers the top left for the views below it.
double VPHCWindowController::relayoutWaitingSection(double top, double width)
{
    // Coordinates grow upwards, so going down means subtracting. With top at 500 and a heading 20
    // high, the heading lands at 460 and the next view starts from 452.
    if (isShownView(m_waitingTextField)) {
        top -= kWaitingSectionTop;
        double admitWidth = 0;
        if (m_admitAllButton) {
            // The button may take at most what the margins and the gap leave, 254 of a width of
            // 300, so a long translation is cut in the middle of the title instead of running over
            // the edge.
            m_admitAllButton->widthToFitWithMinWidth(kAdmitAllMinWidth, width - 2 * kWaitingHeadingMargin - kAdmitAllGap);
            admitWidth = m_admitAllButton->frame().size.width;
        }
        const ui::Rect label = m_waitingTextField->frame();
        top -= label.size.height;
        // The heading gives up the button's width: 300 less 36 for the margins and 80 for the
        // button leaves 184.
        m_waitingTextField->setFrame(ui::Rect(label.origin.x, top, width - 2 * kWaitingHeadingMargin - admitWidth, label.size.height));
        top -= kWaitingHeadingGap;
    }
    // Runs after the heading has been placed, as the button is centred on its new frame. A button
    // 25 high beside a heading 20 high at 460 comes to 457.5, which is rounded down to 457 to stay
    // on a whole point.
    if (isShownView(m_admitAllButton) && m_waitingTextField) {
        const ui::Rect label = m_waitingTextField->frame();
        const ui::Size button = m_admitAllButton->frame().size;
        m_admitAllButton->setFrameOrigin({ m_containerView->frame().origin.x + width - kWaitingHeadingMargin - button.width,
                                           std::floor(label.origin.y + (label.size.height - button.height) / 2) });
    }
    // The inset is taken above and below the list. From 452 with a height of 80 and an inset of 2,
    // the list sits at 370 and the next view starts from 357.
    if (isShownView(m_waitingScrollView)) {
        const double inset = waitingListInset();
        const double height = m_waitingScrollView->frame().size.height;
        top -= height + inset;
        m_waitingScrollView->setFrame(ui::Rect(inset, top, width - 2 * inset, height));
        top -= inset + kWaitingListGap;
    }
    // Only y changes here; the x and width from makeWaitingHeading and the autoresizing stay as
    // they are.
    if (isShownView(m_inMeetingTextField)) {
        top -= m_inMeetingTextField->frame().size.height;
        m_inMeetingTextField->setFrameOrigin({ m_inMeetingTextField->frame().origin.x, top });
        top -= kWaitingHeadingGap;
    }
    // With the whole section hidden nothing was subtracted, so the participant list below moves up
    // to the original top.
    return top;
}

// The null checks cover headings that were never made. The table and its scroll view are handed
// over together, as one is the document view of the other.
void VPHCWindowController::cleanUpWaitingViews()
{
    if (m_waitingTextField)
        m_waitingTextField->removeFromSuperview();
    detachTable(m_waitingTableView, m_waitingScrollView);
    if (m_inMeetingTextField)
        m_inMeetingTextField->removeFromSuperview();
}
