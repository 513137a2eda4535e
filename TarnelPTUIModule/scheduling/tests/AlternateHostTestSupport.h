#pragma once

#include <set>
#include <string>
#include <vector>

#include "business/IVelaBuddy.h"
#include "business/ITNPTAppAccountAPI.h"
#include "scheduling/VMAlternateHostController.h"
#include "scheduling/alternatehost/AlternateHostEntry.h"
#include "scheduling/alternatehost/VMAlternateHostCell.h"
#include "scheduling/alternatehost/VMAlternateHostSearchListWindowController.h"
#include "scheduling/alternatehost/VMAlternateHostTextView.h"
#include "scheduling/tests/ScheduleWindowTestSupport.h"
#include "sim/SimAlternativeHostSupport.h"
#include "sim/SimMessenger.h"

namespace scheduling::test {

// The schedule window of an account that may name alternative hosts, over a
// simulated messenger whose contacts the test adds.
class AlternateHostTest : public ScheduleWindowTest {
protected:
    void SetUp() override
    {
        ScheduleWindowTest::SetUp();
        ptApp().setAnswer(&ITNPTAppAccountAPI::GetAlternativeHostSupport,
                          static_cast<IAlternativeHostSupport*>(&m_support));
    }

    sim::SimMessenger& messenger() { return ptApp().messenger(); }

    // A contact of the list with a screen name and an address the messenger finds it by.
    sim::SimBuddy& contact(const std::string& jid, const std::string& name, const std::string& email)
    {
        auto& buddy = messenger().addBuddy(QorString(jid.c_str()));
        buddy.setAnswer(&IVelaBuddy::GetScreenName, QorString(name.c_str()));
        buddy.setAnswer(&IVelaBuddy::GetEmail, QorString(email.c_str()));
        if (!email.empty())
            messenger().setJidsByEmail(QorString(email.c_str()), { QorString(jid.c_str()) });
        m_buddies.insert(QorString(jid.c_str()));
        messenger().setMyBuddies(m_buddies);
        return buddy;
    }

    VMAlternateHostTextView& field() { return *form().alternateHostTextView; }
    VMAlternateHostController& hosts() { return *main().scheduleWindowController()->alternateHostController(); }
    VMAlternateHostSearchListWindowController* list() { return hosts().alternateHostSearchListWindow().get(); }
    bool listShown()
    {
        auto* shown = list();
        return shown && shown->isWindowLoaded() && shown->window()->isVisible();
    }
    // Typing at the end of the field, as the keyboard does.
    void type(const std::string& text)
    {
        field().setSelectedRange({ field().textStorage()->length(), 0 });
        field().insertText(text);
    }
    // The chips' labels in text order.
    std::vector<std::string> chipLabels()
    {
        std::vector<std::string> labels;
        for (const auto& cell : field().cells())
            labels.push_back(cell->attString().string());
        return labels;
    }
    // A chip for the address, as a chosen list entry makes it, at the end of the text.
    void addChip(const std::string& name, const std::string& email)
    {
        hosts().selectUserInAlternateHostSearchList(alternate_host_entry::make(name, email, email),
                                                    { field().textStorage()->length(), 0 });
    }

private:
    sim::SimAlternativeHostSupport m_support;
    std::set<QorString> m_buddies;
};

} // namespace scheduling::test
