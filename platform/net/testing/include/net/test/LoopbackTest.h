#pragma once

#include "base/test/PlatformTest.h"
#include "base/test/RunLoopWait.h"
#include "net/test/LoopbackServer.h"

namespace net::test {

// PlatformTest with a running loopback server, stopped before the platform
// state is torn down.
class LoopbackTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        ASSERT_TRUE(m_server.start());
    }
    void TearDown() override
    {
        m_server.stop();
        PlatformTest::TearDown();
    }

    LoopbackServer& server() { return m_server; }

private:
    LoopbackServer m_server;
};

} // namespace net::test
