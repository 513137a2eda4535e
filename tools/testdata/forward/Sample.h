#pragma once

namespace lib {

// Declared in Forward.h: passes.
class Declared {
public:
    // Nested: not checked.
    struct Part {
        int value { 0 };
    };
};

// Missing from Forward.h: two violations.
class Missing final : public Declared {
};

template <class T>
struct MissingTemplate {
    T value;
};

} // namespace lib

namespace other {
// Declared in Forward.h, but in another namespace: a third violation.
class Elsewhere {
};
} // namespace other
