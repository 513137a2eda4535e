/*
 * Maps errno values to IOReturn codes; several values can share one code, as EACCES and EPERM do,
 * and a value not listed becomes the general kIOReturnError.
 */
#include "devices/IOReturn.h"

#include <cerrno>

namespace devices {

IOReturn ioReturnFromErrno(int error)
{
    switch (error) {
    case 0:
        return kIOReturnSuccess;
    case EACCES:
    case EPERM:
        return kIOReturnNotPermitted;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return kIOReturnNoDevice;
    case EBUSY:
        return kIOReturnExclusiveAccess;
    case EINVAL:
        return kIOReturnBadArgument;
    case ENOMEM:
        return kIOReturnNoMemory;
    case ENOTSUP:
        return kIOReturnUnsupported;
    default:
        return kIOReturnError;
    }
}

} // namespace devices
