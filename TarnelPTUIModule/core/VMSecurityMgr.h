#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "business/CertificateRecords.h"
#include "ui/AttributedString.h"

// Asks the user whether to trust a server certificate the business layer
// could not verify, through the alert manager's certificate questions, and
// gives the answer back for that certificate's request.
//
// Every request is kept with its own question: while one is on screen a later
// request waits and is asked once the first is answered, so each answer goes
// to the request that was shown and every request is answered once.
class VMSecurityMgr : public base::Object {
public:
    static std::shared_ptr<VMSecurityMgr> create();

    // Asks with "Trust Anyway" offered.
    virtual void showSecurityCertAlertWithEvent(VelaCertEvent_s* event);
    // Asks without the choice to trust (policy forbids trusting unknown
    // certificates).
    virtual void showSecurityCertBlockAlertWithWithEvent(VelaCertEvent_s* event);
    // The label in bold on its own line, then the content; empty when both are.
    static ui::AttributedString prepareAlertStringWithLable(const std::string& label, const std::string& content);
    // The user's answer to the question on screen.
    virtual void onTrust();
    virtual void onNotTrust();

    // The request whose question is on screen, if any.
    const std::optional<VelaCertEvent_s>& currentEvent() const { return m_event; }
    size_t waitingCount() const { return m_waiting.size(); }

protected:
    VMSecurityMgr() = default;

private:
    struct Question {
        VelaCertEvent_s event;
        int alertType { 0 };
    };

    void enqueue(const VelaCertEvent_s* event, int alertType);
    bool isQuestionOnScreen() const;
    void askNext();
    void answer(bool trust);

    std::optional<VelaCertEvent_s> m_event;
    int m_alertType { 0 };
    std::deque<Question> m_waiting;
};
