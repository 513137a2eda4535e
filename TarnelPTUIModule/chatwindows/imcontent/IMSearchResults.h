#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"

class VMChatsItemInfo;
class VMPTIMContentViewController;
class VPFriend;

namespace imcontent {

// The search results of the contacts-and-chats panel: a "Contacts" section
// (local matches, completed by the directory search for keys of three
// characters or more) and a "Chats" section (matching group chats), with the
// keyboard moving through them and Return opening the chosen one.
class IMSearchResults {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using FriendList = std::vector<FriendRef>;
    using Item = base::ObjectRef;

    // Keys shorter than this list at most kShortKeyContacts contacts and ask no directory.
    static constexpr size_t kDirectoryKeyLength = 3;
    static constexpr size_t kShortKeyContacts = 101;
    static constexpr double kContactHeight = 40;
    static constexpr double kTitleHeight = 28;
    static constexpr double kOtherHeight = 52;

    explicit IMSearchResults(VMPTIMContentViewController& panel);

    const std::vector<Item>& rows() const { return m_searchItems; }
    void controlTextDidChange(const std::string& text);
    void calculateRearchResultForString(const std::string& key);
    void addSearchResultFromWeb(const FriendList& results, const std::string& key);
    bool hasContactsSearchResult() const;
    long getLastContactIndexFromSearchArray() const;
    bool isFriendInSearchContacts(const FriendRef& info) const;
    void updateSearchResult();
    void updateSearchResultWithFriendInfo(const FriendRef& info);
    void updateSearchResultWithChatsInfo(const std::shared_ptr<VMChatsItemInfo>& row);
    bool doCommandBySelector(std::string_view selector);
    void selectFirstSearchResult();
    bool selectNextCellOfSearchResult();
    bool selectPreviewCellOfSearchResult();
    bool openSelectedChatWindow();
    void clicked(long row);
    double heightOfRow(long row) const;
    // The record of a contact or chats row; nil for a title.
    static FriendRef friendOfItem(const Item& item);
    // Characters, not bytes.
    static size_t characterCount(std::string_view text);

private:
    bool resultsShown() const;
    void reloadTable();
    void reloadRow(long row);
    void insertContactsTitle(size_t index);
    void selectRow(long row);

    VMPTIMContentViewController& m_panel;
    std::vector<Item> m_searchItems;
};

} // namespace imcontent
