#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMButton.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "dialogs/VPAlertManager.h"
#include "participants/VMHCTableItemView.h"
#include "participants/VMHCTableView.h"
#include "participants/VPHCWindowController.h"
#include "participants/tests/PlistTestSupport.h"
#include "sim/SimConfApp.h"
#include "sim/SimRecord.h"
#include "ui/Menu.h"
#include "ui/Window.h"

namespace confui::test {

// What the row asked of its neighbours, in order ("onChatById:7").
using RowNote = std::vector<std::string>;

inline std::string rowCall(const std::string& operation, uint32_t id) { return operation + ":" + std::to_string(id); }
inline std::string rowCall(const std::string& operation, const std::string& jid) { return operation + ":" + jid; }

// The real participants panel (window, lists, table, rows), noting the host
// operations the rows ask of it, which the host controls fill in.
struct RowPanel final : VPHCWindowController {
    static std::shared_ptr<RowPanel> make(RowNote& note)
    {
        std::shared_ptr<RowPanel> panel(new RowPanel(note));
        panel->init();
        return panel;
    }
    void onChatById(uint32_t id) override { note.push_back(rowCall("onChatById", id)); }
    void onChatByJid(const std::string& jid) override { note.push_back(rowCall("onChatByJid", jid)); }
    void onAllowTempTalkByJid(const std::string& jid) override { note.push_back(rowCall("onAllowTempTalkByJid", jid)); }
    void onMakePanelistWithJID(const std::string& jid) override { note.push_back(rowCall("onMakePanelistWithJID", jid)); }
    void onMakeAttendeeById(uint32_t id) override { note.push_back(rowCall("onMakeAttendeeById", id)); }
    void onAllowRecordById(uint32_t id) override { note.push_back(rowCall("onAllowRecordById", id)); }
    void onForbinRecordById(uint32_t id) override { note.push_back(rowCall("onForbinRecordById", id)); }
    void onLowerHandForUser(uint32_t id) override { note.push_back(rowCall("onLowerHandForUser", id)); }

private:
    explicit RowPanel(RowNote& rowNote) : note(rowNote) { }
    RowNote& note;
};

// The alerts that ask before a host action goes through.
struct RowAlerts final : VPAlertManager {
    explicit RowAlerts(RowNote& rowNote) : note(rowNote) { }
    void showMakeHostAlertWithNewHostId(uint32_t id, const ScreenRef&) override { note.push_back(rowCall("showMakeHostAlert", id)); }
    void showMakeCoHostAlertWithNewCoHostId(uint32_t id, const ScreenRef&) override { note.push_back(rowCall("showMakeCoHostAlert", id)); }
    void showExpelAlertWithUserId(uint32_t id, const ScreenRef&) override { note.push_back(rowCall("showExpelAlertWithUserId", id)); }
    void showExpelAlertWithJID(const std::string& jid, const ScreenRef&) override { note.push_back(rowCall("showExpelAlertWithJID", jid)); }
    void showRenameAlertWithUserId(uint32_t id, const ScreenRef&) override { note.push_back(rowCall("showRenameAlert", id)); }
    RowNote& note;
};

// The breakout manager, declared until its issue builds it.
struct RowBreakout final : VMBreakoutSessionMgr {
    bool session { false };
    bool moderator { false };
    std::set<uint32_t> shownAsHost;
    bool isBOSession() const override { return session; }
    bool isBOModerator() const override { return moderator; }
    bool IsDisplayAsHost(uint32_t id) const override { return shownAsHost.contains(id); }
};

// A small simulated meeting, brought up as the host brings it up, whose
// participants panel shows its rows in its floating window. The panel, the
// alerts and the breakout manager note or answer what the rows ask of them;
// everything else, the caption and record managers included, is the real
// thing.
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
        panel = RowPanel::make(note);
        auto mainFactory = MainUIFactoryStandIn::create();
        mainFactory->swap(&VMMainUIFactory::createPlistMgr, std::shared_ptr<VPHCWindowController>(panel));
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(MainUIMgrStandIn::create(mainFactory)));
        factory->swap(&VPConfUIMgrFactory::createAlertManager, std::shared_ptr<VPAlertManager>(std::make_shared<RowAlerts>(note)));
        ui = UIMgrStandIn::takeOver(factory);
        ui->swap(&VPConfUIMgr::BOMgr, std::shared_ptr<VMBreakoutSessionMgr>(breakout));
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

    RowNote note;
    std::shared_ptr<RowPanel> panel;
    std::shared_ptr<RowBreakout> breakout = std::make_shared<RowBreakout>();
    std::shared_ptr<UIMgrStandIn> ui;
};

} // namespace confui::test
