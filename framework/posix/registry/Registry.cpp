/*
 * Implements part of the Win32 registry API over two roots. HKEY_CLASSES_ROOT is read-only and
 * rebuilt from CurrentRegistryRoots on each look-up. HKEY_CURRENT_USER lives in a file that a
 * CurrentUserStore reads, and rewrites on each change. Opened keys are handles into one
 * process-wide table of root, path and access, guarded by a mutex, which the two predefined root
 * handles never enter. Every query goes through LookUp and every change through
 * CurrentUserStore::Change, so no key contents are kept between calls.
 */
#include "framework/include/Registry.h"

#include "framework/posix/registry/CurrentUserStore.h"
#include "framework/posix/registry/RegistryExportFormat.h"
#include "framework/posix/registry/RegistryHive.h"
#include "framework/posix/registry/RegistryRoots.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Root { ClassesRoot, CurrentUser };

// What a handle stands for: a key path under a root and the access it grants.
struct OpenKey {
    Root root;
    std::string path;
    REGSAM access;
};

// Handles are taken from nextHandle, which only counts up, so a closed handle's number is not
// given out again; the map holds the OpenKey each one stands for.
struct RegistryState {
    std::mutex lock;
    std::map<std::uintptr_t, OpenKey> handles;
    std::uintptr_t nextHandle = 0x100;
};

RegistryState& State()
{
    static RegistryState state;
    return state;
}

// The predefined roots resolve without the table: HKEY_CLASSES_ROOT grants KEY_READ and
// HKEY_CURRENT_USER KEY_ALL_ACCESS. Other handles are copied out under the lock, so the caller
// keeps its OpenKey even if the handle is closed meanwhile.
std::optional<OpenKey> Resolve(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT)
        return OpenKey{Root::ClassesRoot, "", KEY_READ};
    if (key == HKEY_CURRENT_USER)
        return OpenKey{Root::CurrentUser, "", KEY_ALL_ACCESS};
    RegistryState& state = State();
    const std::lock_guard guard(state.lock);
    const auto found = state.handles.find(reinterpret_cast<std::uintptr_t>(key));
    if (found == state.handles.end())
        return std::nullopt;
    return found->second;
}

HKEY NewHandle(OpenKey key)
{
    RegistryState& state = State();
    const std::lock_guard guard(state.lock);
    const std::uintptr_t handle = state.nextHandle++;
    state.handles.emplace(handle, std::move(key));
    return reinterpret_cast<HKEY>(handle);
}

// The full path of subKey below `base`; nullopt when a part of it is empty.
std::optional<std::string> JoinPath(const std::string& base, LPCSTR subKey)
{
    // A null subKey means the key itself, like an empty one.
    const std::string_view sub = subKey ? subKey : "";
    if (sub.empty())
        return base;
    // Each backslash-separated part must be non-empty: "a\b" passes, while "\a", "a\\b" and "a\"
    // give nullopt.
    for (std::size_t start = 0;;) {
        const auto end = sub.find('\\', start);
        if (end == start || start == sub.size())
            return std::nullopt;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // Under a root the path is the subkey alone; below another key the two are joined with one
    // backslash.
    return base.empty() ? std::string(sub) : base + '\\' + std::string(sub);
}

CurrentUserStore CurrentUser()
{
    // Made afresh on each call and holding only the file's path, so nothing is read until it is
    // asked.
    return CurrentUserStore(CurrentRegistryRoots().CurrentUserFile());
}

RegistryHive ClassesRoot()
{
    // Every listed path becomes a key, and one with text gets it as its default value: REG_SZ with
    // a terminating zero added.
    RegistryHive hive;
    for (const auto& [path, value] : CurrentRegistryRoots().ClassesRoot()) {
        hive.CreateKey(path);
        if (value) {
            RegistryValue text{REG_SZ, {value->begin(), value->end()}};
            text.data.push_back(0);
            hive.SetValue(path, "", std::move(text));
        }
    }
    return hive;
}

// The Win32 exchange of a caller's buffer: *size (when given) receives the size of the bytes, which are
// copied only into a buffer given and large enough; a smaller one gets ERROR_MORE_DATA and stays untouched.
template <typename Byte, typename Size> LONG HandOver(const std::vector<BYTE>& bytes, Byte* data, Size* size)
{
    // Without a size there is nowhere to report the length, so the call succeeds and copies
    // nothing.
    if (!size)
        return ERROR_SUCCESS;
    const Size room = *size;
    *size = static_cast<Size>(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    // For 12 bytes and a 10-byte buffer, *size becomes 12 and the buffer stays untouched, so the
    // caller can retry with 12.
    if (room < *size)
        return ERROR_MORE_DATA;
    std::copy(bytes.begin(), bytes.end(), data);
    return ERROR_SUCCESS;
}

// What a root says of a key and one of its values.
RegistryExportAnswer LookUp(Root root, std::string_view path, std::string_view valueName)
{
    // The current user's answer comes from the file; the classes root is answered from a hive
    // built for this one question.
    if (root == Root::CurrentUser)
        return CurrentUser().LookUp(path, valueName);
    const RegistryHive hive = ClassesRoot();
    const RegistryValue* value = hive.FindValue(path, valueName);
    return {hive.KeyExists(path), value ? std::optional(*value) : std::nullopt};
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    const std::optional<OpenKey> parent = Resolve(key);
    if (!parent)
        return ERROR_INVALID_HANDLE;
    if (!result)
        return ERROR_INVALID_PARAMETER;
    const std::optional<std::string> path = JoinPath(parent->path, subKey);
    if (!path)
        return ERROR_BAD_PATHNAME;
    // An empty value name here only asks whether the key exists.
    if (!LookUp(parent->root, *path, "").keyExists)
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle({parent->root, *path, access});
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition)
{
    const std::optional<OpenKey> parent = Resolve(key);
    if (!parent)
        return ERROR_INVALID_HANDLE;
    if (!result)
        return ERROR_INVALID_PARAMETER;
    // Keys are created only under the current user, and only through a handle whose access
    // includes KEY_CREATE_SUB_KEY.
    if (parent->root == Root::ClassesRoot || !(parent->access & KEY_CREATE_SUB_KEY))
        return ERROR_ACCESS_DENIED;
    const std::optional<std::string> path = JoinPath(parent->path, subKey);
    if (!path)
        return ERROR_BAD_PATHNAME;
    // The path is checked with IsStorableRegistryName before the store is locked.
    if (!IsStorableRegistryName(*path))
        return ERROR_INVALID_PARAMETER;

    // A key that is there is opened without taking the store's lock for a change.
    bool created = false;
    // `created` takes CreateKey's result, and a false result lets Change write nothing; an
    // existing key leaves it false, and disposition then reports an opened key.
    const LONG status = LookUp(Root::CurrentUser, *path, "").keyExists
                            ? ERROR_SUCCESS
                            : CurrentUser().Change([&](RegistryHive& hive) { return created = hive.CreateKey(*path); });
    if (status != ERROR_SUCCESS)
        return status;
    *result = NewHandle({Root::CurrentUser, *path, access});
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size)
{
    const std::optional<OpenKey> open = Resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    // A buffer with no size to say how large it is cannot be filled.
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    const std::optional<RegistryValue> value = LookUp(open->root, open->path, valueName ? valueName : "").value;
    if (!value)
        return ERROR_FILE_NOT_FOUND;

    // The type is given even when the buffer then turns out to be too small.
    if (type)
        *type = value->type;
    return HandOver(value->data, data, size);
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    const std::optional<OpenKey> open = Resolve(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    // Values are set only under the current user, and only through a handle whose access includes
    // KEY_SET_VALUE.
    if (open->root == Root::ClassesRoot || !(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    const std::string name = valueName ? valueName : "";
    // Null data is accepted only with a size of zero, which stores an empty value.
    if ((!data && size != 0) || !IsStorableRegistryName(name))
        return ERROR_INVALID_PARAMETER;
    // The bytes are copied as given, with no terminator added, before the store is locked.
    RegistryValue value{type, data ? std::vector<BYTE>(data, data + size) : std::vector<BYTE>()};
    // Each value set is one locked read of the whole file followed by its atomic rewrite.
    return CurrentUser().Change([&](RegistryHive& hive) {
        hive.SetValue(open->path, name, std::move(value));
        return true;
    });
}

// Gives the default value of a key as text: the subkey path is joined as in RegOpenKeyExA, no
// access is checked, and the size is a LONG.
LONG RegQueryValueA(HKEY key, LPCSTR subKey, LPSTR data, PLONG size)
{
    const std::optional<OpenKey> parent = Resolve(key);
    if (!parent)
        return ERROR_INVALID_HANDLE;
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    const std::optional<std::string> path = JoinPath(parent->path, subKey);
    if (!path)
        return ERROR_BAD_PATHNAME;
    const std::optional<RegistryValue> value = LookUp(parent->root, *path, "").value;
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    // Only the two string types count as text; any other type gives ERROR_INVALID_DATA.
    if (value->type != REG_SZ && value->type != REG_EXPAND_SZ)
        return ERROR_INVALID_DATA;

    // The text ends at its first zero, which the stored bytes need not hold.
    std::vector<BYTE> text(value->data.begin(), std::find(value->data.begin(), value->data.end(), BYTE{0}));
    // Exactly one terminator follows the text, so both "ab\0\0" and "ab" go out as the 3 bytes
    // "ab\0".
    text.push_back(0);
    return HandOver(text, data, size);
}

LONG RegCloseKey(HKEY key)
{
    // Closing a predefined root succeeds and removes nothing; a handle closed twice fails the
    // second time with ERROR_INVALID_HANDLE.
    if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER)
        return ERROR_SUCCESS;
    RegistryState& state = State();
    const std::lock_guard guard(state.lock);
    return state.handles.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
