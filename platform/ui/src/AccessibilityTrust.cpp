/*
 * Keeps one process-wide record of whether the process counts as trusted for accessibility,
 * untrusted until setProcessTrusted changes it, together with the number of prompts asked for.
 */
#include "ui/AccessibilityTrust.h"

#include <memory>

#include "base/Singleton.h"

namespace ui {

namespace {

struct TrustState {
    bool trusted { false };
    int prompts { 0 };
};

base::Singleton<TrustState>& trustState()
{
    static base::Singleton<TrustState> instance([] { return std::make_shared<TrustState>(); });
    return instance;
}

} // namespace

bool AccessibilityTrust::isProcessTrustedWithOptions(bool prompt)
{
    auto* state = trustState().get();
    if (!state)
        return false;
    // Prompts count just while trust is missing: two prompting calls before trust is given make
    // promptsShown return 2, and later calls leave it there.
    if (!state->trusted && prompt)
        ++state->prompts;
    return state->trusted;
}

void AccessibilityTrust::setProcessTrusted(bool trusted)
{
    if (auto* state = trustState().get())
        state->trusted = trusted;
}

int AccessibilityTrust::promptsShown()
{
    auto* state = trustState().get();
    return state ? state->prompts : 0;
}

} // namespace ui
