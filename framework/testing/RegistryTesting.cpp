/*
 * Puts a registry-roots object in the framework's place the first time either setter is called; it
 * answers with a test's own current-user file and classes-root keys and otherwise defers to the
 * base RegistryRoots. The two getters and two setters all take one mutex, so a test may change the
 * roots while another thread reads them.
 */
#include "framework/testing/RegistryTesting.h"

#include <mutex>

#include "framework/testing/InstalledStandIn.h"

namespace {

// The desktop's roots, except where a test gave its own.
class TestRegistryRoots : public RegistryRoots {
public:
    std::filesystem::path CurrentUserFile() const override
    {
        const std::lock_guard guard(m_lock);
        // An empty path counts as no override, which is how an empty path returns to the default.
        return m_currentUserFile.empty() ? RegistryRoots::CurrentUserFile() : m_currentUserFile;
    }

    ClassesRootKeys ClassesRoot() const override
    {
        std::optional<ClassesRootKeys> keys;
        {
            const std::lock_guard guard(m_lock);
            // The optional is copied under the lock and the default is asked for after it is
            // released, so the base call never runs with the mutex held.
            keys = m_classesRoot;
        }
        return keys ? *keys : RegistryRoots::ClassesRoot();
    }

    void SetCurrentUserFile(const std::filesystem::path& file)
    {
        const std::lock_guard guard(m_lock);
        m_currentUserFile = file;
    }

    void SetClassesRoot(const std::optional<ClassesRootKeys>& keys)
    {
        const std::lock_guard guard(m_lock);
        m_classesRoot = keys;
    }

private:
    mutable std::mutex m_lock;
    std::filesystem::path m_currentUserFile;
    std::optional<ClassesRootKeys> m_classesRoot;
};

TestRegistryRoots& Roots()
{
    return InstalledStandIn<TestRegistryRoots>(UseRegistryRoots);
}

}  // namespace

void SetCurrentUserStoreForTesting(const std::filesystem::path& file)
{
    Roots().SetCurrentUserFile(file);
}

void SetClassesRootForTesting(const std::optional<ClassesRootKeys>& keys)
{
    Roots().SetClassesRoot(keys);
}
