// The program on the system's own windows, in the COM apartment its main() gives it, its settings in a
// registry key of its own that stands in for HKEY_CURRENT_USER in this process. A box the program brings
// up is shown, as there is no seam to answer it here: the soak then waits, where a screenshot shows why.
#include "bench/browser/BenchProgram.h"

#include <objbase.h>
#include <string>
#include <windows.h>

namespace {

std::wstring SettingsKey()
{
    return L"Software\\Reelwright Browser Bench " + std::to_wstring(GetCurrentProcessId());
}

}  // namespace

struct BenchProgram::System {
    HKEY settings = nullptr;
    bool comInitialized = false;
};

BenchProgram::BenchProgram(int&, char*[])
    : m_scratch(std::filesystem::temp_directory_path() / ("browser-bench-" + std::to_string(GetCurrentProcessId()))),
      m_system(new System)
{
    std::filesystem::create_directories(m_scratch);
    m_system->comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &m_system->settings, nullptr) == ERROR_SUCCESS)
        RegOverridePredefKey(HKEY_CURRENT_USER, m_system->settings);
}

BenchProgram::~BenchProgram()
{
    if (m_system->settings) {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(m_system->settings);
        RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey().c_str());
    }
    if (m_system->comInitialized)
        CoUninitialize();
    delete m_system;
    std::filesystem::remove_all(m_scratch);
}
