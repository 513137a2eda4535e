// The contacts-and-chats panel as a person sees it: contact groups, recent
// chats and a search, drawn into pictures (kept in the temporary folder),
// each shown row a real row with words on every text.
#include <gtest/gtest.h>

#include <filesystem>

#include "chatlists/VMChatChatsItemView.h"
#include "chatlists/VMChatContactsRows.h"
#include "chatwindows/tests/IMContentTestSupport.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace imcontent::test {
namespace {

class IMContentPictureTest : public IMContentTest {
protected:
    // Two contact groups and the Favorites, the panel shown online.
    void fillContacts()
    {
        FriendList team;
        for (const char* name : { "Ana Lima", "Bruno Costa", "Carla Dias" })
            team.push_back(member(name, 3));
        team[1]->setStatusInfo(std::string("Out of office until Monday"));
        FriendList sales { member("Dora Faria", 0), member("Eli Gomes", 2) };
        panel().addGroupWithGroupID(std::string("Favorites"), "Favorites", {}, false, false, -1);
        panel().addGroupWithGroupID(std::string("team"), "Design team", team, false, false, -1);
        panel().addGroupWithGroupID(std::string("sales"), "Sales", sales, false, false, -1);
        panel().addTipToGroup("Favorites");
        panel().fininshUpdateAllUserContacts();
        outline().expandItem(tree().getNodeByID("Favorites"));
        outline().expandItem(tree().getNodeByID("team"));
    }
    FriendRef member(const std::string& name, int64_t presence)
    {
        std::string jid = name.substr(0, name.find(' ')) + "@x";
        for (char& c : jid)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        contact(jid.c_str(), name.c_str());
        auto info = person(jid, name);
        info->setPresence(presence);
        info->setIsDesktopOnline(true);
        return info;
    }
    void keepPicture(const std::string& name)
    {
        ui::WindowRef window = panel().view()->window();
        ASSERT_TRUE(window);
        window->displayIfNeeded();
        auto picture = ui::WindowRenderer::renderWindow(*window);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / name));
    }
    // Every shown text of the view tree has words (no key shown as such).
    void expectWords(const ui::View& view)
    {
        if (view.isHidden())
            return;
        if (auto* field = dynamic_cast<const ui::TextField*>(&view)) {
            EXPECT_NE(field->stringValue().rfind("LN_", 0), 0u) << field->stringValue();
        }
        if (auto* button = dynamic_cast<const ui::Button*>(&view)) {
            EXPECT_NE(button->title().rfind("LN_", 0), 0u) << button->title();
        }
        for (const auto& child : view.subviews())
            expectWords(*child);
    }
    // The views the table shows for its rows now.
    template <class Row>
    size_t shownRows(ui::TableView& table)
    {
        size_t count = 0;
        for (long row = 0; row < table.numberOfRows(); ++row)
            if (std::dynamic_pointer_cast<Row>(table.viewAtColumn(0, row, true)))
                ++count;
        return count;
    }
};

TEST_F(IMContentPictureTest, TheContactsChatsAndSearchPagesShowRealRows)
{
    showOnline();
    fillContacts();
    EXPECT_EQ(shownRows<VMChatContactsExpandableView>(outline()), 3u);
    EXPECT_EQ(shownRows<VMChatContactsTipView>(outline()), 1u);
    EXPECT_EQ(shownRows<VMChatContactsNormalView>(outline()), 3u);
    expectWords(*panel().view());
    keepPicture("imcontent-contacts.png");

    auto chatAt = [this](const std::string& name, int64_t seconds) {
        auto row = member(name, 3);
        row->setCustomMessage(std::string("See you at the review"));
        row->setTime(base::Date(seconds));
        return row;
    };
    panel().showTabWithIndex(VMPTIMContentViewController::kChatsTab);
    panel().updateHistoryChatList({ chatAt("Ana Lima", 1000), chatAt("Dora Faria", 500) });
    EXPECT_EQ(shownRows<VMChatChatsItemView>(*panel().chatsView()), 2u);
    keepPicture("imcontent-chats.png");

    panel().searchField()->setStringValue("a");
    panel().controlTextDidChange(*panel().searchField());
    EXPECT_GE(shownRows<VMChatSearchTitleView>(*panel().searchResultView()), 1u);
    EXPECT_GE(shownRows<VMChatContactsNormalView>(*panel().searchResultView()), 3u);
    expectWords(*panel().view());
    keepPicture("imcontent-search.png");
}

} // namespace
} // namespace imcontent::test
