#pragma once

#include "qorlib/QorString.h"

namespace Qor {

// A file path held as the library's string.
class CFileName : public CStringT<char> {
public:
    using CStringT<char>::CStringT;
    CFileName() = default;

    // The folder under which the library and its users keep their log files:
    // <user data folder>/logs. It is named, not created.
    static CFileName GetLogParentPath();
    // A well-known folder of the library by its code; empty for a code it
    // does not know. Code 5: the cache of participants' pictures,
    // <user cache folder>/vela/avatars. Named, not created; `flag` is kept for
    // callers and has no effect.
    static CFileName GetSpecialDirectory(int32_t folder, int32_t flag);
    static constexpr int32_t kAvatarCacheFolder = 5;
};

} // namespace Qor
