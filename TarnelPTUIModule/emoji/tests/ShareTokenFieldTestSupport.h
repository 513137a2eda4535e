/*
 * Brings up a share picker in a window of its own over the simulated messenger, and supplies the
 * people and group chats it can offer. A test fills the messenger or builds directory contacts,
 * types into the token field, and then reads the listed names, the number of searches sent and the
 * number of selection changes reported to the owner. The messenger's user is set before the picker
 * is created, and the picker is released before the module goes down.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/IVelaBuddy.h"
#include "business/IVelaChatSession.h"
#include "business/IVelaGroup.h"
#include "business/IVelaMessenger.h"
#include "emoji/VMShareTokenFieldController.h"
#include "messaging/VPFriend.h"
#include "ptui/test/PreMeetingTest.h"
#include "sim/SimMessenger.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"
#include "ui/WindowConstants.h"
#include "base/NotificationCenter.h"

namespace ptui::test {

// The owner of a picker, counting what it was told.
class RecordingPickerOwner final : public VMShareTokenFieldControllerDelegate {
public:
    void shareTokenFieldControllerSelectionDidChanged(VMShareTokenFieldController&) override { ++changes; }
    int changes { 0 };
};

// The module up over the simulated messenger, a picker in a key window of
// its own, and people and group chats to pick from.
class ShareTokenFieldTest : public PreMeetingTest {
protected:
    using QorString = Qor::CStringT<char>;

    void SetUp() override
    {
        PreMeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        messenger().setMyself("me@x");
        picker = VMShareTokenFieldController::create();
        // The owner is passed by address. It is a member declared before the picker, so it is
        // destroyed after it.
        picker->setDelegate(&owner);
        window = makeWindow(ui::Rect(300, 400, 420, 80));
        picker->view()->setFrame(ui::Rect(20, 24, 380, 32));
        window->contentView()->addSubview(picker->view());
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The fixture gives up its picker while the module and the messenger are still up; the
        // base class takes them down next.
        picker.reset();
        PreMeetingTest::TearDown();
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }
    // A buddy of the user's list; presence 3 online on a desktop.
    sim::SimBuddy& person(const std::string& jid, const std::string& name, int32_t presence = 3)
    {
        auto& buddy = messenger().addBuddy(QorString(jid));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name));
        buddy.setAnswer(&IVelaBuddy::GetPresence, presence);
        m_buddies.push_back(QorString(jid));
        // The whole list gathered so far is handed over on each call, so people added earlier
        // remain in it. The same jid given twice would be listed twice.
        messenger().setMyBuddies({ m_buddies.begin(), m_buddies.end() });
        return buddy;
    }
    sim::SimGroup& groupChat(const std::string& id, const std::string& name)
    {
        auto& made = messenger().addGroup(QorString(id), QorString(name));
        made.setAnswer(&IVelaGroup::AmIInGroup, true);
        // The session has the same id as the group and answers with it, so the chat can be reached
        // from either side. The cast gives the answer the interface pointer type that
        // GetSessionGroup returns.
        auto& session = messenger().addSession(QorString(id));
        session.setAnswer(&IVelaChatSession::IsGroup, true);
        session.setAnswer(&IVelaChatSession::GetSessionGroup, static_cast<IVelaGroup*>(&made));
        return made;
    }
    // A contact as a directory search hands it over.
    static std::shared_ptr<VPFriend> found(const std::string& jid, const std::string& name, bool robot = false)
    {
        // Nothing is registered with the messenger here, so the contact does not join the user's
        // buddy list by being made. Its presence matches the default of person().
        auto made = VPFriend::init();
        made->setJID(jid);
        made->setFriendName(name);
        made->setPresence(3);
        made->setIsDesktopOnline(true);
        made->setIsRobot(robot);
        return made;
    }
    // The user types into the field.
    void type(const std::string& text) { picker->tokenView()->insertText(text); }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> names;
        // Names keep the order of the picker's destinations, and an entry without a name appears
        // as an empty string, so positions and count still agree.
        for (const auto& entry : picker->destinations())
            names.push_back(entry->friendName().value_or(""));
        return names;
    }
    // Counts from the start of the test, so compare the values before and after typing to see
    // whether a search was sent.
    size_t searches() { return calls().count(&IVelaMessenger::SearchBuddyByKey); }

    RecordingPickerOwner owner;
    std::shared_ptr<VMShareTokenFieldController> picker;
    ui::WindowRef window;

private:
    std::vector<QorString> m_buddies;
};

} // namespace ptui::test
