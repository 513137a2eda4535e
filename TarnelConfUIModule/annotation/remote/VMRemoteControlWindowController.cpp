// The remote-control window: construction, width, layout and placement.
#include "annotation/VMRemoteControlWindowController.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VPBundleHelper.h"
#include "annotation/remote/VMRCSearchField.h"
#include "annotation/remote/VMRemoteControlWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "ui/BindAction.h"
#include "ui/Event.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/TableColumn.h"
#include "ui/TextField.h"
#include "video/VPConfImageHelper.h"

namespace {

constexpr double kRCMinWidth = 240;
constexpr double kRCMaxWidth = 360;
// What the tip leaves free across the window: 22 points before it and 26 after it.
constexpr double kRCTipRoom = 48;
constexpr double kRCHeadAreaHeight = 91;
constexpr double kRCAboveAnchor = 60;
// With 7 users the list stands alone; from 8 on updateUI shows the search field as well.
constexpr long kRCRowsWithoutSearch = 7;
constexpr double kRCRowHeight = 26;
constexpr const char* kRCColumn = "cloun";

ui::ColorRef rcDark() { return NSColorRGB(38, 39, 42); }
ui::FontRef rcListFont() { return ui::Font::fontWithNameOrSystemFont("SFProText-Regular", 13); }
// The card's areas are flipped, so maxY is a view's lower edge and the next view goes below it. A
// missing view counts as 0.
double rcBottom(const ui::ViewRef& view) { return view ? view->frame().maxY() : 0; }

// A one-line text on the dark card: no border, not selectable or editable,
// cut at its end.
std::shared_ptr<ui::TextField> makeRemoteCardText(const std::string& text, const ui::FontRef& font)
{
    auto field = ui::TextField::labelWithString(text);
    field->setBordered(false);
    field->setSelectable(false);
    field->setEditable(false);
    field->setFont(font);
    field->setLineBreakMode(ui::LineBreakMode::ByTruncatingTail);
    field->setDrawsBackground(true);
    field->setBackgroundColor(rcDark());
    return field;
}

} // namespace

std::shared_ptr<VMRemoteControlWindowController> VMRemoteControlWindowController::create()
{
    std::shared_ptr<VMRemoteControlWindowController> controller(new VMRemoteControlWindowController());
    // Kept out of the constructor because the setup hands self() to actions and delegates, which
    // needs the shared_ptr to exist.
    controller->init();
    return controller;
}

void VMRemoteControlWindowController::init()
{
    auto panel = VMRemoteControlWindow::create();
    setWindow(panel);
    // Takes over the frame of the panel's first content view, so it has to be read before that
    // view is replaced.
    m_contentView = VMContentView::create(panel->contentView()->frame());
    panel->setContentView(m_contentView);
    initWithHeadView();
    initWithView();
    m_userlistArray.clear();
    m_showUserArray.clear();
}

void VMRemoteControlWindowController::initWithHeadView()
{
    m_headView = VMHeadView::create(ui::Rect(0, 0, m_contentView->frame().size.width, kRCHeadAreaHeight));
    m_contentView->addSubview(m_headView);

    m_controllerTextField = makeRemoteCardText("", ui::Font::fontWithNameOrSystemFont("SFProText-Medium", 14));
    m_controllerTextField->setTextColor(ui::Color::whiteColor());
    m_controllerTextField->setAlignment(ui::TextAlignment::Left);
    m_controllerTextField->setFrame(ui::Rect(21, 13, m_headView->frame().size.width, m_controllerTextField->frame().size.height));
    // The text is still empty; the fit settles a height from which the button below is placed.
    // updateHeaView later sets the final widths of both.
    m_controllerTextField->sizeToFit();
    m_headView->addSubview(m_controllerTextField);

    m_abortControl = VMRemoteControlCardButton::create(ui::Rect(46, rcBottom(m_controllerTextField) + 13, 128, 28));
    m_abortControl->setBackgroundColor(NSColorRGB(255, 96, 89));
    m_abortControl->setPressBackgoundColor(NSColorRGB(204, 78, 71));
    m_abortControl->setNormalTitleColor(ui::Color::whiteColor());
    m_abortControl->setTitle(VPBundleHelper::localizedString("LN_Metting_RemoteControl_Abort_Control_28437"));
    ui::bindAction(m_abortControl, self<VMRemoteControlWindowController>(), &VMRemoteControlWindowController::stopRemoteControl,
                   "stopRemoteControl:");
    m_abortControl->setButtonStyle(VMButton::kStyleRounded);
    m_abortControl->setCornerRadius(3);
    m_abortControl->sizeToFit();
    m_headView->addSubview(m_abortControl);
}

// The parts are stacked from top to bottom, each placed from the lower edge of the one before, so
// the three steps must keep this order.
void VMRemoteControlWindowController::initWithView()
{
    m_bottomView = VMBottomView::create();
    m_contentView->addSubview(m_bottomView);
    initAutoAcceptButton();
    initTipAndSearchField();
    initList();
}

// The check mark shows while requests are accepted automatically; otherwise
// an empty image of its size keeps the title in its place.
void VMRemoteControlWindowController::initAutoAcceptButton()
{
    auto button = VMRemoteControlCardButton::create();
    m_isAutoAcceptRemoteControl = button;
    button->setTitle(VPBundleHelper::localizedString("LN_Meeting_IsAutoAcceptRemoteControl_28437"));
    button->setFont(rcListFont());
    auto check = VPConfImageHelper::getConfImage("menu_check_mark");
    // Without a check image there is no size to copy, so the blank is null too and the button has
    // no image.
    auto blank = check ? ui::Image::imageWithSize(check->size()) : nullptr;
    auto remote = remoteControlMgr();
    // A missing manager counts as automatic acceptance being off.
    auto shown = remote && remote->isAutoAcceptRemoteControl() ? check : blank;
    // The same image goes to all four states, so pointing at or pressing the button does not make
    // the mark change.
    button->setNormalImage(shown);
    button->setHoverImage(shown);
    button->setSelectImage(shown);
    button->setPressImage(shown);
    button->setBackgroundColor(rcDark());
    button->setHoverBackgroundColor(NSColorRGB(103, 104, 106));
    button->setNormalTitleColor(ui::Color::whiteColor());
    button->setAlignment(ui::TextAlignment::Left);
    button->setImagePosition(ui::ImagePosition::ImageLeft);
    button->setLeftMargin(8);
    button->sizeToFit();
    // During the first build the tip label does not exist yet, so the width here is the minimum of
    // 240.
    button->setFrame(ui::Rect(0, 2, getshowWindowWidth(), button->frame().size.height));
    ui::bindAction(button, self<VMRemoteControlWindowController>(), &VMRemoteControlWindowController::changeIsAutoAcceptRemoteControl,
                   "changeIsAutoAcceptRemoteControl:");
    m_bottomView->addSubview(button);
}

void VMRemoteControlWindowController::initTipAndSearchField()
{
    auto tip = makeRemoteCardText(VPBundleHelper::localizedString("Give Mouse/Keyboard Control to"), rcListFont());
    // The fit and the assignment to m_tiplabel must both come before getshowWindowWidth, which
    // measures that label.
    tip->sizeToFit();
    m_tiplabel = tip;
    const float width = getshowWindowWidth();
    // A tip fitted to 250 gives a window of 298 and keeps its 250. One fitted to 400 meets the
    // limit of 360 and is cut to 312.
    tip->setFrame(ui::Rect(22, rcBottom(m_isAutoAcceptRemoteControl) + 6, width - kRCTipRoom, tip->frame().size.height));
    m_bottomView->addSubview(tip);

    m_searchField = VMRCSearchField::create(ui::Rect(24, rcBottom(tip) + 6, tip->frame().size.width, 22));
    m_searchField->setFocusRingType(ui::FocusRingType::Default);
    m_searchField->setTextColor(ui::Color::blackColor());
    ui::bindAction(m_searchField, self<VMRemoteControlWindowController>(), &VMRemoteControlWindowController::search, "search:");
    m_searchField->setDelegate(self<VMRemoteControlWindowController>());
    m_bottomView->addSubview(m_searchField);

    m_noUserText = makeRemoteCardText(VPBundleHelper::localizedString("LN_Metting_RemoteControl_SearchUser_NOResult_28437"), rcListFont());
    m_noUserText->setFrame(ui::Rect(0, rcBottom(m_searchField) + 33, width, 15));
    m_noUserText->setAlignment(ui::TextAlignment::Center);
    // updateUI shows it only when a search finds nobody.
    m_noUserText->setHidden(true);
    m_bottomView->addSubview(m_noUserText);
}

void VMRemoteControlWindowController::initList()
{
    const double width = m_windowWidth;
    // The height stays 0 until layOutList knows how many rows there are.
    m_scrollView = VMTrackingScrollView::create(ui::Rect(0, rcBottom(m_searchField) + 7, width, 0));
    m_scrollView->setHasVerticalScroller(true);
    m_scrollView->setScrollerStyle(ui::ScrollerStyle::Overlay);
    m_scrollView->setBackgroundColor(rcDark());
    m_scrollView->setFocusRingType(ui::FocusRingType::Exterior);
    m_scrollView->setDelegate(self<VMRemoteControlWindowController>());

    m_userListTableView = RemoteControlUserListTableView::create(ui::Rect(0, 0, width, 0));
    m_userListTableView->setHeaderView(nullptr);
    m_userListTableView->setDelegate(self<VMRemoteControlWindowController>());
    m_userListTableView->setDataSource(self<VMRemoteControlWindowController>());
    ui::bindAction(m_userListTableView, self<VMRemoteControlWindowController>(), &VMRemoteControlWindowController::cellClicked,
                   "cellClicked:");
    m_userListTableView->setBackgroundColor(rcDark());
    m_userListTableView->setRowHeight(kRCRowHeight);
    m_userListTableView->addTableColumn(ui::TableColumn::create(kRCColumn));
    m_scrollView->setDocumentView(m_userListTableView);
    m_userListTableView->reloadData();
    m_userListTableView->sizeLastColumnToFit();
    m_bottomView->addSubview(m_scrollView);
}

// Also stores the result in m_windowWidth, which initList and updateHeaView read later. Once the
// tip has been set to the width less 48, calling this again gives the same value: 312 + 48 is 360.
float VMRemoteControlWindowController::getshowWindowWidth()
{
    const double tipWidth = m_tiplabel ? m_tiplabel->frame().size.width + kRCTipRoom : kRCMinWidth;
    m_windowWidth = static_cast<float>(std::clamp(tipWidth, kRCMinWidth, kRCMaxWidth));
    return m_windowWidth;
}

void VMRemoteControlWindowController::updateHeaView()
{
    const double width = m_windowWidth;
    m_headView->setFrameSize(ui::Size(width, kRCHeadAreaHeight));
    m_controllerTextField->setFrame(ui::Rect(21, 13, width - 44, m_controllerTextField->bounds().size.height));
    // The margins of 52 on both sides keep the button centred: at a width of 240 it runs from 52
    // to 188.
    m_abortControl->setFrame(ui::Rect(52, rcBottom(m_controllerTextField) + 12, width - 104, m_abortControl->frame().size.height));
}

// The steps depend on each other: layOutList checks whether the search field is hidden, and
// placeWindowFrame reads the height layOutList gave the bottom area. Call this after changing the
// shown users, the search state or the controlled state.
void VMRemoteControlWindowController::updateUI()
{
    const long shown = static_cast<long>(m_showUserArray.size());
    // While a search is running the field stays whatever the count; otherwise a search that left 2
    // users would hide the field being typed in.
    m_searchField->setHidden(!(m_isSearching || shown > kRCRowsWithoutSearch));
    m_noUserText->setHidden(!(m_isSearching && shown == 0));
    if (m_isBeingControled)
        updateHeaView();
    m_headView->setHidden(!m_isBeingControled);
    layOutList(shown);
    placeWindowFrame();
}

// The list is 28 points a row (26 high with the table's spacing), at most
// 8 rows; the list area ends 7 below it, or 36 below the no-result text.
void VMRemoteControlWindowController::layOutList(long shown)
{
    const double contentWidth = m_contentView->frame().size.width;
    double areaHeight = 0;
    // An empty result shrinks the list to nothing, and the area's height then comes from the
    // message instead.
    if (m_isSearching && shown == 0) {
        m_scrollView->setFrameSize(ui::Size(0, 0));
        areaHeight = rcBottom(m_noUserText) + 36;
    } else {
        // With the search field hidden the list moves up to just below the tip, so no gap is left.
        const double top = m_searchField->isHidden() ? rcBottom(m_tiplabel) + 2 : rcBottom(m_searchField) + 5;
        // 3 users give a list 84 high; 12 users give 8 rows, or 224, and the rest is reached by
        // scrolling.
        m_scrollView->setFrame(ui::Rect(2, top, contentWidth - 4, static_cast<double>(std::min(shown, kVisibleRows)) * kRowPitch));
        areaHeight = rcBottom(m_scrollView) + 7;
    }
    // In the flipped card the head comes first, so the list area starts below it only while
    // someone is in control.
    m_bottomView->setFrame(ui::Rect(0, m_isBeingControled ? kHeadHeight : 0, contentWidth, areaHeight));
}

void VMRemoteControlWindowController::placeWindowFrame()
{
    auto panel = window();
    if (!panel)
        return;
    const double height = m_bottomView->frame().size.height + (m_isBeingControled ? kHeadHeight : 0);
    // Keeps the edge at the anchor fixed when the height changes. With a stored y of 500, growing
    // from 200 to 228 moves the origin from 300 to 272 and leaves the top at 500; when shown
    // above, the origin stays at 500 and the panel grows upward.
    const double y = m_isShowOnTop ? m_topLeftPint.y : m_topLeftPint.y - static_cast<float>(height);
    panel->setFrame(ui::Rect(m_topLeftPint.x, y, m_contentView->bounds().size.width, height), false);
}

// Places the panel at an anchor in screen coordinates and remembers that point, so that
// placeWindowFrame can resize around it later. Without a given screen it takes the first one
// listed, or the main screen if the list is empty.
void VMRemoteControlWindowController::updateWindowFrame(const ui::Rect& anchor, const std::shared_ptr<ui::Screen>& screen)
{
    auto panel = window();
    if (!panel)
        return;
    auto shownOn = screen;
    if (!shownOn) {
        const auto screens = ui::Screen::screens();
        shownOn = screens.empty() ? ui::Screen::mainScreen() : screens.front();
    }
    const ui::Rect screenFrame = shownOn ? shownOn->frame() : ui::Rect();
    const ui::Rect frame = panel->frame();
    // On a screen from 0 to 1440, a panel 253 wide anchored at 1300 would end at 1553, so x
    // becomes 1187. An anchor left of the screen is moved to its left edge.
    double x = anchor.origin.x;
    if (screenFrame.minX() > x)
        x = screenFrame.minX();
    else if (x + frame.size.width > screenFrame.maxX())
        x = screenFrame.maxX() - frame.size.width;
    const double anchorY = anchor.origin.y;
    // Decided from the panel's present height. On a screen starting at 0, a height of 283 and an
    // anchor at 200 would reach -83, so the panel goes above with its origin at 260; an anchor at
    // 600 leaves it below, at 317. Later height changes keep the side chosen here.
    m_isShowOnTop = anchorY - frame.size.height < screenFrame.minY();
    // Holds the panel's lower left corner when it is shown above, and its upper left corner
    // otherwise.
    m_topLeftPint = ui::Point(x, m_isShowOnTop ? anchorY + kRCAboveAnchor : anchorY);
    panel->setFrameOrigin(ui::Point(x, m_isShowOnTop ? anchorY + kRCAboveAnchor : anchorY - frame.size.height));
}

bool VMRemoteControlWindowController::isMouseOnMenu()
{
    auto panel = window();
    // Both the frame and the pointer are in screen coordinates, so no conversion is needed.
    // Whether the panel is visible is left to isShowing.
    return panel && ui::rectContainsPoint(panel->frame(), ui::Event::mouseLocation());
}

bool VMRemoteControlWindowController::isShowing()
{
    auto panel = window();
    return panel && panel->isVisible();
}
