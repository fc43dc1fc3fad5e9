/*
 * Counts successful calls; once the count reaches the chosen index, every call throws and the
 * count stops rising.
 */
#include "film/memory/FailingCalls.h"

#include <string>

#include "film/memory/MemoryFileError.h"

namespace film {

void FailingCalls::Count(const char* operation)
{
    if (m_failFrom && m_calls >= *m_failFrom)
        throw MemoryFileError(std::string("simulated failure of ") + operation);
    ++m_calls;
}

}  // namespace film
