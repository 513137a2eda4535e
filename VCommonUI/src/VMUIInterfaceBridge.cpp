/*
 * Holds weak links to objects that other code registers, and hands them out through one shared
 * bridge. Getters and setters go through read and write under a single mutex, so they can be
 * called from different threads. The bridge keeps none of these objects alive: a getter finds null
 * before registration and after the object is destroyed.
 */
#include "VCommonUI/VMUIInterfaceBridge.h"

#include "base/Singleton.h"

namespace {

template <class T>
std::shared_ptr<T> read(std::mutex& mutex, const std::weak_ptr<T>& holder)
{
    // The lock guards the weak pointer itself, which must not be copied and assigned at once. The
    // returned strong pointer keeps the object alive for the caller after the lock is gone.
    std::lock_guard lock(mutex);
    return holder.lock();
}

template <class T>
void write(std::mutex& mutex, std::weak_ptr<T>& holder, const std::shared_ptr<T>& value)
{
    std::lock_guard lock(mutex);
    // A null value empties the slot. Replacing a weak link cannot destroy the old object, so no
    // destructor of it runs under the lock.
    holder = value;
}

} // namespace

VMUIInterfaceBridge* VMUIInterfaceBridge::sharedBridge()
{
    static base::Singleton<VMUIInterfaceBridge> instance(
        [] { return std::shared_ptr<VMUIInterfaceBridge>(new VMUIInterfaceBridge()); });
    return instance.get();
}

VMUIInterfaceBridgeTarget VMUIInterfaceBridge::vmPTData() const
{
    return VMUIInterfaceBridgeTarget(read(m_mutex, m_vmPTData));
}

void VMUIInterfaceBridge::setVmPTData(const std::shared_ptr<VMUIInterfaceBridgeDataProtocol>& target)
{
    write(m_mutex, m_vmPTData, target);
}

VMUIInterfaceBridgeTarget VMUIInterfaceBridge::vmpMTData() const
{
    return VMUIInterfaceBridgeTarget(read(m_mutex, m_vmpMTData));
}

void VMUIInterfaceBridge::setVmpMTData(const std::shared_ptr<VMUIInterfaceBridgeDataProtocol>& target)
{
    write(m_mutex, m_vmpMTData, target);
}

std::shared_ptr<base::Object> VMUIInterfaceBridge::vmPMainWindowController() const
{
    return read(m_mutex, m_vmPMainWindowController);
}

void VMUIInterfaceBridge::setVmPMainWindowController(const std::shared_ptr<base::Object>& controller)
{
    write(m_mutex, m_vmPMainWindowController, controller);
}

std::shared_ptr<VMExternalDeviceHelperProtocol> VMUIInterfaceBridge::vmPExternalDeviceHelper() const
{
    return read(m_mutex, m_vmPExternalDeviceHelper);
}

void VMUIInterfaceBridge::setVmPExternalDeviceHelper(const std::shared_ptr<VMExternalDeviceHelperProtocol>& helper)
{
    write(m_mutex, m_vmPExternalDeviceHelper, helper);
}
