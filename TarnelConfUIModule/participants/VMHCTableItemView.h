#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Forward.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/MenuItem.h"
#include "ui/TableRowView.h"

class IQorUser;
class IVelaQABuddy;
class VMUser;
struct QorAudioStatus_s;

// One row of the participants panel's lists: a participant (in a webinar a
// panelist), a webinar attendee, a user in the waiting room or on hold, or
// the line that counts the view-only telephone listeners.
//
// The row shows the avatar, the name with its role suffix and the state
// icons; while the pointer rests on it (the table selects the row under the
// pointer) action buttons take the icons' place, and More opens the row's
// menu of host actions. Every view is found by its tag. The row keeps only
// its identity: whatever it shows is read from the business layer when it
// is refreshed, and every action is one call on a manager, the panel or an
// alert.
class VMHCTableItemView : public ui::TableRowView {
public:
    // Row types.
    static constexpr int kWaitingUser = 0;
    static constexpr int kParticipant = 1;
    static constexpr int kAttendee = 2;
    static constexpr int kTelephoneCount = 3;

    // Tags of the row's views.
    static constexpr long kAttentionTag = 31;
    static constexpr long kAvatarTag = 32;
    static constexpr long kNameTag = 33;
    static constexpr long kRecordTag = 34;
    static constexpr long kAudioTag = 35;
    static constexpr long kVideoTag = 36;
    static constexpr long kHandTag = 37;
    static constexpr long kCaptionTag = 38;
    static constexpr long kTipAreaTag = 39;
    static constexpr long kShareAudioTag = 40;
    static constexpr long kMuteButtonTag = 51;
    static constexpr long kAdmitButtonTag = 52;
    static constexpr long kRemoveButtonTag = 53;
    static constexpr long kRenameButtonTag = 54;
    static constexpr long kMoreButtonTag = 55;
    static constexpr long kPromoteButtonTag = 56;
    static constexpr long kHandButtonTag = 57;
    static constexpr long kChatButtonTag = 58;
    static constexpr long kAllowTalkButtonTag = 59;

    // Tags of the row menu's items: the action each one stands for.
    enum MenuTag : long {
        kMenuChat = 0,
        kMenuStopVideo = 1,
        kMenuAskStartVideo = 2,
        kMenuMakeHost = 3,
        kMenuCoHost = 4,
        kMenuMakeAttendee = 5,
        kMenuCaptionTypist = 6,
        kMenuRecord = 7,
        kMenuRename = 8,
        kMenuWaitingRoom = 9,
        kMenuRemove = 10,
        kMenuLowerHand = 11,
        kMenuSpotlight = 12,
        kMenuDisallowTalk = 13,
        kMenuPromote = 14,
        kMenuStopAudioShare = 15,
    };

    // A row with all its views, hidden until the first refresh.
    static std::shared_ptr<VMHCTableItemView> create(const ui::Rect& frame);
    ~VMHCTableItemView() override;

    // ---- Identity ----
    virtual void setUserInfo(const std::optional<std::string>& jid, uint32_t userId);
    uint32_t userId() const { return m_userId; }
    const std::optional<std::string>& userJid() const { return m_userJid; }
    const std::optional<std::string>& jid() const { return m_userJid; }
    virtual void setItemType(int type) { m_itemType = type; }
    int itemType() const { return m_itemType; }
    virtual void setIsTracking(bool tracking) { m_isTracking = tracking; }
    bool isTracking() const { return m_isTracking; }
    // The open More menu; null when none is open.
    ui::MenuRef moreMenu() const { return m_moreMenu; }
    void setMoreMenu(ui::MenuRef menu);
    // Hover buttons show in place of the state icons.
    bool isShowingButton() const { return m_isShowingButton; }

    // ---- Content ----
    // Reads what the row type shows, then updateState.
    virtual void updateUI();
    // Chooses the visible views for the row type, then layoutUI.
    virtual void updateState();
    void layoutUI();
    void hideViewWithTag(long tag);
    // An image view without an image stays hidden.
    void showViewWithTag(long tag);
    // Writes the audio icon's state label from the user's audio record.
    void updateAudioAccessibility(const QorAudioStatus_s& status);
    // The image of the hand / feedback icon; writes its description and state label.
    ui::ImageRef getFeedbackImage(std::string* description, std::string* stateLabel) const;
    std::string getTeleUserCountString() const;
    bool isMyself() const;

    // ---- Icons the table drives ----
    virtual void updateAudioFlashIcon();
    virtual void updateVoipAudioFlashIcon(int32_t frame);
    virtual void updateTeleAudioFlashIcon(int32_t frame);
    virtual void updateRecordFlashIcon(int32_t frame);
    virtual void updateAttentionTrackIcon();
    void showAudioIcon(bool show);
    void showRecordIcon(bool show);

    // ---- Visibility per row type and hover buttons ----
    void updateWaitingListStateUI();
    void updatePanelistStateUI();
    void updateAttendeeStateUI();
    void updateTELCountStateUI();
    bool enableShowButtonView() const;

    // ---- Actions ----
    void onButtonClick(ui::Control& sender);
    // The menu of the row type; null when it has none.
    ui::MenuRef getMoreMenu();
    ui::MenuRef getPanelistMenu();
    ui::MenuRef getAttendeeMenu();
    void addMenuItemFor(const ui::MenuRef& menu, long tag, const std::string& key, const std::shared_ptr<VMUser>& user);
    bool addSpotlightVideoItemToMenu(const ui::MenuRef& menu, IQorUser* mySelf, IQorUser* user);
    void onMenuAction(ui::MenuItem& sender);
    void onChatByUserId(uint32_t userId);
    void onChatByUserJid(const std::string& jid);
    void onRenameByUserId(uint32_t userId);
    void onExpelByUserId(uint32_t userId, const std::optional<std::string>& userJid);
    void onWebinarAttendeeHandByJid(const std::string& jid);
    void onPrometeByJid(const std::string& jid);
    // Ends an open More menu at once.
    virtual void closeMenuIfNeed();

    // ---- Platform ----
    // The inherited children, then the state icons that say something.
    std::vector<ui::ViewRef> accessibilityChildren();
    ui::ViewRef hitTest(ui::Point pointInSuperview) override;
    bool acceptsFirstMouse(const ui::Event*) override { return true; }
    // Always the normal style: the content never takes the selected look.
    ui::BackgroundStyle interiorBackgroundStyle() const override { return ui::BackgroundStyle::Normal; }
    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
    void drawBackgroundInRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;

    virtual void cleanUp();

protected:
    // The bare row, without views (create builds them).
    explicit VMHCTableItemView(const ui::Rect& frame) : ui::TableRowView(frame) { }

private:
    // The view with the tag, as the class it is built as; null when none.
    template <class View>
    std::shared_ptr<View> viewOf(long tag) const
    {
        return std::dynamic_pointer_cast<View>(const_cast<VMHCTableItemView*>(this)->viewWithTag(tag));
    }
    // Building.
    void initSubviews();
    void addIconViews();
    void addButtons();
    // Content of each row type.
    void updatePanelistUI();
    void updateAttendeeUI();
    void updateWaitingUserUI();
    void updateTelCountUI();
    void updateAvatar(const ui::ImageRef& avatar, double alpha, bool onlyWhenChanged);
    void setName(const std::string& text);
    std::string nameSuffix(IQorUser& user) const;
    void updatePanelistButtons(IQorUser& user);
    void updatePanelistIcons(IQorUser& user);
    void updateVideoIcon(IQorUser& user);
    void setIconImage(long tag, const ui::ImageRef& image);
    void setTipAreaToolTip(const std::string& tip);
    void fitButton(long tag, double minWidth);
    // Visibility steps.
    void hideViewsWithTags(std::initializer_list<long> tags);
    void showButtonIf(long tag, bool show);
    void decidePanelistButtons(IQorUser& user, IQorUser& mySelf);
    void decideAttendeeButtons(IQorUser& mySelf);
    // Layout steps.
    double layoutLeftViews();
    double layoutIcons(double edge);
    double layoutButtons(double edge);
    void placeAtEdge(long tag, double& edge, double gap);
    // Actions.
    void popUpMoreMenu(ui::Control& sender);
    void performPanelistMenuAction(long tag, uint32_t userId);
    void performAttendeeMenuAction(long tag, const std::string& jid);
    void onCoHostMenuItem(uint32_t userId);
    void onCaptionTypistMenuItem(uint32_t userId);
    void onRecordMenuItem(uint32_t userId);
    void onSpotlightMenuItem(uint32_t userId);
    void onWaitingRoomAction(uint32_t userId);
    std::shared_ptr<ui::Screen> rowScreen() const;
    // Menu groups.
    void addChatItem(const ui::MenuRef& menu, IQorUser& user, const std::shared_ptr<VMUser>& represented);
    void addVideoItems(const ui::MenuRef& menu, IQorUser& mySelf, IQorUser& user, const std::shared_ptr<VMUser>& represented);
    bool addRoleItems(const ui::MenuRef& menu, IQorUser& mySelf, IQorUser& user, const std::shared_ptr<VMUser>& represented);
    bool addAudioShareItem(const ui::MenuRef& menu, IQorUser& mySelf, IQorUser& user, const std::shared_ptr<VMUser>& represented);

    std::optional<std::string> m_userJid;
    uint32_t m_userId { 0 };
    int m_itemType { kParticipant };
    bool m_isTracking { false };
    ui::MenuRef m_moreMenu;
    bool m_isShowingButton { false };
    bool m_isAttendeeCanTempTalking { false };
    std::shared_ptr<ui::Control> m_tipAreaView;
    bool m_cleanedUp { false };
};
