#pragma once

#include <memory>

#include "base/Object.h"

// The in-meeting module's participant query helper: names, roles and counts
// of the meeting's users by id.
//
// Not built yet: only the role query of the leave window is declared,
// answering NO. No helper is made, so sharedHelper answers null and callers
// take every answer as NO.
class VMUserHelper : public base::Object {
public:
    // Null while no helper exists.
    static VMUserHelper* sharedHelper();
    // Puts `helper` in the shared helper's place (null drops it), so that a
    // test can choose the answers.
    static void setSharedInstance(std::shared_ptr<VMUserHelper> helper);

    virtual bool amIHost() const { return false; }

protected:
    VMUserHelper() = default;
};
