#include "web/WebPolicyDecisionListener.h"

namespace web {

std::shared_ptr<WebPolicyDecisionListener> WebPolicyDecisionListener::create(Decide decide)
{
    return std::shared_ptr<WebPolicyDecisionListener>(new WebPolicyDecisionListener(std::move(decide)));
}

WebPolicyDecisionListener::WebPolicyDecisionListener(Decide decide)
    : m_decide(std::move(decide))
{
}

void WebPolicyDecisionListener::decide(PolicyAction action)
{
    if (m_decided)
        return;
    m_decided = true;
    // Dropped before it runs: the answer may start a load that asks a new question.
    auto decide = std::move(m_decide);
    m_decide = nullptr;
    if (decide)
        decide(action);
}

} // namespace web
