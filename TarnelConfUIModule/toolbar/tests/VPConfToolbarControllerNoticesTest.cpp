// The toolbar controller's chat and participants notices: where a chat
// message is announced, how long the buttons flash, the waiting-room flash
// and the raise-hand tip.
#include "ToolbarNoticesTestSupport.h"

#include "core/MeetingManagers.h"
#include "core/VMTimer.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPHCWindowController.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {

void ToolbarNoticesInWindow::setUpScene(sim::SimConfApp& app)
{
    bindMeeting(app);
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 15, 0 });
    ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 25, 25 } });
    VMSpeecher::clearSpokenStrings();
    meeting().setMyUserId(kMe);
    meeting().confStatus().setMyUserId(kMe);
    participant(kMe);
    auto noted = [this]<class T>(std::shared_ptr<T>& field, const char* name) {
        field.reset(new T());
        field->note = { &journal, name };
    };
    noted(ui->main, "main");
    noted(ui->main->plist, "plist");
    noted(ui->audio, "audio");
    noted(ui->record, "record");
    noted(ui->breakout, "breakout");
    noted(ui->chat, "chat");
    noted(ui->qa, "qa");
    noted(ui->captions, "captions");
    noted(ui->share, "share");
    noted(ui->share->select, "select");
    noted(m_fit, "fit");
    ui->share->fit = m_fit;
    m_standIn = installUIMgrOver(*ui);
    noted(m_controller, "toolbar");
    m_view = makeNoticeToolbarView(m_controller);
    m_controller->setView(m_view);
    noted(m_tips, "tips");
    m_controller->setTipsMgr(m_tips);
    noted(m_strip, "strip");
    m_controller->setButtonContainer(m_strip);
    ui->main->toolbar = m_controller;
    m_window = ui::Window::create(ui::Rect(100, 100, 800, 600), ui::WindowStyle::Titled);
    m_window->contentView()->addSubview(m_view);
    m_window->contentView()->addSubview(m_strip);
    m_view->setHidden(true);
    m_window->orderFront();
    ui->main->window = m_window;
}

void ToolbarNoticesInWindow::tearDownScene()
{
    m_controller->cleanUp();
    ui->alerts->cleanUp();
    m_window->close();
    UIMgrStandIn::uninstall();
    m_standIn.reset();
}

void ToolbarNoticesInWindow::beHost(bool host)
{
    meeting().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, host);
    meeting().user(kMe)->info().host = host;
}

std::vector<std::shared_ptr<VMTipWindow>> ToolbarNoticesInWindow::shownTips() const
{
    std::vector<std::shared_ptr<VMTipWindow>> shown;
    for (const auto& child : m_window->childWindows())
        if (auto tip = std::dynamic_pointer_cast<VMTipWindow>(child); tip && tip->isVisible())
            shown.push_back(tip);
    return shown;
}

std::shared_ptr<VMTipWindow> ToolbarNoticesInWindow::shownTip(const std::string& key) const
{
    const std::string text = VPBundleHelper::localizedString(key);
    for (const auto& tip : shownTips()) {
        auto view = std::dynamic_pointer_cast<VPConfTipView>(tip->view());
        if (view && view->textField()->stringValue() == text)
            return tip;
    }
    return nullptr;
}

ActionJournal ToolbarNoticesInWindow::journalOf(std::initializer_list<std::string> names) const
{
    ActionJournal kept;
    for (const auto& line : journal)
        for (const auto& name : names)
            if (line.rfind(name + ".", 0) == 0)
                kept.push_back(line);
    return kept;
}

namespace {

const std::vector<int32_t> kTicks0To3 { 0, 1, 2, 3 };

std::vector<int32_t> ticksUpTo(int32_t last)
{
    std::vector<int32_t> ticks;
    for (int32_t tick = 0; tick <= last; ++tick)
        ticks.push_back(tick);
    return ticks;
}

bool isFlashLook(const ui::ViewRef& button)
{
    auto vm = std::dynamic_pointer_cast<VMButton>(button);
    return vm && vm->backgroundColor() != nullptr;
}

} // namespace

using ToolbarChatNoticeTest = ToolbarNoticesTest;

TEST_F(ToolbarChatNoticeTest, TheFlashLastsByReceiverAndUnreadCountOnHalfSecondTicks)
{
    struct Case {
        const char* what;
        uint32_t to;
        int32_t unread;
        std::vector<int32_t> ticks;
    };
    const Case cases[] = {
        { "to everyone, one unread: 2 s", 0, 1, kTicks0To3 },
        { "to everyone, three unread: 1 s", 0, 3, { 0, 1 } },
        { "private, one unread: 4 s", 7, 1, ticksUpTo(7) },
        { "private, three unread: 3 s", 7, 3, ticksUpTo(5) },
    };
    sendShareWithoutMeetingWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->chat->unreadCount = c.unread;
        m_fit->chatTicks.clear();
        m_controller->showChatTip("", "From Ann to Everyone", "Hi", 2, c.to);
        EXPECT_EQ(m_fit->chatTicks, std::vector<int32_t> { 0 }) << "the first tick at once";
        advance(0.5 * double(c.ticks.size() - 1));
        EXPECT_TRUE(m_controller->isChatFlashing());
        advance(0.5);
        EXPECT_FALSE(m_controller->isChatFlashing());
        advance(3.0);
        EXPECT_EQ(m_fit->chatTicks, c.ticks);
    }
}

TEST_F(ToolbarChatNoticeTest, ASecondMessageWhileFlashingStartsNothingAndTheFirstDecidesTheLength)
{
    sendShareWithoutMeetingWindows();
    m_controller->showChatTip("", "From Ann to Me (Privately)", "psst", 2, kMe);
    advance(0.5);
    m_controller->showChatTip("", "From Bob to Everyone", "Hi", 3, 0);
    advance(5.0);
    EXPECT_EQ(m_fit->chatTicks, ticksUpTo(7));
    EXPECT_EQ(journalOf({ "share" }),
              (ActionJournal { "share.updateBadge", "share.showFitBarForNotify", "share.updateBadge", "share.showFitBarForNotify" }));
}

TEST_F(ToolbarChatNoticeTest, AMessageIsAnnouncedWhereTheUserLooks)
{
    struct Case {
        const char* what;
        bool projector;
        bool sharingWithoutWindows;
        ActionJournal shareCalls;
        bool onToolbar;
        bool flashes;
    };
    const Case cases[] = {
        { "projector while sharing without the meeting's windows: badges only", true, true, { "share.updateBadge" }, false, false },
        { "sharing without the meeting's windows: the floating toolbar", false, true,
          { "share.updateBadge", "share.showFitBarForNotify" }, false, true },
        { "in the meeting window: tip, speech, flash", false, false, { "share.updateBadge" }, true, true },
        { "projector alone changes nothing", true, false, { "share.updateBadge" }, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        m_fit->chatTicks.clear();
        VMSpeecher::clearSpokenStrings();
        ui->video->projector = c.projector;
        confApp().share().setShareStatus(c.sharingWithoutWindows ? 2 : 0);
        m_controller->showChatTip("", "From Ann to Everyone", "Hi", 2, 0);
        EXPECT_EQ(journalOf({ "share" }), c.shareCalls);
        EXPECT_EQ(toolbarShows(), c.onToolbar);
        const auto tips = shownTips();
        ASSERT_EQ(tips.size(), c.onToolbar ? 1u : 0u);
        if (c.onToolbar) {
            EXPECT_EQ(tips.front()->point().x, 430) << "at the Chat button";
        }
        EXPECT_EQ(VMSpeecher::spokenStrings(), c.onToolbar ? std::vector<std::string> { "From Ann to Everyone: Hi" } : std::vector<std::string> {});
        EXPECT_EQ(m_controller->isChatFlashing(), c.flashes);
        EXPECT_EQ(m_fit->chatTicks.size(), c.sharingWithoutWindows && c.flashes ? 1u : 0u);
        m_controller->stopChatFlash();
        m_controller->hideChatTip();
        m_view->setHidden(true);
    }
}

TEST_F(ToolbarChatNoticeTest, TheChatButtonFlashesOnOddTicksUntilTheChatOpens)
{
    auto chat = m_view->viewWithTag(toolbar_tag::kChat);
    m_controller->showChatTip("", "From Ann to Everyone", "Hi", 2, 0);
    EXPECT_FALSE(isFlashLook(chat));
    advance(0.5);
    EXPECT_TRUE(isFlashLook(chat));
    advance(0.5);
    EXPECT_FALSE(isFlashLook(chat));
    advance(0.5);
    m_controller->stopChatFlash();
    EXPECT_FALSE(isFlashLook(chat));
    EXPECT_FALSE(m_controller->isChatFlashing());
    EXPECT_EQ(m_fit->chatTicks, std::vector<int32_t> { 0 }) << "the floating toolbar is told to stop too";
}

using ToolbarWaitingRoomNoticeTest = ToolbarNoticesTest;

TEST_F(ToolbarWaitingRoomNoticeTest, SomeoneWaitingFlashesParticipantsForTheHostOnly)
{
    struct Case {
        const char* what;
        bool host;
        bool sharingWithoutWindows;
        bool toolbar;
        std::vector<int32_t> floatingTicks;
        ActionJournal shareCalls;
    };
    const Case cases[] = {
        { "host in the meeting window", true, false, true, {}, {} },
        { "host sharing without the meeting's windows", true, true, false, { 1, 2, 3 }, { "share.showFitBarForNotify" } },
        { "attendee", false, false, false, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        m_fit->participantTicks.clear();
        beHost(c.host);
        confApp().share().setShareStatus(c.sharingWithoutWindows ? 2 : 0);
        m_controller->waitListMsgReceived();
        EXPECT_EQ(toolbarShows(), c.toolbar);
        EXPECT_EQ(m_controller->isParticipantFlashing(), c.host);
        advance(1.0);
        EXPECT_FALSE(m_controller->isParticipantFlashing()) << "three ticks over one second";
        EXPECT_EQ(m_fit->participantTicks, c.floatingTicks);
        EXPECT_EQ(journalOf({ "share" }), c.shareCalls);
        m_view->setHidden(true);
    }
}

TEST_F(ToolbarWaitingRoomNoticeTest, TheParticipantsButtonFlashesTicksOneToThree)
{
    beHost();
    auto participants = m_view->viewWithTag(toolbar_tag::kParticipants);
    m_controller->waitListMsgReceived();
    EXPECT_TRUE(isFlashLook(participants)) << "tick 1";
    advance(0.5);
    EXPECT_FALSE(isFlashLook(participants)) << "tick 2";
    advance(0.5);
    EXPECT_TRUE(isFlashLook(participants)) << "tick 3, the last";
    m_controller->stopParticipantFlash();
    EXPECT_FALSE(isFlashLook(participants));
    EXPECT_EQ(m_fit->participantTicks, std::vector<int32_t> { 0 });
}

// A host of a ready meeting, told of raised hands.
class ToolbarHandNoticeTest : public ToolbarHostTipsTest {
protected:
    void hideToolbar() { controller().view()->setHidden(true); }
    // The participants list open in its own floating window (not its default
    // place, which shows no list yet: a test that calls this says so in its
    // name).
    void openParticipantsFloating()
    {
        confApp().options().popupParticipantWindow = true;
        managers::mainUIMgr()->openParticipantPanel();
        ASSERT_TRUE(managers::plistMgr()->isPlistViewShowing());
    }
};

TEST_F(ToolbarHandNoticeTest, AHostSeesTheRaisedHandAtTheParticipantsButton)
{
    struct Case {
        const char* what;
        bool host;
        bool coHost;
        bool tip;
    };
    const Case cases[] = {
        { "host", true, false, true },
        { "co-host", false, true, true },
        { "attendee", false, false, false },
    };
    participant(2, { withHandRaised }).info().screenName = "Ann";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        beHost(c.host);
        confApp().user(kMe)->info().coHost = c.coHost;
        controller().userHandStatusChangedWithId(2);
        auto tip = shownTip("Ann has raised a hand");
        ASSERT_EQ(tip != nullptr, c.tip);
        EXPECT_EQ(toolbarShows(), c.tip);
        if (tip) {
            EXPECT_EQ(tip->point().x, middleX(toolbar->participantButtonFrame())) << "at the Participants button";
        }
        tips().hideRaiseHandTip();
        hideToolbar();
    }
}

TEST_F(ToolbarHandNoticeTest, WithTheParticipantsListOpenFloatingARaisedHandShowsNoTip)
{
    participant(2, { withHandRaised }).info().screenName = "Ann";
    openParticipantsFloating();
    hideToolbar();
    controller().userHandStatusChangedWithId(2);
    EXPECT_EQ(shownTip("Ann has raised a hand"), nullptr) << "the list shows the hand";
    EXPECT_FALSE(toolbarShows());
}

TEST_F(ToolbarHandNoticeTest, OwnHandOrAnUnknownUserShowsNothing)
{
    confApp().user(kMe)->info().handRaised = true;
    controller().userHandStatusChangedWithId(kMe);
    controller().userHandStatusChangedWithId(99);
    EXPECT_TRUE(shownTips().empty());
}

TEST_F(ToolbarHandNoticeTest, TwoLeavesWithinHalfASecondRefreshTheTipOnceFromTheFirst)
{
    participant(2, { withHandRaised }).info().screenName = "Ann";
    participant(3);
    controller().userHandStatusChangedWithId(2);
    ASSERT_NE(shownTip("Ann has raised a hand"), nullptr);
    VMTimer* timer = VMTimer::shareTimer_0_1();
    confApp().removeUser(3);
    controller().userLeftById(3);
    EXPECT_TRUE(timer->isExistObserver(&controller(), VPConfToolbarController::kHandTipTimerTag));
    advance(0.3);
    EXPECT_FALSE(shownTips().empty()) << "not refreshed yet";
    confApp().removeUser(2);
    controller().userLeftById(2);
    advance(0.2);
    EXPECT_TRUE(shownTips().empty()) << "refreshed half a second after the first leave: no hand is up";
    EXPECT_FALSE(timer->isExistObserver(&controller(), VPConfToolbarController::kHandTipTimerTag));
}

TEST_F(ToolbarHandNoticeTest, AfterALeaveTheTipComesBackOnlyWhenItWasShowing)
{
    participant(2, { withHandRaised }).info().screenName = "Ann";
    participant(3, { withHandRaised }).info().screenName = "Bob";
    controller().userLeftById(4);
    advance(0.5);
    EXPECT_TRUE(shownTips().empty()) << "no tip was showing";
    controller().userHandStatusChangedWithId(2);
    confApp().removeUser(3);
    hideToolbar();
    controller().userLeftById(3);
    advance(0.5);
    EXPECT_NE(shownTip("Ann has raised a hand"), nullptr) << "its text recounted";
    EXPECT_TRUE(toolbarShows());
}

TEST_F(ToolbarHandNoticeTest, AWebinarAttendeesRaisedHandShowsTheToolbarEvenWhenTheTipGoes)
{
    struct Case {
        const char* what;
        const char* name;
        bool handUp;
        bool tip;
        bool toolbar;
    };
    const Case cases[] = {
        { "named attendee, hand up", "Ada", true, true, true },
        { "named attendee, hand down: hidden, toolbar still shown", "Ada", false, false, true },
        { "attendee without a name: nothing", "", true, false, false },
    };
    uint32_t id = 20;
    hideToolbar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().qaComponent().addAttendee(id, QorString("jid" + std::to_string(id)), QorString(c.name)).setHandRaised(c.handUp);
        confApp().raiseHandInWebinar().setAttendeeHandRaised(id, c.handUp);
        controller().webinarAttendeeHandStatusChangedWithId(id);
        EXPECT_EQ(!shownTips().empty(), c.tip);
        EXPECT_EQ(toolbarShows(), c.toolbar);
        tips().hideRaiseHandTip();
        hideToolbar();
        confApp().raiseHandInWebinar().setAttendeeHandRaised(id, false);
        confApp().qaComponent().removeAttendee(id++);
    }
    controller().webinarAttendeeHandStatusChangedWithId(99);
    EXPECT_FALSE(toolbarShows()) << "nothing for an unknown attendee";
}

} // namespace confui::test
