// The search of the main window's contacts-and-chats panel: local matches,
// the directory search for longer keys, merging its answer, and the keyboard.
#include "IMContentTestSupport.h"

#include "business/IVelaMessenger.h"
#include "messaging/VMChatContactItemInfo.h"
#include "messaging/VMChatSearchTitleInfo.h"
#include "messaging/VMChatsItemInfo.h"
#include "ui/SearchField.h"
#include "ui/TabView.h"

namespace imcontent::test {
namespace {

class IMContentSearchTest : public IMContentTest {
protected:
    void type(const std::string& text)
    {
        panel().searchField()->setStringValue(text);
        panel().controlTextDidChange(*panel().searchField());
    }
    const std::vector<base::ObjectRef>& rows() { return panel().search().rows(); }
    std::shared_ptr<VMChatSearchTitleInfo> titleAt(size_t row)
    {
        return row < rows().size() ? std::dynamic_pointer_cast<VMChatSearchTitleInfo>(rows()[row]) : nullptr;
    }
    std::string nameAt(long row)
    {
        auto info = row >= 0 ? IMSearchResults::friendOfItem(rows()[static_cast<size_t>(row)]) : nullptr;
        return info ? info->friendName().value_or("") : std::string();
    }
    long shownTab()
    {
        auto tabs = panel().mainTabView();
        return tabs->indexOfTabViewItem(tabs->selectedTabViewItem().get());
    }
};

TEST_F(IMContentSearchTest, AShortKeyListsAtMostOneHundredAndOneContactsAndAsksNoDirectory)
{
    for (int i = 0; i < 150; ++i)
        contact(("ab" + std::to_string(i) + "@x").c_str(), ("ab" + std::to_string(i)).c_str());
    type("ab");
    ASSERT_EQ(rows().size(), 102u);
    ASSERT_NE(titleAt(0), nullptr);
    EXPECT_TRUE(titleAt(0)->isContacts());
    EXPECT_EQ(titleAt(0)->title(), "Contacts");
    EXPECT_EQ(shownTab(), VMPTIMContentViewController::kSearchTab);
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 0u);
}

TEST_F(IMContentSearchTest, ALongKeyWithoutMatchWaitsForTheDirectoryAndAnEmptyAnswerReadsNoResults)
{
    type("abc");
    ASSERT_EQ(rows().size(), 1u);
    ASSERT_NE(titleAt(0), nullptr);
    EXPECT_TRUE(titleAt(0)->hasAnimation());
    EXPECT_FALSE(titleAt(0)->title());
    EXPECT_EQ(calls().count(&IVelaMessenger::SearchBuddyByKey), 1u);

    panel().addSearchResultFromWeb({}, "abc");
    EXPECT_TRUE(titleAt(0)->isContacts());
    EXPECT_EQ(titleAt(0)->title(), "No results");
}

TEST_F(IMContentSearchTest, AnAnswerForAnOlderKeyReachesOnlyTheOtherWindows)
{
    type("abc");
    panel().addSearchResultFromWeb({ person("d@x", "abd") }, "abd");
    EXPECT_EQ(log->count("chat addSearchResultFromWeb abd 1"), 1u);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(IMContentSearchTest, MergingKeepsTheSelectedRowAndNeverAddsTheUser)
{
    contact("ann1@x", "Ann One");
    contact("ann2@x", "Ann Two");
    groupChat("x@conference.x", "Annex", { "me@x", "ann1@x", "ann2@x" });
    type("ann");
    ASSERT_EQ(rows().size(), 5u) << "contacts title, two contacts, chats title, one group chat";
    panel().searchResultView()->selectRowIndexes(ui::IndexSet { 4 }, false);

    panel().addSearchResultFromWeb({ person("me@x", "Me Ann"), person("ann1@x", "Ann One"), person("n@x", "Anna New") }, "ann");
    ASSERT_EQ(rows().size(), 6u);
    EXPECT_EQ(nameAt(3), "Anna New");
    EXPECT_EQ(nameAt(panel().searchResultView()->selectedRow()), "Annex");
}

TEST_F(IMContentSearchTest, EscapeEmptiesTheFieldAndShowsTheLists)
{
    type("ann");
    EXPECT_TRUE(panel().doCommandBySelector(*panel().searchField(), "cancelOperation:"));
    EXPECT_EQ(panel().searchField()->stringValue(), "");
    EXPECT_EQ(shownTab(), VMPTIMContentViewController::kListsTab);
    EXPECT_FALSE(panel().doCommandBySelector(*panel().searchField(), "insertTab:"));
}

} // namespace
} // namespace imcontent::test
