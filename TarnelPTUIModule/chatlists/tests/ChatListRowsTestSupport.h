#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"
#include "business/IVelaBuddy.h"
#include "chatlists/VMUserProfileMgr.h"
#include "core/VPLoader.h"
#include "messaging/VMChatMgr.h"
#include "messaging/VPFriend.h"
#include "phone/VMSIPCallHelper.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"
#include "settings/VMNotificationSettingHelper.h"
#include "sim/SimBuddy.h"
#include "sim/SimGroup.h"
#include "sim/SimMessenger.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/View.h"

namespace ptui::test {

// What a view drew itself, without the state steps.
inline std::vector<ui::DrawOperation> listRowDrawing(ui::View& view)
{
    ui::GraphicsContext context;
    view.drawSelfInContext(context);
    std::vector<ui::DrawOperation> drawn;
    for (const auto& op : context.operations())
        if (op.kind != ui::DrawOperation::Kind::Save && op.kind != ui::DrawOperation::Kind::Restore
            && op.kind != ui::DrawOperation::Kind::Concat)
            drawn.push_back(op);
    return drawn;
}

// The texts a view drew, in order.
inline std::vector<std::string> listRowTexts(ui::View& view)
{
    std::vector<std::string> texts;
    for (const auto& op : listRowDrawing(view))
        if (op.kind == ui::DrawOperation::Kind::DrawText)
            texts.push_back(op.text);
    return texts;
}

// The drawn text operation with that text; a default one when none.
inline ui::DrawOperation listRowText(ui::View& view, const std::string& text)
{
    for (const auto& op : listRowDrawing(view))
        if (op.kind == ui::DrawOperation::Kind::DrawText && op.text == text)
            return op;
    return {};
}

// A colour given as 0-255 components in the calibrated space.
inline ui::ColorRef listColour(double red, double green, double blue, double alpha = 1)
{
    return ui::Color::colorWithCalibratedRed(red / 255, green / 255, blue / 255, alpha);
}

inline bool isListColour(const ui::ColorRef& colour, const ui::ColorRef& expected)
{
    return colour && expected && colour->isEqualToColor(*expected->colorUsingColorSpace(colour->colorSpace()));
}

// The chat manager with what a test makes it hand over: the drops it is
// given and the answer it gives them; the notification settings it names.
class RecordingChatMgr final : public VMChatMgr {
public:
    static std::shared_ptr<RecordingChatMgr> make(Makers makers = {})
    {
        std::shared_ptr<RecordingChatMgr> manager(new RecordingChatMgr());
        manager->init(std::move(makers));
        return manager;
    }
    bool performDragOperation(const base::Value& info, const base::Value& additionalInfo) override
    {
        dragInfos.push_back(info);
        drops.push_back(additionalInfo);
        return answer;
    }

    std::vector<base::Value> dragInfos;
    std::vector<base::Value> drops;
    bool answer { true };

private:
    RecordingChatMgr() = default;
};

// The profile cards with the cards asked for kept: the JIDs opened (each
// with the screen it was asked on) and closed; whether a card shows is set.
class RecordingProfileCards final : public VMUserProfileMgr {
public:
    bool isProfileWndVisible() override { return visible; }
    void try2CloseProfileWnd(const std::optional<std::string>& jid) override { closed.push_back(jid.value_or("")); }
    void showProfileWindowOnAvatarRect(const ui::Rect&, const std::optional<std::string>& jid,
                                       const std::shared_ptr<ui::Screen>&) override
    {
        opened.push_back(jid.value_or(""));
    }
    bool visible { false };
    std::vector<std::string> opened;
    std::vector<std::string> closed;
};

// The SIP phone's state as a test sets it: registered, busy in a call.
class PhoneState final : public VMSIPCallHelper {
public:
    bool isSIPRegistered() override { return registered; }
    bool isCallingOrInCall() override { return calling; }
    bool registered { false };
    bool calling { false };
};

// The pre-meeting module up over the simulated messenger, with a root whose
// chat manager records drops and holds the notification settings (over the
// simulated manager) and recording profile cards, whose phone is set by the
// test, and the
// fixed text metric, so widths are exact (a character is half its font size).
class ChatListRowsTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        VMChatMgr::Makers makers;
        makers.notifySettingHelper = [this] { return settings; };
        makers.userProfileMgr = [this] { return profiles; };
        chat = RecordingChatMgr::make(makers);
        installRootWith({ phone, nullptr, chat, nullptr, nullptr });
        messenger().setMyself("me@x");
    }
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        chat.reset();
        PreMeetingTest::TearDown();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }

    // A contact of that JID and screen name.
    static std::shared_ptr<VPFriend> person(const std::string& jid, const std::string& name, int64_t presence = 3)
    {
        auto made = VPFriend::init();
        made->setJID(jid);
        made->setFriendName(name);
        made->setPresence(presence);
        made->setCustomPresence(0);
        made->setIsDesktopOnline(true);
        return made;
    }
    // A group of the messenger with members of these screen names.
    sim::SimGroup& groupWithMembers(const std::string& groupID, const std::vector<std::string>& names)
    {
        auto& group = messenger().addGroup(QorString(groupID), QorString("Team"));
        std::vector<IVelaBuddy*> members;
        for (size_t i = 0; i < names.size(); ++i) {
            auto& buddy = messenger().addBuddy(QorString(groupID + ".m" + std::to_string(i)));
            buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(names[i]));
            members.push_back(&buddy);
        }
        group.setMembers(std::move(members));
        return group;
    }

    std::shared_ptr<VMNotificationSettingHelper> settings = VMNotificationSettingHelper::create();
    std::shared_ptr<RecordingProfileCards> profiles = std::make_shared<RecordingProfileCards>();
    std::shared_ptr<PhoneState> phone = std::make_shared<PhoneState>();
    std::shared_ptr<RecordingChatMgr> chat;
};

} // namespace ptui::test
