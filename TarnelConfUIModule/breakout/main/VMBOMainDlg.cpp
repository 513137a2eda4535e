// The host's main breakout dialog: its window, buttons, layout by status,
// countdown and showing.
#include "breakout/VMBOMainDlg.h"

#include <algorithm>
#include <cmath>

#include "VCommonUI/VMColor.h"
#include "VCommonUI/VMUtil.h"
#include "VCommonUI/VMWindowAdditions.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/RunLoop.h"
#include "base/StringFormat.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/attendee/BOPanelStyle.h"
#include "breakout/confirm/VMBOConfirmDlg.h"
#include "breakout/create/VMBOCreateSessionDlg.h"
#include "breakout/list/VMBOLeavingWarningView.h"
#include "breakout/list/VMListView.h"
#include "breakout/popups/VMBOAssignDlg.h"
#include "breakout/popups/VMBOBroadcastDlg.h"
#include "breakout/popups/VMBOExchangeDlg.h"
#include "breakout/popups/VMBOMoveToDlg.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "core/MeetingManagers.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/BindAction.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"
#include "ui/WindowConstants.h"

namespace {

// Scheduling and cancelling a tick must use this same key, or a pending tick would survive the
// cancel in updateRemainSecondsByselfTick.
constexpr const char* kMainDlgTickKey = "onTick";
// The strip from y 0 to 40 that the buttons use. A button covers y 8 to 33, the grey line lies at
// y 39, and the list starts at y 40, so these constants have to change together.
constexpr double kMainDlgButtonBar = 40;
constexpr double kMainDlgButtonY = 8;
constexpr double kMainDlgButtonHeight = 25;
// Only the starting height of the leaving strip. sizeToFit may change it, so buildWarningViews and
// layoutClosing read the height back from the frame instead of using this constant.
constexpr double kMainDlgLeavingHeight = 96;

ui::ColorRef mainDlgDark() { return VMColor::colorWithRGBString("3a3c3e"); }
ui::ColorRef mainDlgGrey() { return VMColor::colorWithRGBString("BFBFBF"); }
ui::ColorRef mainDlgRGB(double red, double green, double blue) { return ui::Color::colorWithSRGBRed(red, green, blue, 1); }

// "Recreate" and "Broadcast a message to all": the icon on the right.
VMBOLeftIconButtonRef makeMainDlgIconButton(const char* key)
{
    auto button = VMBOLeftIconButton::create(ui::Rect(20, kMainDlgButtonY, 80, kMainDlgButtonHeight), VMBOIconType::DropDown);
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setTitle(VPBundleHelper::localizedString(key));
    button->setNormalTitleColor(mainDlgDark());
    button->setButtonStyle(2);
    button->setIconOnRight(true);
    button->setIconLeftMargin(4);
    button->setIconRightMargin(12);
    button->setIconColor(mainDlgRGB(0.23, 0.24, 0.24));
    button->setHoverBackgroundColor(VMColor::colorWithRGBString("D4D6D8"));
    button->setPressBackgoundColor(ui::Color::colorWithCalibratedWhite(0.78, 1));
    return button;
}

// The frame's x and width are placeholders until a layout method or buildWarningViews sets the
// real ones. The disabled colours are left out here, and disableMainDlgLook adds them for the two
// buttons that get disabled, "Add a Room" and "Open All Rooms".
std::shared_ptr<VMButton> makeMainDlgButton(const char* key, ui::ColorRef title, ui::ColorRef fill, ui::ColorRef pressed, ui::ColorRef border)
{
    auto button = VMButton::create(ui::Rect(0, kMainDlgButtonY, 80, kMainDlgButtonHeight));
    button->setFont(ui::Font::systemFontOfSize(12));
    button->setTitle(VPBundleHelper::localizedString(key));
    button->setNormalTitleColor(std::move(title));
    button->setNormalBackgroundColor(std::move(fill));
    button->setPressBackgoundColor(std::move(pressed));
    button->setBorderColor(std::move(border));
    button->setButtonStyle(2);
    return button;
}

void disableMainDlgLook(VMButton& button)
{
    button.setDisableBackgroundColor(VMColor::colorWithRGBString("D4D6D8"));
    button.setDisableTitleColor(mainDlgGrey());
    button.setDisableBorderColor(mainDlgGrey());
}

// A button sized to fit at (x, 8), 25 high.
void fitMainDlgButton(VMButton& button, double x)
{
    // Fitting comes first because only the resulting width is kept. The fitted height and position
    // are overwritten by the bar's fixed values.
    button.sizeToFit();
    button.setFrame(ui::Rect(x, kMainDlgButtonY, button.frame().size.width, kMainDlgButtonHeight));
}

} // namespace

// Built in two steps because init hands out shared pointers to the dialog, and those exist only
// once a shared pointer owns it, which is after the constructor has returned.
std::shared_ptr<VMBOMainDlg> VMBOMainDlg::create()
{
    std::shared_ptr<VMBOMainDlg> dialog(new VMBOMainDlg());
    dialog->init();
    return dialog;
}


VMBOMainDlg::VMBOMainDlg()
    : VMInvisibleWindow(ui::Rect(0, 0, kWidth, kHeight),
                        ui::WindowStyle::Titled | ui::WindowStyle::Closable | ui::WindowStyle::NonactivatingPanel)
{
}

// The pending countdown tick is cancelled first, since its callback captures a plain pointer to
// the dialog. The popups are windows of their own, so they are taken off the screen here, the
// create dialog separately because hideSubDialogs does not cover it.
VMBOMainDlg::~VMBOMainDlg()
{
    if (auto* loop = base::RunLoop::main())
        loop->cancelPerforms(bopanel::performTarget(this));
    removeNSScrollViewMirrorViewFromNSWindow(*this);
    if (m_createSessionDlg)
        m_createSessionDlg->orderOut();
    hideSubDialogs(false);
    // Rooms are shared objects that can outlive the dialog, so each one is detached from its
    // delegate while the list is still there to enumerate them.
    for (const auto& room : sessionRows())
        room->setDelegate(nullptr);
}

// Builds the list, line, buttons and warning strips before the final reLayout, because the layout
// methods use all of them without null checks. Another part that a layout method touches has to be
// created before that call too.
void VMBOMainDlg::init()
{
    setOpaque(false);
    setAlphaValue(1);
    setLevel(VMUtil::getFloatingWindowLevel());
    // The shared pointer owns the window, so a close must not release it. The same dialog can then
    // be shown again later.
    setReleasedWhenClosed(false);
    setCollectionBehavior(0);
    setHidesOnDeactivate(false);
    setAutorecalculatesKeyViewLoop(true);
    center();
    // The window is its own delegate, which is how a click on the close button reaches
    // windowShouldClose.
    setDelegate(std::shared_ptr<ui::WindowDelegate>(self<VMBOMainDlg>()));
    setTitle(base::stringWithFormat(VPBundleHelper::localizedString("Breakout Rooms - %@"),
                                    { VPBundleHelper::localizedString("Not Started") }));
    m_listView = makeListView();
    contentView()->addSubview(m_listView);
    m_backgroundLine = VMLine::create(ui::Rect(0, kMainDlgButtonBar - 1, kWidth, 1));
    m_backgroundLine->setLineColor(mainDlgGrey());
    m_backgroundLine->setAutoresizingMask(ui::Autoresizing::WidthSizable);
    contentView()->addSubview(m_backgroundLine);
    buildButtons();
    buildWarningViews();

    // The create, move, exchange and broadcast popups are given this dialog as their parent. The
    // assign and confirmation popups are created without one.
    auto me = self<VMBOMainDlg>();
    m_createSessionDlg = VMBOCreateSessionDlg::create();
    m_createSessionDlg->setParentAttached(me);
    m_moveToDlg = VMBOMoveToDlg::create();
    m_moveToDlg->setParentDlg(me);
    m_exchangDlg = VMBOExchangeDlg::create();
    m_exchangDlg->setParentDlg(me);
    m_assignDlg = VMBOAssignDlg::create();
    m_broadcastDlg = VMBOBroadcastDlg::create();
    m_broadcastDlg->setParentDlg(me);
    m_joinConfirmDlg = VMBOJoinConfirmDlg::create();
    m_leaveConfirmDlg = VMBOLeaveConfirmDlg::create();
    m_deleteConfirmDlg = VMBODeleteConfirmDlg::create();
    m_renameConfirmDlg = VMBORenameConfirmDlg::create();
    reLayout();
}

// Shared by init and removeAllSession, so that a replacement list gets the same frame and scroll
// wiring as the first. The caller stores the list and adds it to the content view.
std::shared_ptr<VMListView> VMBOMainDlg::makeListView()
{
    auto list = VMListView::create(ui::Rect(0, kMainDlgButtonBar, kWidth, kHeight - kMainDlgButtonBar));
    auto me = self<VMBOMainDlg>();
    list->setTarget(me);
    // The dialog owns the list and the list owns this action, so a strong pointer in the capture
    // would form a cycle and neither would be freed. Once the dialog is gone, lock gives null and
    // a scroll does nothing.
    std::weak_ptr<VMBOMainDlg> weak = me;
    list->setAction([weak] {
        if (auto dialog = weak.lock())
            dialog->onScrollWheel();
    });
    return list;
}

void VMBOMainDlg::buildButtons()
{
    auto me = self<VMBOMainDlg>();
    m_recreateSessionButton = makeMainDlgIconButton("Recreate");
    m_broatcastButton = makeMainDlgIconButton("Broadcast a message to all");
    m_broatcastButton->setHidden(true);
    m_addSessionButton = makeMainDlgButton("Add a Room", mainDlgDark(), ui::Color::colorWithCalibratedWhite(0.97, 1),
                                           ui::Color::colorWithCalibratedWhite(0.78, 1), mainDlgGrey());
    disableMainDlgLook(*m_addSessionButton);
    m_startSessionButton = makeMainDlgButton("Open All Rooms", ui::Color::whiteColor(), mainDlgRGB(0.32, 0.78, 0.14),
                                             mainDlgRGB(0.25, 0.66, 0.11), mainDlgRGB(0.3, 0.72, 0.13));
    disableMainDlgLook(*m_startSessionButton);
    // Nobody is in a room yet. From here on resetButtonStatus decides whether the button is
    // enabled, each time a layout or a new room calls it.
    m_startSessionButton->setEnabled(false);
    // Return opens the rooms. layoutClosing gives the same key to the return button, at a time
    // when this button is hidden.
    m_startSessionButton->setKeyEquivalent("\r");
    m_stopSessionButton = makeMainDlgButton("Close All Rooms", ui::Color::whiteColor(), mainDlgRGB(0.97, 0.24, 0.26),
                                            mainDlgRGB(0.88, 0.2, 0.21), mainDlgRGB(0.92, 0.18, 0.22));
    m_stopSessionButton->setHidden(true);
    // The first two buttons have a derived type, so they are converted to VMButton pointers to
    // give the initializer list a single element type.
    for (const auto& button : { std::shared_ptr<VMButton>(m_recreateSessionButton), std::shared_ptr<VMButton>(m_broatcastButton),
                                m_addSessionButton, m_startSessionButton, m_stopSessionButton })
        contentView()->addSubview(button);
    ui::bindAction(m_recreateSessionButton, me, &VMBOMainDlg::onRecreateButtonClicked, "onRecreateButtonClicked");
    ui::bindAction(m_broatcastButton, me, &VMBOMainDlg::onbroadcastButtonClicked, "onbroadcastButtonClicked");
    ui::bindAction(m_addSessionButton, me, &VMBOMainDlg::onAddButtonClicked, "onAddButtonClicked");
    ui::bindAction(m_startSessionButton, me, &VMBOMainDlg::onStartButtonClicked, "onStartButtonClicked");
    ui::bindAction(m_stopSessionButton, me, &VMBOMainDlg::onStopButtonClicked, "onStopButtonClicked");
}

// Builds both countdown strips hidden and with the same title. layoutClosing later shows exactly
// one of them: the plain strip outside a breakout room, or the taller one with the return button
// inside a room.
void VMBOMainDlg::buildWarningViews()
{
    const std::string title = bopanel::formatNumber(VPBundleHelper::localizedString("All Breakout Rooms will close in %d seconds."), m_secondsRemain);
    m_warningView = VMBOWarningView::create(ui::Rect(0, 0, kWidth, kMainDlgButtonBar));
    m_warningView->setTitle(title);
    m_warningView->setTitleColor(mainDlgDark());
    m_warningView->setTitleFont(ui::Font::systemFontOfSize(13));
    m_warningView->setBackgroundColor(VMColor::colorWithRGBString("FFDC64"));
    m_warningView->setUnderLineColor(mainDlgGrey());
    m_warningView->setUpsideDownMode(true);
    m_warningView->sizeToFit();
    m_warningView->setHidden(true);
    contentView()->addSubview(m_warningView);

    m_warningViewLeavingBO = VMBOLeavingWarningView::create(ui::Rect(0, 0, kWidth, kMainDlgLeavingHeight));
    m_warningViewLeavingBO->setTitle(title);
    m_warningViewLeavingBO->setTitleColor(mainDlgDark());
    m_warningViewLeavingBO->setFont(ui::Font::systemFontOfSize(13));
    m_warningViewLeavingBO->setLabel(VPBundleHelper::localizedString("You will be returned to the main session automatically."));
    m_warningViewLeavingBO->setLabelColor(VMColor::colorWithRGBString("A07805"));
    m_warningViewLeavingBO->setLabelfont(ui::Font::systemFontOfSize(12));
    m_warningViewLeavingBO->setBackgroundColor(VMColor::colorWithRGBString("FFDC64"));
    m_warningViewLeavingBO->setUnderLineColor(mainDlgGrey());
    m_warningViewLeavingBO->setIsUpsideDown(true);
    m_warningViewLeavingBO->sizeToFit();
    m_warningViewLeavingBO->setHidden(true);
    contentView()->addSubview(m_warningViewLeavingBO);

    m_returnToMainButton = makeMainDlgButton("Return to Main Session", ui::Color::whiteColor(), mainDlgRGB(0.21, 0.6, 0.99),
                                             mainDlgRGB(0.2, 0.56, 0.98), mainDlgRGB(0.2, 0.53, 0.98));
    m_returnToMainButton->setBezelStyle(ui::BezelStyle::TexturedSquare);
    // The text is measured and rounded up to a whole point, then 28 is added as padding, 14 on
    // either side of a centred title. A title 140.3 wide gives 141 + 28 = 169.
    const double titleWidth = std::ceil(ui::TextMeasurer::shared()->sizeOfString(m_returnToMainButton->title(), m_returnToMainButton->font()).width);
    const double width = titleWidth + 28;
    // Read only after sizeToFit has run on the strip above, because the button's position is
    // derived from the final height.
    const double warningHeight = m_warningViewLeavingBO->frame().size.height;
    // The button is centred across the strip. It starts 37 before the strip's far edge and is 25
    // high, which leaves 12 below it in the strip's coordinates: with a height of 96 it covers y
    // 59 to 84.
    m_returnToMainButton->setFrame(ui::Rect(std::ceil(kWidth - width) / 2, warningHeight - 37, width, kMainDlgButtonHeight));
    m_warningViewLeavingBO->addSubview(m_returnToMainButton);
    ui::bindAction(m_returnToMainButton, self<VMBOMainDlg>(), &VMBOMainDlg::onReturnToMainClicked, "onReturnToMainClicked");
}

// ---- Layout ----

void VMBOMainDlg::resetButtonStatus()
{
    // Opening needs at least one participant row in the list. Adding stops once kMaxSessionCount
    // rooms exist, and getSessionCount leaves the "Unassigned" room out of that limit.
    m_startSessionButton->setEnabled(getAttendeeCountInSessions() > 0);
    m_addSessionButton->setEnabled(getSessionCount() < kMaxSessionCount);
}

// Used for status 1 and 4. It sets the visibility of every part that the other two layouts touch,
// so it gives the same result whichever status came before.
void VMBOMainDlg::layoutNotStarted()
{
    m_backgroundLine->setHidden(false);
    m_recreateSessionButton->setHidden(false);
    m_addSessionButton->setHidden(false);
    m_startSessionButton->setHidden(false);
    m_stopSessionButton->setHidden(true);
    m_broatcastButton->setHidden(true);
    m_warningView->setHidden(true);
    m_warningViewLeavingBO->setHidden(true);
    resetButtonStatus();
    // Puts the list back below the bar, since layoutOpen may have stretched it over the whole
    // window for a co-host and layoutClosing may have pushed it down.
    m_listView->setFrame(ui::Rect(0, kMainDlgButtonBar, kWidth, kHeight - kMainDlgButtonBar));
    fitMainDlgButton(*m_recreateSessionButton, 20);
    const double width = contentView()->frame().size.width;
    const double startWidth = bopanel::buttonWidth(*m_startSessionButton);
    // The two right-hand buttons are placed from the right edge inwards, so longer translations
    // grow to the left. With a content width of 400, a start button of 110 and an add button of
    // 90, start is at 400 - 110 - 8 = 282 and add at 282 - 90 - 6 = 186.
    const double startX = width - startWidth - 8;
    m_startSessionButton->setFrame(ui::Rect(startX, kMainDlgButtonY, startWidth, kMainDlgButtonHeight));
    const double addWidth = bopanel::buttonWidth(*m_addSessionButton);
    m_addSessionButton->setFrame(ui::Rect(startX - addWidth - 6, kMainDlgButtonY, addWidth, kMainDlgButtonHeight));
}

// A co-host gets no controls, only the list over the full height, and the early return skips the
// button frames. The host keeps the bar, with the broadcast button on the left and the close
// button on the right.
void VMBOMainDlg::layoutOpen()
{
    m_warningView->setHidden(true);
    m_warningViewLeavingBO->setHidden(true);
    m_recreateSessionButton->setHidden(true);
    m_addSessionButton->setHidden(true);
    m_startSessionButton->setHidden(true);
    if (m_isCohost) {
        m_backgroundLine->setHidden(true);
        m_stopSessionButton->setHidden(true);
        m_broatcastButton->setHidden(true);
        m_listView->setFrame(ui::Rect(0, 0, kWidth, kHeight));
        return;
    }
    m_backgroundLine->setHidden(false);
    m_stopSessionButton->setHidden(false);
    m_broatcastButton->setHidden(false);
    resetButtonStatus();
    const double width = contentView()->frame().size.width;
    const double stopWidth = bopanel::buttonWidth(*m_stopSessionButton);
    m_stopSessionButton->setFrame(ui::Rect(width - stopWidth - 20, kMainDlgButtonY, stopWidth, kMainDlgButtonHeight));
    fitMainDlgButton(*m_broatcastButton, 20);
    m_listView->setFrame(ui::Rect(0, kMainDlgButtonBar, kWidth, kHeight - kMainDlgButtonBar));
}

// No button of the bar stays usable while the rooms close, and a countdown strip takes the bar's
// place. Without a manager the user counts as outside a room and gets the plain strip.
void VMBOMainDlg::layoutClosing()
{
    for (const auto& button : { std::shared_ptr<VMButton>(m_recreateSessionButton), std::shared_ptr<VMButton>(m_broatcastButton),
                                m_addSessionButton, m_startSessionButton, m_stopSessionButton })
        button->setHidden(true);
    auto manager = managers::BOMgr();
    const bool inside = manager && manager->isBOSession();
    m_warningView->setHidden(inside);
    m_warningViewLeavingBO->setHidden(!inside);
    if (inside)
        m_returnToMainButton->setKeyEquivalent("\r");
    const double strip = inside ? m_warningViewLeavingBO->frame().size.height : m_warningView->frame().size.height;
    // The list gives up the height by which the strip reaches past its start, so its far edge
    // stays put. With a strip of 96 and a list at y 40, the height shrinks by 56 and y becomes 96.
    // A second pass subtracts 96 - 96 = 0, so repeated layouts are harmless. The height must be
    // changed first, because it is computed from the old origin.
    if (strip > kMainDlgButtonBar) {
        ui::Rect list = m_listView->frame();
        list.size.height -= strip - list.origin.y;
        list.origin.y = strip;
        m_listView->setFrame(list);
    }
}

// Arranges the window's own parts by status: 1 and 4 for not started, 2 for open, 3 for closing.
// Any other value leaves the window as it is. The rows inside the list are placed separately, by
// m_listView->reLayout.
void VMBOMainDlg::reLayout()
{
    switch (m_boStatus) {
    case 1:
    case 4:
        layoutNotStarted();
        break;
    case 2:
        layoutOpen();
        break;
    case 3:
        layoutClosing();
        break;
    default:
        break;
    }
}

// The entry point for a status change. It passes the status to the rows, then creates or removes
// the "Unassigned" room, and does the title and layout last so that they match the final list.
void VMBOMainDlg::setBoStatus(int32_t status)
{
    // Status 4 is stored as 1, so code that tests m_boStatus == 1, such as showWindow, covers both
    // cases after a change made here.
    m_boStatus = status == 4 ? 1 : status;
    // The "Unassigned" room and its rows keep their own status: it goes
    // below when the rooms close, and while they are open it stays as it is.
    for (const auto& item : m_listView->itemArray()) {
        if (auto* room = dynamic_cast<VMBOSessionListItem*>(item.get()); room && room->boStatus() != 5)
            room->setBoStatus(m_boStatus);
        else if (auto* row = dynamic_cast<VMBOAttendeeListItem*>(item.get()); row && row->boStatus() != 5)
            row->setBoStatus(m_boStatus);
    }
    // The "Unassigned" room is handled only after the loop, because inserting it changes the very
    // array the loop walks.
    auto manager = managers::BOMgr();
    if (m_boStatus != 2) {
        dropUnsignedSessionItem();
        if (manager)
            manager->setUnsignedAttendeeCount(0);
    } else {
        // Gathers everyone in the pool who has no row in the list. The count sent to the manager
        // is the size of the room this creates, or 0 when everyone is assigned and no such room
        // exists.
        addUnsignedAttendeeAfterBOStart();
        if (manager)
            manager->setUnsignedAttendeeCount(m_unsignedSessionItem ? static_cast<int32_t>(m_unsignedSessionItem->attendeeItemArray().size()) : 0);
        // A co-host's list does not keep the "Unassigned" room. It has just been built, so it is
        // dropped again and the count goes back to 0: with three people unassigned, the manager is
        // told 3 and then 0.
        if (m_isCohost) {
            dropUnsignedSessionItem();
            if (manager)
                manager->setUnsignedAttendeeCount(0);
        }
    }
    const bool running = m_boStatus == 2 || m_boStatus == 3;
    setTitle(base::stringWithFormat(VPBundleHelper::localizedString("Breakout Rooms - %@"),
                                    { VPBundleHelper::localizedString(running ? "In Progress" : "Not Started") }));
    reLayout();
}

// ---- Buttons ----

void VMBOMainDlg::onStartButtonClicked()
{
    // Sends each room's name and members to the manager, and only then starts the sessions. Until
    // this point, moves between rooms have been made in the dialog alone. m_boStatus is not
    // changed here; it changes when setBoStatus is called.
    auto manager = managers::BOMgr();
    if (!manager)
        return;
    for (const auto& room : sessionRows()) {
        // The "Unassigned" room is a display device without an identifier, so there is nothing to
        // update for it.
        if (room == m_unsignedSessionItem)
            continue;
        std::vector<std::string> guids;
        for (const auto& member : room->attendeeItemArray())
            guids.push_back(member->GUID());
        manager->updateSessionInfo(room->sessionBID(), room->sessionName(), guids);
    }
    manager->startSessions();
    // Keeps a second click from sending the start again. The next resetButtonStatus decides anew
    // whether the button is enabled.
    m_startSessionButton->setEnabled(false);
}

void VMBOMainDlg::onAddButtonClicked()
{
    auto manager = managers::BOMgr();
    if (!manager)
        return;
    // The name has to be fetched before createSession, because the manager numbers it from the
    // rooms that exist so far.
    const std::string name = manager->getSessionName();
    auto room = makeSessionItem(name, manager->createSession().value_or(std::string()));
    // Added without a layout, since the single reLayout at the end places the new row.
    m_listView->addItem(room, false);
    resetButtonStatus();
    m_listView->reLayout();
}

void VMBOMainDlg::onRecreateButtonClicked()
{
    const ui::Rect bounds = m_recreateSessionButton->bounds();
    // A zero-sized rectangle serves as a point: the middle of the button, 2 from its y origin, in
    // screen coordinates. A button 91 wide gives x = ceil(45.5) = 46 before the conversion.
    const ui::Rect anchor = m_recreateSessionButton->convertRectToScreen(ui::Rect(std::ceil(bounds.size.width / 2), 2, 0, 0));
    m_createSessionDlg->setAttachPoint(anchor.origin, frame());
    m_createSessionDlg->makeKeyAndOrderFront();
    // Clears the first responder, so no control in the popup starts out with the keyboard focus.
    m_createSessionDlg->makeFirstResponder(nullptr);
    m_recreateSessionButton->setSelected(true);
    m_createSessionDlg->setAttendeeCount(static_cast<int32_t>(m_attendeeItemArray.size()));
}

void VMBOMainDlg::onbroadcastButtonClicked()
{
    if (!m_broadcastDlg)
        return;
    const ui::Rect bounds = m_broatcastButton->bounds();
    const ui::Rect anchor = m_broatcastButton->convertRectToScreen(ui::Rect(std::ceil(bounds.size.width / 2), 2, 0, 0));
    m_broadcastDlg->setAttachPoint(anchor.origin, frame());
    m_broadcastDlg->showWindow(true);
}

void VMBOMainDlg::onStopButtonClicked()
{
    if (auto manager = managers::BOMgr())
        manager->stopSessions();
    // The dialog moves to closing at once, without waiting for a report from the manager. This
    // also happens when there is no manager.
    setBoStatus(3);
}

void VMBOMainDlg::onReturnToMainClicked()
{
    if (auto manager = managers::BOMgr())
        manager->leaveBO();
}

void VMBOMainDlg::onSendBroadcastMessage(const std::string& text)
{
    if (auto manager = managers::BOMgr())
        manager->broadcastMessage(text);
}

// ---- Countdown ----

void VMBOMainDlg::setCountdownTitle(int32_t seconds)
{
    // Both strips get the text whichever one is showing, so the right number is already there when
    // layoutClosing switches between them.
    const std::string title = bopanel::formatNumber(VPBundleHelper::localizedString("All Breakout Rooms will close in %d seconds."), seconds);
    m_warningView->setTitle(title);
    m_warningViewLeavingBO->setTitle(title);
    m_warningView->setNeedsDisplay(true);
    m_warningViewLeavingBO->setNeedsDisplay(true);
}

// Shows a number supplied by the caller and starts no timer, unlike updateRemainSecondsByselfTick.
// A repeated value returns early, which saves formatting the text and redrawing both strips.
void VMBOMainDlg::updateRemainSeconds(int32_t seconds)
{
    if (seconds == m_secondsRemain)
        return;
    m_secondsRemain = seconds;
    setCountdownTitle(seconds);
}

// One chain of ticks runs at a time: a new start cancels the pending tick
// before it schedules the next, so a second stop request does not run a
// second countdown beside the first and end the co-host's room early.
void VMBOMainDlg::updateRemainSecondsByselfTick(int32_t seconds)
{
    if (!m_isCohost)
        return;
    auto* loop = base::RunLoop::main();
    // Each call schedules just one delayed tick, and onTick calls back with one second less. A
    // start at 3 shows 3, then 2 after a second; the next tick arrives with 1 and leaves the room.
    // The countdown thus ends two seconds after the start.
    if (seconds > 1) {
        if (loop) {
            loop->cancelPerforms(bopanel::performTarget(this), kMainDlgTickKey, base::Value());
            loop->performAfterDelay(weak_from_this(), kMainDlgTickKey, base::Value(), 1.0, [this] { onTick(); });
        }
    } else {
        if (loop)
            loop->cancelPerforms(bopanel::performTarget(this), kMainDlgTickKey, base::Value());
        // -1 marks a countdown that has already ended, so a call with 1 or less while it is set
        // does not leave the room a second time.
        if (m_secondsRemain != -1) {
            if (auto manager = managers::BOMgr())
                manager->leaveBO();
            m_secondsRemain = -1;
            return;
        }
    }
    if (m_secondsRemain != seconds) {
        m_secondsRemain = seconds;
        setCountdownTitle(seconds);
    }
}

// Relies on m_secondsRemain having been stored after the tick was scheduled. The run loop calls
// this a second later, so the value read here is the one last shown.
void VMBOMainDlg::onTick() { updateRemainSecondsByselfTick(m_secondsRemain - 1); }

// ---- Showing ----

void VMBOMainDlg::hideSubDialogs(bool visibleOnly)
{
    // A generic lambda, because the popups have unrelated types. The create dialog is left out on
    // purpose: callers that want it gone hide it themselves, and a scroll leaves it open.
    const auto hide = [visibleOnly](auto& dialog) {
        if (dialog && (!visibleOnly || dialog->isVisible()))
            dialog->orderOut();
    };
    hide(m_moveToDlg);
    hide(m_exchangDlg);
    hide(m_assignDlg);
    hide(m_joinConfirmDlg);
    hide(m_leaveConfirmDlg);
    hide(m_deleteConfirmDlg);
    hide(m_renameConfirmDlg);
    hide(m_broadcastDlg);
}

void VMBOMainDlg::showWindow(bool show)
{
    if (!show) {
        makeKeyWindow();
        orderOut();
        if (m_createSessionDlg)
            m_createSessionDlg->showWindow(false);
        hideSubDialogs(false);
        return;
    }
    // The layout runs before the window appears, so it opens in the arrangement for the current
    // status.
    reLayout();
    // Before the start and without rooms there is nothing to list, so the create dialog is shown
    // in place of this window.
    if (getSessionCount() == 0 && m_boStatus == 1) {
        // A create dialog in its pop-up form is not reused as a standalone window. The new one
        // knows neither its parent nor the number of participants, so both are set again.
        if (m_createSessionDlg->isPopUpWindow()) {
            m_createSessionDlg = VMBOCreateSessionDlg::create();
            m_createSessionDlg->setParentAttached(self<VMBOMainDlg>());
            m_createSessionDlg->setAttendeeCount(static_cast<int32_t>(m_attendeeItemArray.size()));
        }
        m_createSessionDlg->showWindow(true);
    } else {
        bopanel::showPanel(*this, true);
    }
    // Once the rooms are being shown, the toolbar's hint about unassigned participants has served
    // its purpose. addNewUserByInfoArray raises that hint while this window is hidden.
    if (auto toolbar = managers::toolbarController())
        toolbar->hideBOUnassignUserTip();
}

// The popups are separate windows and would stay on screen after this one closes, so they are
// hidden before the close is allowed.
bool VMBOMainDlg::windowShouldClose(ui::Window&)
{
    if (m_createSessionDlg)
        m_createSessionDlg->showWindow(false);
    hideSubDialogs(false);
    return true;
}

// The popups are placed at a point on the screen and do not follow the rows, so a scroll hides
// those that are visible.
void VMBOMainDlg::onScrollWheel() { hideSubDialogs(true); }
