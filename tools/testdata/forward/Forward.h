#pragma once

namespace lib {
class Declared;
class Elsewhere;
} // namespace lib
