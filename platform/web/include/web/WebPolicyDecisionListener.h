#pragma once

#include <functional>
#include <memory>

#include "base/Object.h"

namespace web {

enum class PolicyAction { Use, Ignore, Download };

// Handed to the policy delegate with each question. The delegate answers now
// or later; the first answer counts, and an answer that comes after the
// question became moot (the frame went on to another load) changes nothing.
class WebPolicyDecisionListener : public base::Object {
public:
    using Decide = std::function<void(PolicyAction)>;
    static std::shared_ptr<WebPolicyDecisionListener> create(Decide decide);

    void use() { decide(PolicyAction::Use); }
    void ignore() { decide(PolicyAction::Ignore); }
    void download() { decide(PolicyAction::Download); }
    bool isDecided() const { return m_decided; }

private:
    explicit WebPolicyDecisionListener(Decide decide);
    void decide(PolicyAction action);

    Decide m_decide;
    bool m_decided { false };
};

} // namespace web
