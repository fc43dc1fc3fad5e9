/*
 * Saves the variable's current value, then sets or unsets it, and on destruction restores the
 * saved value or unsets the variable if it had none.
 */
#include "tests/support/ScopedEnvironment.h"

#include <cstdlib>

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name))
{
    // Copied at once, since setenv may invalidate the pointer getenv returns.
    if (const char* saved = std::getenv(m_name.c_str()))
        m_saved = saved;
    if (value)
        setenv(m_name.c_str(), value->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_saved)
        setenv(m_name.c_str(), m_saved->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}
