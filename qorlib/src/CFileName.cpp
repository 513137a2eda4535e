#include "qorlib/CFileName.h"

#include "qorlib/UserDataFolder.h"

namespace Qor {

CFileName CFileName::GetLogParentPath() { return CFileName((UserDataFolder() / "logs").c_str()); }

} // namespace Qor
