// The working set, the kernel handles the process holds (as GetProcessHandleCount says, and as counted in
// the system's handle table, which Wine keeps where it answers GetProcessHandleCount with 0), its GDI and
// USER objects (GetGuiResources; a stub answering 0 under Wine) and its windows, counted one by one.
#include "bench/browser/ProcessFigures.h"

#include <windows.h>
#include <psapi.h>
#include <winternl.h>

#include <vector>

namespace {

double WorkingSetMiB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
               ? double(counters.WorkingSetSize) / (1024 * 1024)
               : -1;
}

double HandleCount()
{
    DWORD count = 0;
    return GetProcessHandleCount(GetCurrentProcess(), &count) ? double(count) : -1;
}

// SYSTEM_HANDLE_INFORMATION, which <winternl.h> does not describe.
struct HandleEntry {
    ULONG processId;
    BYTE objectType;
    BYTE flags;
    USHORT handle;
    PVOID object;
    ACCESS_MASK access;
};
struct HandleTable {
    ULONG count;
    HandleEntry entries[1];
};

double HandlesInSystemTable()
{
    constexpr NTSTATUS kTooSmall = NTSTATUS(0xC0000004L);
    std::vector<char> buffer(1 << 20);
    NTSTATUS status;
    while ((status = NtQuerySystemInformation(SYSTEM_INFORMATION_CLASS(16), buffer.data(), ULONG(buffer.size()),
                                              nullptr)) == kTooSmall)
        buffer.resize(buffer.size() * 2);
    if (status < 0)
        return -1;
    const auto* table = reinterpret_cast<const HandleTable*>(buffer.data());
    long count = 0;
    for (ULONG i = 0; i < table->count; ++i)
        count += table->entries[i].processId == GetCurrentProcessId();
    return double(count);
}

BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<long*>(count);
    return TRUE;
}

// A top-level window of this process and every window within it (EnumChildWindows goes all the way down).
BOOL CALLBACK CountTopLevel(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) {
        ++*reinterpret_cast<long*>(count);
        EnumChildWindows(window, CountChild, count);
    }
    return TRUE;
}

double WindowCount()
{
    long count = 0;
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return double(count);
}

double GuiObjects(DWORD kind)
{
    return double(GetGuiResources(GetCurrentProcess(), kind));
}

}  // namespace

std::vector<ProcessFigure> ProcessFigures()
{
    return {
        {"working set (MiB)", WorkingSetMiB(), 1},       {"handles", HandleCount(), 0},
        {"handle table", HandlesInSystemTable(), 0},     {"GDI objects", GuiObjects(GR_GDIOBJECTS), 0},
        {"USER objects", GuiObjects(GR_USEROBJECTS), 0}, {"windows", WindowCount(), 0},
    };
}
