#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "business/IVelaBuddy.h"
#include "chatlists/VMUserProfileMgr.h"
#include "chatlists/profile/VMUserProfileView.h"
#include "chatlists/profile/VMUserProfileWindow.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMSIPCallHelper.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimBuddy.h"
#include "sim/SimMessenger.h"
#include "ui/LayoutManager.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/TextStorage.h"
#include "ui/WindowConstants.h"
#include "ui/Workspace.h"

namespace ptui::test {

// The phone as far as the card asks: SIP on and registered, no call, until a
// test says otherwise.
class ProfileCardSIPHelper final : public VMSIPCallHelper {
public:
    bool isSIPFeatureEnabled() override { return enabled; }
    bool isSIPRegistered() override { return registered; }
    bool isCallingOrInCall() override { return inCall; }
    bool enabled { true };
    bool registered { true };
    bool inCall { false };
};

// What a contact of the simulated messenger carries.
struct ProfileCardPerson {
    std::string jid;
    std::string name;
    std::string email {};
    std::string countryCode {};
    std::string phone {};
    std::string sipNumber {};
    std::string vanityUrl {};
    std::string status {};
};

// The pre-meeting module up with the root's own chat manager (so the card
// manager is the one the running client makes), a phone that records
// nothing, the fixed text metric (a character is half its font size wide),
// the one 1440 x 900 screen, and a workspace that records what it opens.
class ProfileCardTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;
    static constexpr const char* kAnn = "ann@x";

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        installRootWith({ sip, nullptr, nullptr, nullptr, nullptr });
        messenger().setMyself("me@x");
        ui::Workspace::sharedWorkspace()->setOpener([this](const ui::OpenRequest& request) {
            opened.push_back(request.target);
            return true;
        });
        chatWindow = makeWindow(ui::Rect(0, 0, 1440, 875), ui::WindowStyle::Borderless);
        chatWindow->orderFront();
    }
    void TearDown() override
    {
        ui::Workspace::sharedWorkspace()->setOpener({});
        chatWindow->close();
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    VMUserProfileMgr& cards() { return *ptmanagers::chatMgr()->userProfileMgr(); }
    VMUserProfileWindow& card() { return *cards().profileWindow(); }
    VMUserProfileView& view() { return *cards().profileView(); }
    std::string text() { return view().textView()->string(); }

    // A contact of the messenger; a known one is among the user's contacts.
    void add(const ProfileCardPerson& person, bool known)
    {
        sim::SimBuddy& buddy = messenger().addBuddy(QorString(person.jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(person.name));
        buddy.setAnswer(&IVelaBuddy::GetEmail, QorString(person.email));
        buddy.setAnswer(&IVelaBuddy::GetCountryCode, QorString(person.countryCode));
        buddy.setAnswer(&IVelaBuddy::GetNoCountryCodePhoneNumber, QorString(person.phone));
        buddy.setAnswer(&IVelaBuddy::GetSipPhoneNumber, QorString(person.sipNumber));
        buddy.setAnswer(&IVelaBuddy::GetVanityUrl, QorString(person.vanityUrl));
        buddy.setAnswer(&IVelaBuddy::GetStatusString, QorString(person.status));
        if (known)
            m_known.insert(QorString(person.jid));
        messenger().setMyBuddies(m_known);
    }
    static ProfileCardPerson ann()
    {
        return { kAnn, "Ann Lee", "ann@example.com", "1", "555 0100", "4155550163", "https://www.vela.us/ann.lee", "In the lab" };
    }
    void show(const std::string& jid, const ui::Rect& avatar = kAvatar)
    {
        cards().showProfileWindowOnAvatarRect(avatar, jid, ui::Screen::mainScreen());
    }
    // The pointer moves to a point of the screen (the chat window lies under all of it).
    void pointerAt(ui::Point onScreen)
    {
        sendMouse(chatWindow, ui::EventType::MouseMoved, chatWindow->convertPointFromScreen(onScreen));
    }
    // The centre of a range of the card's text, in the card window.
    ui::Point onCardText(base::Range range)
    {
        auto& textView = *view().textView();
        auto layout = textView.layoutManager();
        const ui::Rect glyphs = layout->boundingRectForGlyphRange(layout->glyphRangeForCharacterRange(range),
                                                                  textView.textContainer().get());
        return textView.convertPointToView({ glyphs.midX(), glyphs.midY() }, nullptr);
    }
    void pointerOnCard(ui::Point inCard)
    {
        sendMouse(cards().profileWindow(), ui::EventType::MouseMoved, inCard);
    }

    static inline const ui::Rect kAvatar { 100, 500, 40, 40 };
    std::shared_ptr<ProfileCardSIPHelper> sip = std::make_shared<ProfileCardSIPHelper>();
    ui::WindowRef chatWindow;
    std::vector<std::string> opened;

private:
    std::set<QorString> m_known;
};

} // namespace ptui::test
