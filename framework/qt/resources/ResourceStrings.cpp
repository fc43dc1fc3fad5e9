/*
 * Copies a string resource of the program's own resource handle into a caller's buffer, truncating
 * it and always terminating it.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "framework/include/CWinApp.h"
#include "framework/qt/resources/ResourceTables.h"

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    std::string text;
    // Returns 0 for another instance, no buffer, no room or an unknown id. A found empty string
    // also gives 0.
    if (instance != AfxGetResourceHandle() || !buffer || size <= 0 || !Resources::FindString(int(id), text))
        return 0;
    // Leaves room for the terminator. For example, "Hello world" with size 5 copies "Hell" and
    // returns 4.
    const std::size_t copied = std::min(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return int(copied);
}
