/*
 * Records a test failure for a missing manager unless the project's declared list names it. The
 * lookup adds a prefix, so "audioMgr" is sought as "managers.audioMgr".
 */
#include "confui/test/MissingManagers.h"

#include <gtest/gtest.h>

#include <string>

#include "sim/test/DeclaredList.h"

namespace confui::test {

bool isDeclaredManager(std::string_view name)
{
    return sim::test::DeclaredList::project().names("managers." + std::string(name));
}

void failOnMissingManager(std::string_view name)
{
    if (!isDeclaredManager(name))
        ADD_FAILURE() << "the live meeting has no " << name
                      << " (built managers are made by their owner; one not built yet is named in DECLARED.txt)";
}

} // namespace confui::test
