#pragma once

#include <string>
#include <typeinfo>

namespace base {

// The name of an object's class as the running program knows it, without
// namespaces ("Window", "VPConfMainWindow"), so that code can recognise
// objects of classes it cannot include (another module's windows).
std::string runtimeClassName(const std::type_info& type);

template <class T>
std::string runtimeClassNameOf(const T& object)
{
    return runtimeClassName(typeid(object));
}

} // namespace base
