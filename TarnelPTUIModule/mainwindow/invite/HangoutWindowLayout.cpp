/*
 * Creates the invite window's view tree and stores its controls in the outlets struct passed in,
 * through which other code reaches them. makeHangoutWindow() sets up the tab strip first, because
 * each page takes its first size from it, then builds the pages, adds them, resizes them to what
 * the strip now reports and fills the bottom bar. Coordinates start at the bottom left of the
 * parent view, with y growing upwards. Labels start out empty.
 */
#include "mainwindow/invite/HangoutWindowOutlets.h"

#include "ui/WindowConstants.h"

// The window "HangoutWindow2": a tab strip over a bottom bar (copy buttons,
// the password line, the Invite button). Positions are this layout's own; the
// controller moves what its rules move.
namespace {

constexpr double kHangoutWindowWidth = 640;
constexpr double kHangoutWindowHeight = 480;
constexpr double kHangoutBarHeight = 56;
constexpr double kHangoutPageWidth = kHangoutWindowWidth;
// Comes to 480 - 56 - 30 = 394. It places controls and sizes the inner tab view; the outer pages
// take their size from the strip instead.
constexpr double kHangoutPageHeight = kHangoutWindowHeight - kHangoutBarHeight - 30;

ui::TextFieldRef addHangoutLabel(const ui::ViewRef& parent, const ui::Rect& frame)
{
    auto label = ui::TextField::labelWithString({});
    label->setFrame(frame);
    parent->addSubview(label);
    return label;
}

// Returns the view in its concrete type, so that one line can create a control, add it to its
// parent and assign it to a typed outlet.
template <class T>
std::shared_ptr<T> addHangoutView(const ui::ViewRef& parent, std::shared_ptr<T> view)
{
    parent->addSubview(view);
    return view;
}

// A page as large as the strip shows it, so that what is centred in it stays centred.
ui::TabViewItemRef makeHangoutPage(const HangoutWindowOutlets& o, const char* identifier)
{
    auto item = ui::TabViewItem::create(base::Value(identifier));
    // o.vmTabView must already be set, since the page is sized from it.
    const ui::Size size = o.vmTabView->contentRect().size;
    item->setView(ui::View::create(ui::Rect(0, 0, size.width, size.height)));
    return item;
}

void buildHangoutBottomBar(HangoutWindowOutlets& o, const ui::ViewRef& content)
{
    o.copyURLButton = addHangoutView(content, VMButton::create(ui::Rect(10, 12, 80, 32)));
    o.copyInvitationButton = addHangoutView(content, VMButton::create(ui::Rect(110, 12, 110, 32)));
    o.meetingPasswordField = addHangoutLabel(content, ui::Rect(222, 18, 300, 20));
    // Starts at 640 - 100 = 540 and ends at 630, 10 short of the window's edge. The password line
    // ends at 222 + 300 = 522 and so stays clear of it.
    o.startHangoutButton = addHangoutView(content, VMButton::create(ui::Rect(kHangoutWindowWidth - 100, 12, 90, 32)));
}

void buildHangoutEmailPage(HangoutWindowOutlets& o)
{
    o.emailTabViewItem = makeHangoutPage(o, "email");
    const ui::ViewRef page = o.emailTabViewItem->view();
    o.inviteByEmailTitleInfo = addHangoutLabel(page, ui::Rect(20, kHangoutPageHeight - 60, kHangoutPageWidth - 40, 20));
    // The three buttons and their labels all start at x = 0; only their heights are settled here.
    // A label reaches from 96 to 113, which leaves 3 below its button at 116.
    o.sendDefaultMailButton = addHangoutView(page, VMButton::create(ui::Rect(0, 116, 88, 88)));
    o.sendGmailButton = addHangoutView(page, VMButton::create(ui::Rect(0, 116, 88, 88)));
    o.sendYahooMailButton = addHangoutView(page, VMButton::create(ui::Rect(0, 116, 88, 88)));
    o.inviteByEmailDefaultEmail = addHangoutLabel(page, ui::Rect(0, 96, 88, 17));
    o.inviteByEmailGmail = addHangoutLabel(page, ui::Rect(0, 96, 88, 17));
    o.inviteByEmailYahooMail = addHangoutLabel(page, ui::Rect(0, 96, 88, 17));
    // The row of services stays centred when the page is resized.
    for (const ui::ViewRef& view : { ui::ViewRef(o.sendDefaultMailButton), ui::ViewRef(o.sendGmailButton),
                                     ui::ViewRef(o.sendYahooMailButton), ui::ViewRef(o.inviteByEmailDefaultEmail),
                                     ui::ViewRef(o.inviteByEmailGmail), ui::ViewRef(o.inviteByEmailYahooMail) })
        view->setAutoresizingMask(ui::Autoresizing::MinXMargin | ui::Autoresizing::MaxXMargin);
    // Four rows of 18 fill the height of 72 exactly, so a change in the number of rows needs a new
    // frame height. The group starts hidden.
    o.radioGroup = addHangoutView(page, ui::Matrix::create(ui::Rect(20, 20, 200, 72), 4, 1, ui::Size(200, 18)));
    o.radioGroup->setHidden(true);
}

void buildHangoutPhonePage(HangoutWindowOutlets& o)
{
    o.meetingInfoTabViewItem = makeHangoutPage(o, "meetinginfo");
    const ui::ViewRef page = o.meetingInfoTabViewItem->view();
    o.countryView = addHangoutView(page, ui::View::create(ui::Rect(20, 250, 600, 40)));
    // Positions inside countryView and inviteeView count from those views' own corners: x = 150 in
    // a view at 20 lands at 170, in line with the phone number field and the call button.
    o.countryFlagButton = addHangoutView(o.countryView, VMCountryFlagButton::create(ui::Rect(150, 5, 240, 30)));
    o.inviteeView = addHangoutView(page, ui::View::create(ui::Rect(20, 190, 600, 50)));
    o.inviteByPhoneInviteeName = addHangoutLabel(o.inviteeView, ui::Rect(0, 15, 140, 20));
    o.inviteeTextField = addHangoutView(o.inviteeView, VMTextField::create(ui::Rect(150, 10, 300, 28)));
    o.inviteByPhonePhoneNumber = addHangoutLabel(page, ui::Rect(20, 155, 140, 20));
    o.phoneNumberTextField = addHangoutView(page, VMTextField::create(ui::Rect(170, 150, 300, 28)));
    o.calloutButton = addHangoutView(page, VMButton::create(ui::Rect(170, 100, 100, 32)));
    o.calloutStatusView = addHangoutView(page, ui::View::create(ui::Rect(20, 50, 600, 30)));
    o.calloutStatusTextField = addHangoutLabel(o.calloutStatusView, ui::Rect(10, 5, 580, 20));
}

void buildHangoutDialInPane(HangoutWindowOutlets& o, const ui::ViewRef& pane)
{
    o.h323DialInLabel = addHangoutLabel(pane, ui::Rect(20, 300, 500, 20));
    o.h323DialInDailIn = addHangoutLabel(pane, ui::Rect(40, 270, 60, 20));
    o.h323DailInIP = addHangoutLabel(pane, ui::Rect(120, 270, 200, 20));
    o.h323MoreButton = addHangoutView(pane, VMMoreButton::create(ui::Rect(330, 270, 20, 20)));
    o.h323DialInMeeting = addHangoutLabel(pane, ui::Rect(40, 240, 120, 20));
    o.h323DialInMeetingID = addHangoutLabel(pane, ui::Rect(180, 240, 120, 20));
    o.h323DialInPassword = addHangoutLabel(pane, ui::Rect(40, 210, 160, 20));
    o.h323DialInPasswordID = addHangoutLabel(pane, ui::Rect(220, 210, 120, 20));
    o.h323EnterPairingCodeTextField = addHangoutLabel(pane, ui::Rect(20, 150, 500, 20));
    // The fields stand at x = 40, 80, 120, 160 and 200, and the last ends at 232, before the
    // button at 260. They are appended to the vector, so the outlets must come in without any.
    // Their order there is also the order of the key-view loop below, which gives the last field
    // no successor.
    for (int index = 0; index < 5; ++index)
        o.h323PairingCodeTextFields.push_back(
            addHangoutView(pane, VMPairingCodeTextField::create(ui::Rect(40 + index * 40, 100, 32, 32))));
    // The five fields follow each other in the key-view loop.
    for (size_t index = 0; index + 1 < o.h323PairingCodeTextFields.size(); ++index)
        o.h323PairingCodeTextFields[index]->setNextKeyView(o.h323PairingCodeTextFields[index + 1]);
    o.h323ConnectButton = addHangoutView(pane, VMButton::create(ui::Rect(260, 100, 100, 32)));
    o.inviteRoomPairCode = addHangoutLabel(pane, ui::Rect(20, 70, 300, 20));
    o.inviteRoomInvite = addHangoutLabel(pane, ui::Rect(20, 50, 300, 20));
}

void buildHangoutCallOutPane(HangoutWindowOutlets& o, const ui::ViewRef& pane)
{
    o.h323CalloutLabel = addHangoutLabel(pane, ui::Rect(20, 300, 500, 20));
    o.h323CalloutTextField = addHangoutView(pane, VMCalloutTextField::create(ui::Rect(20, 260, 360, 28)));
    o.h323CalloutSelect = addHangoutView(pane, VMCalloutMoreButton::create(ui::Rect(384, 260, 20, 28)));
    // One row of two cells, each 120 wide, fills the width of 240.
    o.h323CalloutTypeMatrix = addHangoutView(pane, ui::Matrix::create(ui::Rect(20, 225, 240, 18), 1, 2, ui::Size(120, 18)));
    // Keep tag and title together when cells are moved: 12 belongs to H.323 and 13 to SIP,
    // whichever column they are in.
    o.h323CalloutTypeMatrix->cellAtRow(0, 0)->setTag(12);
    o.h323CalloutTypeMatrix->cellAtRow(0, 0)->setTitle("H.323");
    o.h323CalloutTypeMatrix->cellAtRow(0, 1)->setTag(13);
    o.h323CalloutTypeMatrix->cellAtRow(0, 1)->setTitle("SIP");
    o.h323CalloutButton = addHangoutView(pane, VMButton::create(ui::Rect(20, 170, 100, 32)));
    o.h323CalloutStatusView = addHangoutView(pane, ui::View::create(ui::Rect(20, 120, 600, 30)));
    o.h323CalloutStatusTextField = addHangoutLabel(o.h323CalloutStatusView, ui::Rect(10, 5, 580, 20));
}

void buildHangoutRoomSystemPage(HangoutWindowOutlets& o)
{
    o.h323TabViewItem = makeHangoutPage(o, "roomSystem");
    const ui::ViewRef page = o.h323TabViewItem->view();
    o.h323SegmentedControl = addHangoutView(page, VMSegmentedControl::create(ui::Rect(200, kHangoutPageHeight - 40, 200, 24)));
    // The tab buttons start at 394 - 70 = 324 and the inner tab view below is 394 - 75 = 319 high,
    // which leaves a gap of 5 between them.
    o.h323DialInTabButton = addHangoutView(page, VMInviteTabButton::create(ui::Rect(200, kHangoutPageHeight - 70, 100, 24)));
    o.h323CallOutTabButton = addHangoutView(page, VMInviteTabButton::create(ui::Rect(300, kHangoutPageHeight - 70, 100, 24)));
    o.h323TabView = addHangoutView(page, ui::TabView::create(ui::Rect(0, 0, kHangoutPageWidth, kHangoutPageHeight - 75)));
    // The inner view draws no tabs of its own, so its pane has to be switched from code.
    o.h323TabView->setTabViewType(ui::TabViewType::NoTabsNoBorder);
    // The order matters: the panes are fetched by index below, 0 for "dialin" and 1 for "callout".
    for (const char* identifier : { "dialin", "callout" }) {
        auto pane = ui::TabViewItem::create(base::Value(identifier));
        pane->setView(ui::View::create(ui::Rect(0, 0, kHangoutPageWidth, kHangoutPageHeight - 75)));
        o.h323TabView->addTabViewItem(pane);
    }
    buildHangoutDialInPane(o, o.h323TabView->tabViewItemAtIndex(0)->view());
    buildHangoutCallOutPane(o, o.h323TabView->tabViewItemAtIndex(1)->view());
}

} // namespace

ui::WindowRef makeHangoutWindow(HangoutWindowOutlets& o)
{
    auto window = ui::Window::create(ui::Rect(0, 0, kHangoutWindowWidth, kHangoutWindowHeight),
                                     ui::WindowStyle::Titled | ui::WindowStyle::Closable);
    const ui::ViewRef content = window->contentView();
    // Has to come before the pages, as makeHangoutPage() reads its content size. It takes the 480
    // - 56 = 424 above the bottom bar.
    o.vmTabView = addHangoutView(content, VMNewTabView::create(ui::Rect(0, kHangoutBarHeight, kHangoutWindowWidth, kHangoutWindowHeight - kHangoutBarHeight)));
    o.friendsTabViewItem = makeHangoutPage(o, "google");
    o.roomTabViewItem = makeHangoutPage(o, "facebook");
    buildHangoutEmailPage(o);
    buildHangoutPhonePage(o);
    buildHangoutRoomSystemPage(o);
    // This list sets the order of the tabs, which differs from the order in which the pages are
    // built.
    for (const auto& item : { o.friendsTabViewItem, o.roomTabViewItem, o.h323TabViewItem, o.emailTabViewItem,
                              o.meetingInfoTabViewItem })
        o.vmTabView->addTabViewItem(item);
    // With its tabs in, the strip knows the size its pages are shown at.
    for (const auto& item : o.vmTabView->tabViewItems())
        item->view()->setFrameSize(o.vmTabView->contentRect().size);
    // The bar's controls go straight into the window's content, below the strip: buttons at y = 12
    // and 32 high end at 44, within the bar's 56.
    buildHangoutBottomBar(o, content);
    return window;
}
