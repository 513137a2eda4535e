#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Subscriptions.h"
#include "emoji/VMFloatWindow.h"
#include "ui/TableView.h"
#include "ui/TokenField.h"
#include "ui/TokenFieldDelegate.h"
#include "ui/ViewController.h"

class VMChatFileItem;
class VMFloatWindow;
class VMHighligtTableView;
class VMShareTokenField;
class VMShareTokenFieldController;
class VMShareTokenFieldCoverView;
class VPFriend;

namespace ui {
class ImageView;
class TextField;
} // namespace ui

// What the destination picker tells its owner.
class VMShareTokenFieldControllerDelegate {
public:
    // A destination was chosen, or the chosen one was cleared.
    virtual void shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController& controller) = 0;

protected:
    ~VMShareTokenFieldControllerDelegate() = default;
};

// What the picker's cover tells its owner.
class VMShareTokenFieldCoverViewDelegate {
public:
    virtual void coverViewDidClicked() = 0;

protected:
    ~VMShareTokenFieldCoverViewDelegate() = default;
};

// The picker of the chat a file is shared into: a token field ("Type the
// name here") whose drop-down lists contacts and group chats under two
// headers, narrowed by what is typed and, when the owner asks, extended by a
// directory search of the server. The chosen destination shows on a cover
// with its presence; a click on the cover clears it. The "Share a File"
// window and the upload window each embed one.
class VMShareTokenFieldController : public ui::ViewController,
                                    public ui::TokenFieldDelegate,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate,
                                    public VMFloatWindowDelegate,
                                    public VMShareTokenFieldCoverViewDelegate {
public:
    using FriendRef = std::shared_ptr<VPFriend>;
    using Friends = std::vector<FriendRef>;

    static constexpr double kRowHeight = 22;
    static constexpr double kMaxCompletionHeight = 250;
    static constexpr double kOpenDelay = 0.2;
    static constexpr double kWebSearchDelay = 0.5;
    static constexpr size_t kWebSearchMinLength = 3;
    static constexpr double kViewWidth = 360;
    static constexpr double kViewHeight = 32;

    // alloc + init: the controller with its view loaded.
    static std::shared_ptr<VMShareTokenFieldController> create();
    ~VMShareTokenFieldController() override;

    // Not retained.
    void setDelegate(VMShareTokenFieldControllerDelegate* delegate) { m_delegate = delegate; }
    // The file being shared, kept for the owner.
    void setReferenceFile(const std::shared_ptr<VMChatFileItem>& file) { m_referenceFile = file; }
    const std::shared_ptr<VMChatFileItem>& referenceFile() const { return m_referenceFile; }
    bool wantsWebSearch() const { return m_wantsWebSearch; }
    void setWantsWebSearch(bool wants) { m_wantsWebSearch = wants; }
    // Back to the empty state: the field shown and emptied, the drop-down closed.
    void initial();
    // The chosen destinations: the contact tokens of the field.
    Friends selections() const;
    // Directory results, taken while the key still equals the typed text.
    void addSearchResultFromWeb(const Friends& rows, const std::string& key);
    // Replaces the contact's row while the drop-down is shown.
    void updateUserInfo(const FriendRef& user);

    // The list of the drop-down: headers, contacts, group chats.
    const Friends& destinations() const { return m_destinations; }
    bool hasDestinations() const { return m_hasDestinations; }
    void refreshDestinationsBy(const std::string& key);
    const std::string& lastWebSearchKey() const { return m_lastWebSearchKey; }
    void addFriend(const FriendRef& entry);
    bool friendIsDummy(const FriendRef& entry) const;
    bool friendIsGroup(const FriendRef& entry) const;
    bool isFriendExist(const FriendRef& entry) const;
    FriendRef friendByName(const std::string& name) const;
    Friends friendsByName(const std::string& name) const;
    FriendRef selectedFriend() const;
    FriendRef clickedFriend() const;
    const FriendRef& dummyFriendContacts();
    const FriendRef& dummyFriendGroupChats();

    // The token field, to make first responder.
    ui::TokenFieldRef tokenView() const;
    // The cover shown in the field's place once a destination is chosen.
    ui::ViewRef viewCover() const;
    const std::shared_ptr<ui::ImageView>& viewCoverIcon() const { return m_viewCoverIcon; }
    const std::shared_ptr<ui::TextField>& viewCoverTitle() const { return m_viewCoverTitle; }
    const std::shared_ptr<ui::ImageView>& viewCoverImage() const { return m_viewCoverImage; }
    const ui::ViewRef& viewCompletion() const { return m_viewCompletion; }
    const std::shared_ptr<VMHighligtTableView>& tableCompletion() const { return m_tableCompletion; }
    const std::shared_ptr<VMFloatWindow>& windowCompletion() const { return m_windowCompletion; }

    // The drop-down.
    void refreshCompletionWindow();
    void showCompletionWindow();
    void closeCompletionWindow();

    // From the token field, the cover and the table.
    void shareTokenFieldBecomeFirstResponder();
    void shareTokenFieldResignFirstResponder() { }
    void coverViewDidClicked() override;
    void performDoubleClick();

    // Token field delegate.
    std::optional<std::string> displayStringForRepresentedObject(ui::TokenField&, const base::Value& object) override;
    std::vector<base::Value> shouldAddObjects(ui::TokenField&, std::vector<base::Value> objects, long index) override;
    ui::TokenStyle styleForRepresentedObject(ui::TokenField&, const base::Value& object) override;
    bool hasMenuForRepresentedObject(ui::TokenField&, const base::Value&) override { return false; }
    void controlTextDidChange(ui::TextField& field) override;
    bool doCommandBySelector(ui::TextField& field, std::string_view selector) override;

    // Table data source and delegate.
    long numberOfRowsInTableView(ui::TableView&) override { return static_cast<long>(m_destinations.size()); }
    base::Value objectValueForTableColumn(ui::TableView&, ui::TableColumn*, long row) override;
    ui::ViewRef viewForTableColumn(ui::TableView& table, ui::TableColumn* column, long row) override;
    bool shouldEditTableColumn(ui::TableView&, ui::TableColumn*, long) override { return false; }
    bool shouldSelectRow(ui::TableView&, long row) override;
    double heightOfRow(ui::TableView&, long) override { return kRowHeight; }

    bool floatWindowShouldAutoclose(VMFloatWindow& window) override;

protected:
    VMShareTokenFieldController() = default;
    void loadView() override;

private:
    void makeCover(const ui::ViewRef& root);
    void makeCompletion();
    void awakeFromNib();
    Friends matchedContacts(const std::string& key) const;
    Friends matchedGroups(const std::string& key) const;
    void chatsDestinations(Friends& contacts, Friends& groups) const;
    void scheduleWebSearch(const std::string& key);
    void startWebSeachWithKey(const std::string& key);
    bool refusedContact(const FriendRef& entry, bool checkRobot) const;
    void assemble(const Friends& contacts, const Friends& groups);
    std::optional<std::string> typedKey() const;
    void moveSelection(bool down);
    void showCover(const FriendRef& entry);
    void tellDelegate();
    FriendRef destinationAt(long row) const;

    std::shared_ptr<VMShareTokenField> m_tokenView;
    std::shared_ptr<VMShareTokenFieldCoverView> m_viewCover;
    std::shared_ptr<ui::ImageView> m_viewCoverIcon;
    std::shared_ptr<ui::TextField> m_viewCoverTitle;
    std::shared_ptr<ui::ImageView> m_viewCoverImage;
    ui::ViewRef m_viewCompletion;
    std::shared_ptr<VMHighligtTableView> m_tableCompletion;
    std::shared_ptr<VMFloatWindow> m_windowCompletion;
    Friends m_destinations;
    // NO until the list is first built, and again after initial().
    bool m_hasDestinations { false };
    VMShareTokenFieldControllerDelegate* m_delegate { nullptr };
    std::shared_ptr<VMChatFileItem> m_referenceFile;
    std::string m_lastWebSearchKey;
    bool m_wantsWebSearch { false };
    FriendRef m_dummyFriendContacts;
    FriendRef m_dummyFriendGroupChats;
    // The delayed opening of the drop-down.
    base::Subscriptions m_openSubscriptions;
    // The delayed directory search.
    base::Subscriptions m_webSearchSubscriptions;
};
