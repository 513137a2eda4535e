#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Strings.h"
#include "base/Subscriptions.h"
#include "chatlists/profile/VMMouseMoveTextView.h"
#include "ui/TextViewDelegate.h"
#include "ui/View.h"

class VMPTRoundImageView;
class VMUserProfileInfo;
class VPFriend;

// The profile card's content: the contact's round picture on the left and,
// beside it, a text of its name, presence, e-mail, phone, internal number and
// personal link. The e-mail and the link become live links while the pointer
// is on them (web and mail addresses only); the internal number dials through
// the SIP phone when it can.
class VMUserProfileView : public ui::View, public ui::TextViewDelegate, public VMMouseMoveTextViewDelegate {
public:
    static constexpr double kWidth = 300;
    static constexpr double kMinimumHeight = 120;
    static constexpr double kTextX = 115;
    static constexpr double kTextY = 18;
    static constexpr double kTextRightMargin = 15;
    static constexpr double kTextBottomMargin = 20;
    // Marks the internal number as a link; the click dials instead of opening it.
    static constexpr const char* kSipLinkPlaceholder = "https://vela.us/sip-call";
    static constexpr const char* kDialInMeetingNotification = "kNoti_PT_Dial_In_Meeting";

    static std::shared_ptr<VMUserProfileView> create(const ui::Rect& frame);

    // Refills the card; with isUpdate the user's selection is kept.
    void updateUI(const std::shared_ptr<VPFriend>& contact, const std::shared_ptr<VMUserProfileInfo>& profile, bool isUpdate,
                  bool isMyContact);
    void cleanUp();
    // What the card does after a click on the internal number dialled.
    void setCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

    const std::shared_ptr<VMPTRoundImageView>& avatarImageView() const { return m_avatarImageView; }
    const std::shared_ptr<VMMouseMoveTextView>& textView() const { return m_textView; }
    const std::shared_ptr<VPFriend>& friendInfo() const { return m_friendInfo; }
    const std::optional<std::string>& emailURL() const { return m_emailURL; }
    const std::optional<std::string>& linkURL() const { return m_linkURL; }
    base::Range emailRange() const { return m_emailRange; }
    base::Range linkRange() const { return m_linkRange; }
    base::Range sipPhoneRange() const { return m_sipPhoneRange; }

    bool isFlipped() const override { return true; }
    void drawRect(const ui::Rect& dirtyRect) override;

    // Text view delegate: always handled.
    bool clickedOnLink(ui::TextView& textView, const std::string& link, uint64_t charIndex) override;
    // Private delegate.
    void textViewMouseMove() override;
    void textViewMouseExited() override;

protected:
    explicit VMUserProfileView(const ui::Rect& frame) : ui::View(frame) { }
    void init();

private:
    void clearLinks();
    void setAvatarLater(const std::string& name);
    void sizeToText();
    void findRanges(const std::string& nameLine, const std::string& email, const std::string& link, const std::string& sip);
    void restoreSelection(const std::optional<std::string>& selected);
    // The character under the pointer; nullopt off the text.
    std::optional<uint64_t> characterUnderPointer();
    void removeLiveLinks();
    void setLiveLink(base::Range range, const std::optional<std::string>& url, bool pointerOn);
    void setLiveSipNumber(bool pointerOn);
    bool canDial(bool requireRegistered) const;

    std::shared_ptr<VMPTRoundImageView> m_avatarImageView;
    std::shared_ptr<VMMouseMoveTextView> m_textView;
    std::shared_ptr<VPFriend> m_friendInfo;
    std::optional<std::string> m_emailURL;
    std::optional<std::string> m_linkURL;
    base::Range m_emailRange {};
    base::Range m_linkRange {};
    base::Range m_sipPhoneRange {};
    std::function<void()> m_closeHandler;
    base::Subscriptions m_subscriptions;
};
