#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace base {

// An object whose methods are reached by selector name ("setValue:forKey:")
// with pointer-sized arguments, for code loaded at run time whose headers the
// caller does not have: the caller asks whether the object answers to a
// selector before it sends it.
class MessageObject {
public:
    virtual ~MessageObject() = default;
    virtual bool respondsToSelector(std::string_view selector) const = 0;
    // The method's pointer-sized result; 0 for a selector it does not answer.
    virtual intptr_t performSelector(std::string_view selector, std::span<const intptr_t> arguments) = 0;
};

// Classes of such objects, registered by name by the code that implements
// them (a library registers its classes when it is loaded and withdraws them
// before it is unloaded), and looked up by name.
class NamedClass {
public:
    using Maker = std::function<std::shared_ptr<MessageObject>()>;

    // Replaces a class of the same name. An empty name or maker registers nothing.
    static void registerClass(const std::string& name, Maker maker);
    static void unregisterClass(const std::string& name);
    // Null when no class of that name is registered.
    static std::shared_ptr<const NamedClass> classNamed(std::string_view name);

    NamedClass(std::string name, Maker maker);
    const std::string& name() const { return m_name; }
    // A new object of the class; null when the maker makes none.
    std::shared_ptr<MessageObject> makeInstance() const;

private:
    std::string m_name;
    Maker m_maker;
};

} // namespace base
