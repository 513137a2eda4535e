#include "sim/test/ModuleTest.h"

namespace sim::test {

void ModuleTest::SetUp()
{
    BusinessTest::SetUp();
    m_bringUp = std::make_unique<ModuleBringUp>(layer(), &failOnFailedStep);
    beforeStartUp();
    m_bringUp->startUp(modules());
}

void ModuleTest::failOnFailedStep(const std::string& text, bool failed)
{
    if (failed)
        ADD_FAILURE() << "bringing modules up or down: " << text;
}

// The modules go before the business layer and the platform state they use.
void ModuleTest::TearDown()
{
    m_bringUp.reset();
    BusinessTest::TearDown();
}

} // namespace sim::test
