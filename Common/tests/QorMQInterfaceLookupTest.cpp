// Binding a business interface by module and class name.
#include "QorMQInterfaceLookup.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/test/PlatformTest.h"
#include "qorlib/CQorMessageQueueModule.h"

namespace {

// Each test gets a running service with one module that offers one interface. The module and the
// int behind the interface are fixture members, so the service has to let go of them before the
// fixture is destroyed.
class QorMQInterfaceLookupTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        service = QorMQ_CreateService();
        module.SetInterface("velaus.class.Thing", &thing);
        service->RegisterModule(&module);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the module leaves while the service still exists.
        service->UnregisterModule(&module);
        QorMQ_DestroyService();
        PlatformTest::TearDown();
    }

    Qor::IQorMessageQueueService* service { nullptr };
    Qor::CQorMessageQueueModule module { "com.velaus.module.Things" };
    int thing { 0 };
};

TEST_F(QorMQInterfaceLookupTest, FindsTheInterfaceOrLogsTheFirstMissingStepOnce)
{
    struct Case {
        bool withService;
        const char* module;
        const char* className;
        void* expected;
    };
    // The second row differs from the first in one letter's case, so class names must match
    // exactly.
    const std::vector<Case> cases = {
        { true, "com.velaus.module.Things", "velaus.class.Thing", &thing },
        { true, "com.velaus.module.Things", "velaus.class.thing", nullptr },
        { true, "com.velaus.module.Things", nullptr, nullptr },
        { true, "com.velaus.module.Other", "velaus.class.Thing", nullptr },
        { true, nullptr, "velaus.class.Thing", nullptr },
        { false, "com.velaus.module.Things", "velaus.class.Thing", nullptr },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Clearing per case makes the count below cover this lookup alone.
        log().clear();
        EXPECT_EQ(QorMQ_LookupInterface(c.withService ? service : nullptr, c.module, c.className), c.expected) << "case " << i;
        // A miss logs one failed assertion and still returns null to the caller; a hit logs none.
        EXPECT_EQ(log().count("Assert failed: 0. "), c.expected ? 0u : 1u) << "case " << i;
    }
}

} // namespace
