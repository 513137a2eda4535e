#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "confui/test/BreakoutRooms.h"
#include "business/IQorRecordAPI.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "business/IQorConfMgrAPI.h"
#include "confui/test/AlertsOnScreen.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMRenameWindowController.h"
#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VPHCWindowController.h"
#include "participants/tests/PlistTestSupport.h"
#include "sim/SimConfApp.h"
#include "sim/SimRecord.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace confui::test {

// The chat manager, declared until its issue builds it: notes the chats the
// meeting window asks it to show, docked or in the chat window.
struct RowChat final : VPConfChatMgr {
    std::vector<int32_t> opened;
    void selectChatUser(int32_t chatId) override { opened.push_back(chatId); }
    void showChatWindow(int32_t chatId) override { opened.push_back(chatId); }
};

// A small simulated meeting, brought up as the host brings it up, whose
// participants panel shows its rows in its floating window. The chat manager
// (declared, not built) is the test's own, handed out by the UI manager in
// place of none: it notes the chats the meeting window opens. Everything
// else, the meeting window, the panel, the alert manager, the caption,
// record and breakout managers, is the real thing, observed through the
// business calls it makes and the alerts it shows; the breakout manager
// answers from the simulated conference's rooms.
class RowMeetingTest : public MeetingTest, public QueryHelpers {
public:
    static constexpr uint32_t kMe = 16;
    static constexpr uint32_t kConfReady = 8;

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        person(kMe, "Me", { plistUnmuted });
        ui = UIMgrStandIn::takeOver();
        ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(chat));
        panel = managers::plistMgr();
        ASSERT_TRUE(panel) << "the meeting window makes its participants panel";
    }
    void TearDown() override
    {
        ui::Menu::setPopUpScript(nullptr);
        ui = nullptr;
        panel = nullptr;
        MeetingTest::TearDown();
    }

    sim::SimUser& person(uint32_t id, const std::string& name, std::initializer_list<void (*)(sim::SimUser::Info&)> traits = {})
    {
        sim::SimUser& user = participant(id, traits);
        user.info().screenName = QorString(name.c_str());
        return user;
    }
    sim::SimUser& me() { return *confApp().user(kMe); }
    // The meeting's cloud recording: 1 runs, 0 does not.
    void setCloudRecordStatus(int32_t status) { confApp().record().answers().set(&IQorRecordAPI::GetCloudRecordStatus, status); }
    // The meeting is ready and the panel open in its own floating window (not
    // its default place: a test that calls this says "WhenFloating").
    void openMeeting()
    {
        ASSERT_TRUE(layer().raiseConfStatus(kConfReady, 0));
        advance(1.0);
        confApp().options().popupParticipantWindow = true;
        if (auto main = managers::mainUIMgr())
            main->openParticipantPanel();
        ASSERT_TRUE(panel->window() && panel->window()->isVisible());
        reload();
    }
    // The lists read again and every row refreshed.
    void reload()
    {
        panel->updateAllUsersData(true);
        panel->reloadData();
    }
    std::shared_ptr<VMHCTableView> table() const { return panel->tableView(); }
    // The user commands sent to the conference (command, user), oldest first.
    std::vector<std::pair<int32_t, uint32_t>> userCommands()
    {
        std::vector<std::pair<int32_t, uint32_t>> sent;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleUserCmd))
            sent.emplace_back(call.arg<0>(), call.arg<1>());
        return sent;
    }
    // The alerts on screen that ask about a participant, as "<type>:<user>"
    // or "<type>:<messaging id>".
    static std::vector<std::string> userAlerts()
    {
        std::vector<std::string> shown;
        for (const auto& alert : alertsOnScreen())
            shown.push_back(std::to_string(alert.type) + ":" + (alert.jid.empty() ? std::to_string(alert.userId) : alert.jid));
        return shown;
    }
    // The rename window shows for that participant.
    static bool renameShowsFor(uint32_t id)
    {
        auto alerts = managers::alertManager();
        auto rename = alerts ? alerts->renameAlert() : nullptr;
        return rename && rename->window() && rename->window()->isVisible() && rename->userId() == static_cast<int32_t>(id);
    }
    long indexOf(uint32_t id) const { return panel->getUserRowById(id, panel->displayUserArray()); }
    std::shared_ptr<VMHCTableItemView> row(uint32_t id)
    {
        const long index = indexOf(id);
        EXPECT_GE(index, 0) << "no row for " << id;
        return index < 0 ? nullptr : std::dynamic_pointer_cast<VMHCTableItemView>(table()->rowViewAtRow(index, false));
    }
    // The pointer comes to rest on the user's row: the table selects it.
    std::shared_ptr<VMHCTableItemView> hover(uint32_t id)
    {
        table()->selectRowIndexes(ui::IndexSet { indexOf(id) }, false);
        return row(id);
    }
    template <class View>
    static std::shared_ptr<View> view(const std::shared_ptr<VMHCTableItemView>& item, long tag)
    {
        return item ? std::dynamic_pointer_cast<View>(item->viewWithTag(tag)) : nullptr;
    }
    // The titles of the buttons that show, left to right.
    static std::vector<std::string> shownButtons(const std::shared_ptr<VMHCTableItemView>& item)
    {
        std::vector<std::shared_ptr<VMButton>> shown;
        for (long tag = VMHCTableItemView::kMuteButtonTag; tag <= VMHCTableItemView::kAllowTalkButtonTag; ++tag) {
            auto button = view<VMButton>(item, tag);
            if (button && !button->isHidden())
                shown.push_back(button);
        }
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->frame().origin.x < b->frame().origin.x; });
        std::vector<std::string> titles;
        for (const auto& button : shown)
            titles.push_back(button->title());
        return titles;
    }
    // The titles of a menu's items, separators as "-".
    static std::vector<std::string> titles(const ui::MenuRef& menu)
    {
        std::vector<std::string> result;
        for (const auto& item : menu ? menu->items() : std::vector<ui::MenuItemRef> {})
            result.push_back(item->isSeparatorItem() ? "-" : item->title());
        return result;
    }
    static bool hasItem(const ui::MenuRef& menu, const std::string& title)
    {
        auto all = titles(menu);
        return std::find(all.begin(), all.end(), title) != all.end();
    }

    // The chats the meeting window opened, by chat id.
    const std::vector<int32_t>& chatsOpened() const { return chat->opened; }
    void forgetChatsOpened() { chat->opened.clear(); }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    std::shared_ptr<VPHCWindowController> panel;
    std::shared_ptr<RowChat> chat = std::make_shared<RowChat>();
    std::shared_ptr<UIMgrStandIn> ui;
};

} // namespace confui::test
