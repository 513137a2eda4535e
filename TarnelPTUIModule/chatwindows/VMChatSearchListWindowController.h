#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "base/Value.h"
#include "chatwindows/popups/ChatPopupList.h"

class VPFriend;

// What the contact search popup tells the window it serves.
class VMChatSearchListWindowControllerDelegate {
public:
    virtual ~VMChatSearchListWindowControllerDelegate() = default;
    // A clicked row's entry {"jid", "name", "image", "presence"}.
    virtual void selectUserInSearchList(const base::Dictionary& /*entry*/) { }
};

// The contact search popup under the chat window's invitee fields: one per
// process, listing the contacts that match the text typed (then the
// directory's results for it) with their picture and presence. It keeps its
// top edge as it grows, keeps its rows when more results arrive, refreshes
// one row when a contact changes and subscribes to the presence of the rows
// in view.
class VMChatSearchListWindowController : public chatwindows::ChatPopupList {
public:
    static constexpr double kRowHeight = 36;
    static constexpr double kRowSpacing = 2;
    // The margins above and below the rows, and the window's width.
    static constexpr double kMargin = 3;
    static constexpr double kWidth = 280;
    static constexpr double kPresenceDelay = 0.5;

    // Made on first use, under the class's lock.
    static VMChatSearchListWindowController* sharedWindowController();
    static std::shared_ptr<VMChatSearchListWindowController> create();
    static void setSharedWindowControllerForTesting(std::shared_ptr<VMChatSearchListWindowController> list);
    // The shared popup, when it is on screen, leaves its parent window and
    // closes, and forgets its delegate. Nothing while it is hidden.
    static void closeAndRemoveFromFatherWindow();
    ~VMChatSearchListWindowController() override;

    // A non-empty list replaces the old one, sizes the window and selects its
    // first row; an empty one leaves the popup without entries at its size.
    virtual void setData(const base::Array& entries);
    // Directory results: each entry with a "jid" not listed yet is appended;
    // the selection stays. Nothing while the popup holds no list.
    virtual void addDataWithArray(const base::Array& entries);
    // The row of that contact shows its new name and presence.
    virtual void updateContact(const std::shared_ptr<VPFriend>& user);
    bool isUserExisted(const std::string& jid);
    std::vector<std::string> existedUsers();
    void setExistedUsers(std::vector<std::string> jids);
    std::shared_ptr<VMChatSearchListWindowControllerDelegate> delegate() { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMChatSearchListWindowControllerDelegate>& delegate) { m_delegate = delegate; }
    // The list scrolled: the presence of the rows in view is asked 0.5 s after it stops.
    void boundsDidChange();
    // Subscribes to the presence of the contacts of the rows in view.
    void getVisableContactsPresence();
    void cleanUp();

    // The presence code to show for a contact: -1 when it is online on a
    // mobile device only, else its presence.
    static int64_t presenceCodeOf(const VPFriend& user);

    void loadWindow() override;
    void windowDidLoad() override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;

protected:
    VMChatSearchListWindowController() = default;
    void tellDelegate(const base::Dictionary& entry) override;

private:
    void adjustWindow();
    void requestVisiblePresence();

    std::weak_ptr<VMChatSearchListWindowControllerDelegate> m_delegate;
    std::mutex m_existedUsersLock;
    std::vector<std::string> m_existedUsers;
    bool m_hasList { false };
    base::Subscriptions m_subscriptions;
};
