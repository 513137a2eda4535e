#pragma once

#include <memory>

#include "sim/SimBusinessLayer.h"
#include "sim/test/TypedCallLog.h"
#include "ui/test/UITest.h"

namespace sim::test {

// The fixture of module tests: on top of the window-system fixture's fresh
// state, a fresh message-queue service with a fresh simulated business layer
// registered on it. A fixture that needs a module left out overrides
// layerOptions(); a test can also replace the layer with other options.
class BusinessTest : public ui::test::UITest {
protected:
    void SetUp() override;
    void TearDown() override;

    virtual SimBusinessLayer::Options layerOptions() const { return {}; }
    // Drops the current layer and registers a fresh one with these options.
    void replaceLayer(SimBusinessLayer::Options options);

    SimBusinessLayer& layer() { return *m_layer; }
    SimPTApp& ptApp() { return m_layer->ptApp(); }
    SimConfApp& confApp() { return m_layer->confApp(); }
    // The calls the modules made, asked by member pointer.
    TypedCallLog calls() { return TypedCallLog(m_layer->calls()); }

private:
    std::unique_ptr<SimBusinessLayer> m_layer;
};

} // namespace sim::test
