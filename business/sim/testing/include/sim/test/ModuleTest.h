#pragma once

#include <memory>
#include <vector>

#include "sim/ModuleBringUp.h"
#include "sim/test/BusinessTest.h"

namespace sim::test {

// The fixture of module feature tests: on the simulated business layer's
// fresh state, the modules a fixture names are brought up in SetUp exactly as
// the host brings them up and brought down in TearDown. A step of either that
// goes wrong fails the test.
class ModuleTest : public BusinessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The modules to bring up, in order.
    virtual std::vector<ModuleBringUp::Module> modules() const = 0;
    // Runs on the fresh platform state, right before the modules come up
    // (what a fixture puts in place for the bring-up itself).
    virtual void beforeStartUp() { }

    ModuleBringUp& bringUp() { return *m_bringUp; }
    // A report of the bring-up's steps that fails the test on a failed one.
    static void failOnFailedStep(const std::string& text, bool failed);

private:
    std::unique_ptr<ModuleBringUp> m_bringUp;
};

} // namespace sim::test
