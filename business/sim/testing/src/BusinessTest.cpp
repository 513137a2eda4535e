#include "sim/test/BusinessTest.h"

namespace sim::test {

void BusinessTest::SetUp()
{
    UITest::SetUp();
    replaceLayer(layerOptions());
}

// The layer leaves the service before the service goes, and both go before
// the platform state is reset.
void BusinessTest::TearDown()
{
    m_layer.reset();
    QorMQ_DestroyService();
    UITest::TearDown();
}

void BusinessTest::replaceLayer(SimBusinessLayer::Options options)
{
    m_layer.reset();
    m_layer = std::make_unique<SimBusinessLayer>(options);
    m_layer->registerOn(*QorMQ_CreateService());
}

} // namespace sim::test
