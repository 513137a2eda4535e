#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Object.h"
#include "ui/Forward.h"

class IVelaQAAnswer;
class IVelaQAQuestion;
class VMQAUIMgr;

// The webinar Q&A window: the question lists per tab, the question input and
// the Q&A settings. The Q&A manager hands it every question and answer event.
//
// Not built yet: only what the Q&A manager asks of it is declared, doing
// nothing and answering NO/null; its maker answers null, so the manager holds
// none and its calls reach nothing.
class VMQAWindowController : public base::Object {
public:
    // The window controller of `manager` (not retained); null while not built.
    static std::shared_ptr<VMQAWindowController> initWithQAMgr(const std::weak_ptr<VMQAUIMgr>& manager);

    virtual ui::WindowRef window() { return nullptr; }
    virtual void showWindow() { }
    virtual void close() { }
    virtual void cleanUp() { }

    virtual void updateUI() { }
    virtual void resortAllQuestion() { }
    virtual void becomeHost() { }
    virtual void loseHost() { }
    virtual void updateNoQuestionTextField() { }
    // Whether the tab strip was built for the user's role (setTabView).
    virtual bool needUpdateTabView() const { return false; }
    virtual void setTabView(bool /*isAttendee*/) { }
    virtual void tabItemSelectedWithTag(int64_t /*tag*/) { }
    // The next click into the question input starts typing.
    virtual bool startTyping() const { return false; }
    virtual void setStartTyping(bool /*start*/) { }
    virtual void setIsTyping(bool /*typing*/) { }

    // The business layer's items, valid during the call.
    virtual void addQuestion(IVelaQAQuestion* /*question*/) { }
    virtual void addAnswer(IVelaQAAnswer* /*answer*/) { }
    virtual void addDismiss(IVelaQAQuestion* /*question*/) { }
    virtual void reopenQuestion(IVelaQAQuestion* /*question*/) { }
    virtual void upvoteQuestionWithId(IVelaQAQuestion* /*question*/, bool /*isOrderChanged*/) { }
    virtual void userStartLivingReply(IVelaQAQuestion* /*question*/) { }
    virtual void userEndLivingReply(IVelaQAQuestion* /*question*/) { }
    virtual void removeAllQAViews() { }
    // Takes the answered questions out of the Open list (a panelist stopped
    // typing an answer there).
    virtual void removeAllAnsweredQAViewInOpenTab() { }
    // A sender's name changed: the answers of that question from `senderJid` show it.
    virtual void changeNameWithId(const std::string& /*senderJid*/, const std::string& /*questionId*/) { }

protected:
    VMQAWindowController() = default;
};
