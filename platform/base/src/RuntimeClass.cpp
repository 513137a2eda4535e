#include "base/RuntimeClass.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace base {

std::string runtimeClassName(const std::type_info& type)
{
    const char* mangled = type.name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments may hold namespaces of their own: cut at the last
    // "::" before any "<".
    const size_t end = name.find('<');
    const size_t colons = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace base
