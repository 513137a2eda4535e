#pragma once

#include "business/IAlternativeHostSupport.h"

namespace sim {

// The account's answer whether it may name alternative hosts; a test or a
// scenario offers it as the app's GetAlternativeHostSupport answer.
class SimAlternativeHostSupport final : public IAlternativeHostSupport {
public:
    explicit SimAlternativeHostSupport(bool supported = true) : m_supported(supported) { }

    bool IsSupportAlternativeHost() override { return m_supported; }
    void setSupported(bool supported) { m_supported = supported; }

private:
    bool m_supported;
};

} // namespace sim
