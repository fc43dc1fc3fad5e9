/*
 * Reads and writes the browser's last folder in the application's profile, under the registry key
 * and profile name that the application object holds.
 */
#include "app/browser/BrowserFolderSetting.h"

#include <filesystem>

#include "framework/include/FileNames.h"
#include "framework/include/Framework.h"
#include "framework/include/HomeFolder.h"
#include "framework/include/Profile.h"

std::string RememberedBrowserFolder()
{
    const CWinApp* app = AfxGetApp();
    const std::string folder =
        ProfileGetString(app->m_pszRegistryKey, app->m_pszProfileName, BrowserFolderSection, BrowserFolderEntry, "");
    std::error_code failed;
    // An empty or vanished folder gives the home folder, and so does one whose check fails; the
    // error code reports that failure instead of throwing.
    if (!folder.empty() && std::filesystem::is_directory(FileSystemPath(folder), failed))
        return folder;
    return HomeFolder();
}

void RememberBrowserFolder(const std::string& folder)
{
    const CWinApp* app = AfxGetApp();
    ProfileWriteString(app->m_pszRegistryKey, app->m_pszProfileName, BrowserFolderSection, BrowserFolderEntry, folder);
}
