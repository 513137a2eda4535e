#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/NotificationRecorder.h"
#include "business/IVelaMessenger.h"
#include "VCommonUI/VMChatPaneControls.h"
#include "VCommonUI/VMIMImageButton.h"
#include "VCommonUI/VMPTRoundImageView.h"
#include "core/PTManagers.h"
#include "core/VPAvatarLoader.h"
#include "chatlists/VMChatGroupContentViewController.h"
#include "chatview/pane/VMChatPushOnPushOffButton.h"
#include "chatview/tests/ChatPaneMembersTestSupport.h"
#include "messaging/VMChatGroupListInfo.h"
#include "messaging/VPFriend.h"
#include "settings/VMNotificationSettingHelper.h"
#include "ui/Image.h"
#include "ui/OpenPanel.h"
#include "ui/SearchField.h"
#include "ui/SplitView.h"
#include "ui/TabView.h"
#include "ui/TableColumn.h"

namespace ptui::test {
namespace {

using JIDList = IVelaMessenger::JIDList;

std::shared_ptr<VPFriend> person(const char* jid, const char* name)
{
    auto user = VPFriend::init();
    user->setJID(std::string(jid));
    user->setFriendId(std::string(jid));
    user->setFriendName(std::string(name));
    return user;
}

TEST_F(ChatPaneMembersTest, MembersListByNameAndALateMemberFadesInAtItsPlace)
{
    setMembers({ { "bob@x", "bob" }, { "alice@x", "Alice" }, { "carol@x", "carol" } });
    openPane();
    EXPECT_EQ(listedNames(), (std::vector<std::string> { "Alice", "bob", "carol" }));
    EXPECT_EQ(table->numberOfRows(), 3);

    pane->addGroupUser(person("bea@x", "Bea"));
    EXPECT_EQ(listedNames(), (std::vector<std::string> { "Alice", "Bea", "bob", "carol" }));
    EXPECT_EQ(table->inserted, (std::vector<RecordingMemberTable::Change> { { 1, ui::TableViewAnimation::Fade } }));
    EXPECT_EQ(pane->membersButton()->title(), "4 Members");

    // Bob again, renamed: he sorts after his entry, which only changes.
    auto row = std::dynamic_pointer_cast<CountingMemberRow>(table->viewAtColumn(0, 2, true));
    ASSERT_TRUE(row);
    const int updates = row->updates;
    auto renamed = person("bob@x", "bobby");
    pane->addGroupUser(renamed);
    EXPECT_EQ(table->inserted.size(), 1u) << "no second row";
    EXPECT_EQ(pane->allMembers()[2]->friendInfo(), renamed);
    EXPECT_EQ(row->updates, updates + 1) << "the row shows the new data";
}

TEST_F(ChatPaneMembersTest, TheMembersColumnSpansTheTable)
{
    setMembers({ { "alice@x", "Alice" } });
    openPane();
    ASSERT_EQ(table->tableColumns().size(), 1u);
    EXPECT_DOUBLE_EQ(table->tableColumns().front()->width(), table->bounds().size.width);
}

// Announced again under a name that now sorts first, a member is still one row.
TEST_F(ChatPaneMembersTest, AMemberRenamedToSortFirstOnlyUpdatesHisEntry)
{
    setMembers({ { "alice@x", "Alice" }, { "bob@x", "bob" }, { "carol@x", "carol" } });
    openPane();
    auto renamed = person("carol@x", "Aaron");
    pane->addGroupUser(renamed);
    EXPECT_TRUE(table->inserted.empty()) << "no second row";
    ASSERT_EQ(pane->allMembers().size(), 3u);
    EXPECT_EQ(pane->allMembers()[2]->friendInfo(), renamed) << "his entry carries the new name";
    EXPECT_EQ(table->numberOfRows(), 3);
    EXPECT_EQ(pane->membersButton()->title(), "3 Members");
}

TEST_F(ChatPaneMembersTest, TheCountTitlesTheMembersButtonAndGatesSearchMoreAndVideo)
{
    struct Case {
        size_t members;
        const char* title;
        bool searchField;
        bool buttons;
    };
    for (const Case& c : { Case { 0, "0 Member", false, false }, Case { 1, "1 Member", false, true },
                           Case { 2, "2 Members", false, true }, Case { 12, "12 Members", false, true },
                           Case { 13, "13 Members", true, true } }) {
        setMemberCount(c.members);
        if (pane)
            pane->updateGroupUserList();
        else
            openPane();
        SCOPED_TRACE(c.members);
        EXPECT_EQ(pane->membersButton()->title(), c.title);
        EXPECT_EQ(!pane->memberSearchField()->isHidden(), c.searchField);
        for (const auto& button : { std::shared_ptr<ui::Control>(pane->moreButton()),
                                    std::shared_ptr<ui::Control>(pane->startVideoButton()) }) {
            EXPECT_EQ(button->isEnabled(), c.buttons);
            EXPECT_EQ(button->alphaValue(), c.buttons ? 1.0 : 0.25);
        }
    }
}

// Up to 80 members, while the company directory is a large group, every
// member's presence is subscribed for a while; from 81 on only contacts'.
TEST_F(ChatPaneMembersTest, PresenceIsAskedForAllMembersUpToEightyElseForContactsOnly)
{
    panel->largeGroup = true;
    messenger().setMyBuddies({ QorString("m1@x"), QorString("m80@x") });
    setMemberCount(80);
    openPane();
    ASSERT_EQ(calls().count(&IVelaMessenger::SubBuddyTempPresence), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IVelaMessenger::SubBuddyTempPresence).arguments).size(), 80u);

    setMemberCount(81);
    pane->updateGroupUserList();
    EXPECT_EQ(calls().count(&IVelaMessenger::SubBuddyTempPresence), 1u);
    const auto& [jids, subscribe] = calls().last(&IVelaMessenger::GetBuddiesPresence).arguments;
    std::vector<std::string> asked;
    for (const auto& jid : jids)
        asked.push_back(jid.c_str());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string> { "m1@x", "m80@x" }));
    EXPECT_FALSE(subscribe);
}

TEST_F(ChatPaneMembersTest, TheMemberSearchHighlightsMovesAndOpensTheChatOfAHit)
{
    std::vector<std::pair<std::string, std::string>> members { { "ann@x", "Ann" }, { "andy@x", "Andy" } };
    for (int i = 0; i < 11; ++i)
        members.emplace_back("z" + std::to_string(i) + "@x", "Zed " + std::to_string(i));
    setMembers(members);
    openPane();
    ASSERT_FALSE(pane->memberSearchField()->isHidden());
    base::test::NotificationRecorder opened({ "FriendDoubleClick" });
    ui::SearchField& field = *pane->memberSearchField();
    const auto entered = [&](long row) {
        auto view = std::dynamic_pointer_cast<VMChatGroupListItemView>(table->viewAtColumn(0, row, false));
        return view && view->entered();
    };

    field.insertText("an");
    ASSERT_EQ(pane->searchNumbers().size(), 2u);
    EXPECT_TRUE(entered(0)) << "the first hit is highlighted";
    EXPECT_TRUE(field.doCommandBySelector("moveDown:"));
    EXPECT_TRUE(field.doCommandBySelector("moveDown:"));
    EXPECT_TRUE(entered(1)) << "Down stops at the last hit";
    EXPECT_FALSE(entered(0));
    EXPECT_TRUE(field.doCommandBySelector("insertNewline:"));
    ASSERT_EQ(opened.count(), 1u);
    EXPECT_EQ(opened.notifications()[0].userInfo()->find("JID")->stringValue(), "ann@x") << "Andy, Ann: the second is Ann";
    EXPECT_FALSE(pane->isSearchMember());
    EXPECT_EQ(field.stringValue(), "");
    EXPECT_EQ(table->numberOfRows(), 13);
}

// The first press makes the chat's contents pane, in the contents page; the
// button shows and hides it; later presses reuse it.
TEST_F(ChatPaneMembersTest, TheContentsButtonMakesTheChatsContentsPaneOnceAndShowsAndHidesIt)
{
    setMemberCount(2);
    openPane();
    EXPECT_EQ(pane->contentViewController(), nullptr) << "made on first use";
    pane->contentsButton()->setOn(true);
    pane->contentsButtonClicked();
    const auto contents = pane->contentViewController();
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->sessionID(), kGroup);
    EXPECT_FALSE(contents->isOneToOneChat());
    EXPECT_TRUE(contents->isVisable());
    EXPECT_FALSE(contents->isCleanData()) << "shown, it asked for its first page";
    EXPECT_EQ(contents->view()->superview().get(), pane->tabView()->tabViewItemAtIndex(1)->view().get());

    pane->contentsButton()->setOn(false);
    pane->contentsButtonClicked();
    EXPECT_FALSE(contents->isVisable());
    pane->contentsButton()->setOn(true);
    pane->contentsButtonClicked();
    EXPECT_EQ(pane->contentViewController(), contents);
    EXPECT_TRUE(contents->isVisable());
}

TEST_F(ChatPaneMembersTest, ContentsReplaceTheMemberPageAndTheActiveButtonCollapsesThePane)
{
    setMemberCount(2);
    openPane();
    ui::SplitView& split = *pane->mainSplitView();
    const double width = split.bounds().size.width;
    ASSERT_DOUBLE_EQ(split.positionOfDividerAtIndex(0), width - 160) << "a group opens with its members";

    pane->contentsButton()->setOn(true);
    pane->contentsButtonClicked();
    EXPECT_DOUBLE_EQ(split.positionOfDividerAtIndex(0), width - 284);
    EXPECT_FALSE(pane->membersButton()->isOn());
    EXPECT_EQ(pane->tabView()->indexOfTabViewItem(pane->tabView()->selectedTabViewItem().get()), 1);

    pane->contentsButton()->setOn(false);
    pane->contentsButtonClicked();
    EXPECT_DOUBLE_EQ(split.positionOfDividerAtIndex(0), width);
    EXPECT_TRUE(pane->isHideList());

    pane->membersButton()->setOn(true);
    pane->membersButtonClicked();
    EXPECT_DOUBLE_EQ(split.positionOfDividerAtIndex(0), width - 160);
    EXPECT_EQ(pane->tabView()->indexOfTabViewItem(pane->tabView()->selectedTabViewItem().get()), 0);
}

TEST_F(ChatPaneMembersTest, TheMutedMarkFollowsTheGroupsNotificationSetting)
{
    setMemberCount(2);
    openPane();
    EXPECT_TRUE(pane->disturbView()->isHidden()) << "nothing stored: groups notify as usual";
    // The group's own raw type (0 none), then the user's general one.
    auto settings = ptmanagers::chatMgr()->notifySettingHelper();
    ASSERT_TRUE(settings);
    struct Case {
        int64_t group;
        int64_t general;
        bool muted;
    };
    for (const Case& c : { Case { 3, 0, true }, Case { 0, 2, true }, Case { 0, 1, false }, Case { 1, 2, false } }) {
        if (c.group == 0)
            settings->resetMucSetting(kGroup);
        else
            settings->settingGroupNotification(kGroup, c.group - 1);
        settings->settingReceiveNotifyMsgType(c.general);
        pane->updateGroupChatUI();
        EXPECT_EQ(pane->isDisturb(), c.muted) << c.group << " " << c.general;
        EXPECT_EQ(!pane->disturbView()->isHidden(), c.muted) << c.group << " " << c.general;
    }
    pane->onGroupNotificationChanged(2);
    EXPECT_FALSE(pane->disturbView()->isHidden());
    pane->onGroupNotificationChanged(1);
    EXPECT_TRUE(pane->disturbView()->isHidden());
}

// A message sender's picture in a group: the initials of the screen name
// (the e-mail stands in for a missing one); a sender with neither, or not
// known at all, gets the plain avatar.
TEST_F(ChatPaneMembersTest, ASendersPictureIsTheInitialsOfItsNameElseThePlainAvatar)
{
    setMembers({ { "ann@x", "Ann" } });
    for (const auto& [jid, email] : { std::pair("mail@x", "mail@x.com"), std::pair("nameless@x", "") }) {
        auto& sender = messenger().addBuddy(QorString(jid));
        sender.setAnswer(&IVelaBuddy::GetScreenName, QorString(""));
        sender.setAnswer(&IVelaBuddy::GetEmail, QorString(email));
    }
    openPane();
    const auto png = [](const ui::ImageRef& image) { return image ? image->PNGRepresentation() : std::nullopt; };
    const auto initials = [&](const char* name, const char* jid) {
        return png(VMPTRoundImageView::generateFixedSizeImageWithName(name, jid));
    };
    const auto plain = png(VPAvatarLoader::defaultAvatarImage());
    struct Case {
        const char* jid;
        std::optional<base::Bytes> picture;
    };
    for (const Case& c : { Case { "ann@x", initials("Ann", "ann@x") }, Case { "mail@x", initials("mail@x.com", "mail@x") },
                           Case { "nameless@x", plain }, Case { "nobody@x", plain } })
        EXPECT_EQ(png(pane->getImageByFriendID(c.jid)), c.picture) << c.jid;
}

// The directory's answer to the search for the partner's e-mail completes
// adding the partner: nobody found adds by JID and tells so in the list;
// somebody found asks within the organisation; another key is not ours.
TEST_F(ChatPaneMembersTest, TheDirectorysAnswerCompletesAddingThePartnerToContacts)
{
    peer("bob@x", "Bob", "bob@mail.x");
    auto chat = makePane("bob@x");
    struct Case {
        const char* key;
        bool found;
        size_t added;
        size_t sameOrg;
        bool notice;
    };
    for (const Case& c : { Case { "other@mail.x", false, 0, 0, false }, Case { "bob@mail.x", false, 1, 0, true },
                           Case { "bob@mail.x", true, 1, 1, false } }) {
        SCOPED_TRACE(std::string(c.key) + (c.found ? " found" : ""));
        const uint64_t shown = chat->messageCount();
        chat->setIsAddBuddy(true);
        std::vector<std::shared_ptr<VPFriend>> results;
        if (c.found)
            results.push_back(person("bob@x", "Bob"));
        chat->searchBuddyByKeyReturn(c.key, results);
        EXPECT_EQ(calls().count(&IVelaMessenger::AddBuddy), c.added);
        EXPECT_EQ(calls().count(&IVelaMessenger::AddSameOrgBuddy), c.sameOrg);
        EXPECT_EQ(chat->messageCount(), shown + (c.notice ? 1 : 0));
        EXPECT_EQ(chat->isAddBuddy(), std::string(c.key) != "bob@mail.x") << "a handled answer ends the request";
    }
    EXPECT_TRUE(chat->allMessageID().contains("temp_0"));
    chat->cleanUp();
}

TEST_F(ChatPaneMembersTest, TheFileChooserTakesOneToFiveFiles)
{
    setMemberCount(2);
    openPane();
    std::vector<std::filesystem::path> files;
    std::filesystem::create_directories(tempDir() / "chosen");
    for (int i = 0; i < 6; ++i) {
        files.push_back(tempDir() / "chosen" / ("f" + std::to_string(i) + ".txt"));
        std::ofstream(files.back()) << "x";
    }
    pane->onSendFile(*pane->sendFileButton());
    auto chooser = std::dynamic_pointer_cast<ui::OpenPanel>(host->window()->attachedSheet());
    ASSERT_TRUE(chooser);
    chooser->selectURLs(files);
    EXPECT_FALSE(chooser->okButton()->isEnabled()) << "6 files";
    chooser->selectURLs({ files.begin(), files.begin() + 5 });
    EXPECT_TRUE(chooser->okButton()->isEnabled()) << "5 files";
}

TEST_F(ChatPaneMembersTest, RemovingTheUserShowsTheNoticeOnlyWhereSeenAndSomeEditionsCloseTheChat)
{
    struct Case {
        const char* edition;
        bool shown;
        bool sheet;
        bool closed;
    };
    for (const Case& c : { Case { "base", false, false, false }, Case { "base", true, true, false },
                           Case { "Pelto", true, false, true }, Case { "Ferrow", true, false, true } }) {
        SCOPED_TRACE(std::string(c.edition) + (c.shown ? " shown" : " hidden"));
        VMProductBuildMgr::setEdition(c.edition);
        setMemberCount(2);
        openPane();
        host->current = c.shown ? kGroup : "other@x";
        panel->calls.clear();
        pane->removeGroupUser(kMe);
        EXPECT_EQ(host->window()->attachedSheet() == alert->window(), c.sheet);
        if (c.sheet) {
            EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kRemovedFromGroup);
            EXPECT_EQ(alert->title(), "You have been removed from this group.");
            EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string> { "OK" }));
            EXPECT_EQ(alert->delegate(), pane.get());
            pane->addGroupUser(person(kMe, "Me"));
            EXPECT_FALSE(host->window()->attachedSheet()) << "added back: the notice goes";
        }
        EXPECT_EQ(panel->calls == std::vector<std::string> { std::string("removeChatSession ") + kGroup }, c.closed);
        EXPECT_EQ(pane->allMembers().size(), c.sheet ? 3u : 2u) << "the user's own entry stays until the chat closes";
        pane->cleanUp();
        pane.reset();
    }
}

} // namespace
} // namespace ptui::test
