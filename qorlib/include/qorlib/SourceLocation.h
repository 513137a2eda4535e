#pragma once

namespace Qor {

// Where a call was written: the file, line and function of the caller when
// taken as a default argument (`SourceLocation where = SourceLocation::current()`).
// Made from the compiler builtins that GCC and Clang share, so that it does not
// depend on the standard library's <source_location> (which some compilers
// still lack).
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION())
    {
        return SourceLocation(file, line, function);
    }

    constexpr const char* file_name() const { return m_file; }
    constexpr unsigned line() const { return static_cast<unsigned>(m_line); }
    constexpr const char* function_name() const { return m_function; }

private:
    constexpr SourceLocation(const char* file, int line, const char* function)
        : m_file(file)
        , m_line(line)
        , m_function(function)
    {
    }

    const char* m_file { "" };
    int m_line { 0 };
    const char* m_function { "" };
};

} // namespace Qor
