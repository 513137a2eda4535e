#pragma once

namespace sim {

// The simulated object of a business interface that declares no operation
// yet: it exists, so a getter can hand it out, and it answers nothing. An
// interface that gains operations gets its own simulated class instead (this
// one then no longer compiles for it).
template <class Interface>
class SimStub final : public Interface { };

} // namespace sim
