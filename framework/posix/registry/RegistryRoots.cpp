/*
 * Picks the registry roots in use: a pointer set through UseRegistryRoots wins, and otherwise a
 * static default instance answers, with the pointer kept atomic for reads from any thread.
 */
#include "framework/posix/registry/RegistryRoots.h"

#include <atomic>

#include "framework/posix/registry/CurrentUserStore.h"
#include "framework/posix/registry/DesktopHtmlHandler.h"

namespace {

std::atomic<const RegistryRoots*> g_roots = nullptr;

}  // namespace

std::filesystem::path RegistryRoots::CurrentUserFile() const
{
    return CurrentUserStore::DefaultFile();
}

ClassesRootKeys RegistryRoots::ClassesRoot() const
{
    const std::optional<DesktopHtmlHandler> handler = FindDesktopHtmlHandler();
    if (!handler)
        return {};
    // Without a handler there are no keys. With one, .htm names its file type, and that type's
    // shell\open\command key holds the handler's command.
    return {{".htm", handler->fileType}, {handler->fileType + "\\shell\\open\\command", handler->command}};
}

const RegistryRoots& CurrentRegistryRoots()
{
    static const RegistryRoots desktop;
    const RegistryRoots* roots = g_roots.load();
    return roots ? *roots : desktop;
}

void UseRegistryRoots(const RegistryRoots* roots)
{
    g_roots.store(roots);
}
