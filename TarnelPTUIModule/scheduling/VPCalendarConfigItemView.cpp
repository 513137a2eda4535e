/*
 * Builds the row that offers to connect a calendar, made of a link button and a help button beside
 * it. Creation lays out and binds both buttons, then shows or hides them together according to the
 * account. A click on the link opens the account's calendar page and posts a notification; a click
 * on the help button opens or closes a popover that is built on first use. The link's hidden state
 * also decides whether the row reports a position in the meeting list. Cleanup detaches the
 * buttons and closes the popover.
 */
#include "scheduling/VPCalendarConfigItemView.h"

#include <algorithm>

#include "VCommonUI/VMButton.h"
#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMImageBackgroundButton.h"
#include "VCommonUI/VMPopoverContent.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPUserProfileAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "mainwindow/VPMeetingListMainController.h"
#include "ui/BindAction.h"
#include "ui/Cursor.h"
#include "ui/Font.h"
#include "ui/OutsideAddress.h"

namespace {

constexpr double kLinkX = 20;
constexpr double kLinkY = 10;
constexpr double kLinkHeight = 20;
constexpr double kHelpSize = 16;
constexpr int kRefreshTimes = 10;
constexpr double kHelpTextWidth = 260;
constexpr double kHelpMargin = 10;

VPUserProfileAdapter* profile() { return VPPTAppInterfaceAdapter::sharedUserProfileInstance(); }

} // namespace

std::shared_ptr<VPCalendarConfigItemView> VPCalendarConfigItemView::create()
{
    // Done in two steps because awakeFromNib leads to self(), which the button bindings need; the
    // shared_ptr must own the view by then.
    std::shared_ptr<VPCalendarConfigItemView> view(new VPCalendarConfigItemView());
    view->awakeFromNib();
    return view;
}

VPCalendarConfigItemView::VPCalendarConfigItemView()
    : VPHoverRowCellView(ui::Rect(0, 0, kWidth, kHeight))
{
}

VPCalendarConfigItemView::~VPCalendarConfigItemView() { cleanup(); }

void VPCalendarConfigItemView::awakeFromNib()
{
    m_connectCalendar = VMButton::create(ui::Rect(kLinkX, kLinkY, kLinkNibWidth, kLinkHeight));
    // The x of 0 is provisional, as localizeButtons moves the button next to the link. The 2 added
    // to y centres 16 in the link's height of 20.
    m_connectCalendarHelp = VMImageBackgroundButton::create(ui::Rect(0, kLinkY + 2, kHelpSize, kHelpSize));
    addSubview(m_connectCalendar);
    addSubview(m_connectCalendarHelp);
    localizeButtons();
    initOptions();
}

void VPCalendarConfigItemView::localizeButtons()
{
    // Read before the width is fitted, so the minimum derives from the frame as it stands: the 150
    // set at creation gives 160.
    const double nibWidth = m_connectCalendar->frame().size.width;
    m_connectCalendar->setTitle(VPBundleHelper::localizedString("LN_Meeting_List_Item_Add_Calendar_25869"));
    m_connectCalendar->setNormalTitleColor(NSColorRGB(4, 115, 170));
    m_connectCalendar->setFont(ui::Font::boldSystemFontOfSize(13));
    m_connectCalendar->setButtonType(ui::ButtonType::MomentaryChange);
    m_connectCalendar->setAlignment(ui::TextAlignment::Center);
    // Comes after the title and font are set, since the fitted width depends on both.
    m_connectCalendar->widthToFitWithMinWidth(nibWidth + 10, 0);
    const auto self = this->self<VPCalendarConfigItemView>();
    ui::bindAction(m_connectCalendar, self, &VPCalendarConfigItemView::onClickConnectCalendar, "onClickConnectCalendar:");

    VMImageBackgroundButton& help = *m_connectCalendarHelp;
    help.setBackgroundImage(VPBundleHelper::resBundleImageForResource("setting_question_normal", "png"));
    help.setHoverBackgroundImage(VPBundleHelper::resBundleImageForResource("setting_question_hover", "png"));
    help.setPressBackgroundImage(VPBundleHelper::resBundleImageForResource("setting_question_press", "png"));
    help.setImage(nullptr);
    help.addCursorRect(help.bounds(), ui::Cursor::pointingHandCursor());
    ui::bindAction(m_connectCalendarHelp, self, &VPCalendarConfigItemView::showCalendarHelpPopover,
                   "showCalendarHelpPopover:");
    // Read again after fitting, because the help button follows the link's final width: with a
    // link 160 wide, its x is 20 + 160 + 4 = 184.
    const ui::Rect link = m_connectCalendar->frame();
    help.setFrameOrigin(ui::Point(link.origin.x + link.size.width + kHelpGap, help.frame().origin.y));
}

void VPCalendarConfigItemView::initOptions()
{
    VPUserProfileAdapter* account = profile();
    // Without a user profile the row's buttons stay hidden.
    showCalendarConfigOptions(account && account->isEnableVelaCalendar());
}

void VPCalendarConfigItemView::showCalendarConfigOptions(bool show)
{
    m_connectCalendar->setHidden(!show);
    m_connectCalendarHelp->setHidden(!show);
}

// The address comes from the account: only a web page is opened, and only
// after it was is the list asked to re-read the configuration.
void VPCalendarConfigItemView::onClickConnectCalendar()
{
    VPUserProfileAdapter* account = profile();
    const std::optional<std::string> url = account ? account->getCalendarUrl() : std::nullopt;
    // A missing account, a missing or empty address, or one that is not a web page ends the click
    // here, with nothing opened and no notification posted.
    if (!url || url->empty() || !ui::isOpenableOutsideAddress(*url, ui::OutsideAddressKinds::WebPages))
        return;
    if (!ui::openOutsideAddress(*url, ui::OutsideAddressKinds::WebPages, "calendar"))
        return;
    base::NotificationCenter::defaultCenter()->post("Noti_Refresh_CalendarConfig", base::Value(),
                                                    base::Dictionary { { "refreshTimes", kRefreshTimes } });
}

void VPCalendarConfigItemView::showCalendarHelpPopover(ui::View& sender)
{
    // Built on the first click and kept, so later clicks reuse the same popover until cleanup
    // releases it.
    if (!m_calendarHelpPop)
        m_calendarHelpPop = VMPopoverContent::initWithContent(
            VPBundleHelper::localizedString("LN_Meeting_List_Item_Add_Calendar_Help_25869"), ui::TextAlignment::Left,
            kHelpMargin, kHelpMargin, kHelpTextWidth);
    // A click while the popover is open only closes it; returning here keeps it from being shown
    // again at once.
    if (m_calendarHelpPop->isShown()) {
        m_calendarHelpPop->close();
        return;
    }
    m_calendarHelpPop->showRelativeToRect(sender.bounds(), sender.self<ui::View>(), ui::RectEdge::MinY);
}

long VPCalendarConfigItemView::indexInTableView() const
{
    if (m_connectCalendar->isHidden())
        return kNotFound;
    // The row is found by way of the loader, the main window and its meeting list. The window's
    // availability is tested before its controller is asked for, and a gap anywhere gives
    // kNotFound.
    const auto root = ptmanagers::loader();
    VPMainWindowController* main = root && root->isPTMainWindowAvailable() ? root->getMeetingListEditController() : nullptr;
    VPMeetingListMainController* list = main ? main->meetingListController() : nullptr;
    return list ? list->rowCalendarConfigItem() : kNotFound;
}

// May run more than once, as it is public and the destructor calls it too: the popover is null the
// second time, and clearing a button's target again changes nothing.
void VPCalendarConfigItemView::cleanup()
{
    destroyTrackingArea();
    if (m_calendarHelpPop) {
        m_calendarHelpPop->close();
        m_calendarHelpPop = nullptr;
    }
    for (const std::shared_ptr<ui::Button>& button : { std::shared_ptr<ui::Button>(m_connectCalendar),
                                                      std::shared_ptr<ui::Button>(m_connectCalendarHelp) }) {
        if (!button)
            continue;
        // The accessors hand out shared pointers, so a button can outlive this view; without a
        // target or action it no longer calls back into it.
        button->setTarget(nullptr);
        button->setAction(nullptr);
    }
}
