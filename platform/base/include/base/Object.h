#pragma once

#include <memory>

namespace base {

// The root of every object of the UI world. Objects are owned through
// std::shared_ptr (retain/release) and referred to without ownership through
// std::weak_ptr. Creation is two-step like alloc/init: a class's static
// create(...) allocates the object and then runs its init, so the object can
// hand out strong references to itself while it sets itself up. Constructors
// are private or protected; create() writes std::shared_ptr<T>(new T(...)).
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Identity comparison: two references are equal when they name one object.
    bool isEqual(const Object* other) const { return this == other; }

    template <class Self>
    std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
    template <class Self>
    std::weak_ptr<Self> weakSelf() { return self<Self>(); }

protected:
    Object() = default;
};

using ObjectRef = std::shared_ptr<Object>;
using WeakObjectRef = std::weak_ptr<Object>;

} // namespace base
