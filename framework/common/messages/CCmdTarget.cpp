/*
 * Finds and runs message-map handlers. FindMessageEntry walks the object's own map and then each
 * base map, taking the first entry that matches, so a derived class's entry wins over its base's.
 * The root map holds only the terminating entry and has no base.
 */
#include "framework/include/CCmdTarget.h"

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id)
{
    if (entry.nMessage != message)
        return false;
    // Commands and notifications match on their code and on an ID range; an entry for IDs 100 to
    // 105 catches ID 103.
    if (message == WM_COMMAND || message == WM_NOTIFY)
        return entry.nCode == code && entry.nID <= id && id <= entry.nLastID;
    // Reflected commands match on the code alone, whatever their ID.
    if (message == WM_REFLECT_BASE + WM_COMMAND)
        return entry.nCode == code;
    return true;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY noEntries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP rootMap = {nullptr, noEntries};
    return &rootMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage != 0; ++entry) {
            if (Matches(*entry, message, code, id))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, UINT(nCode), nID);
    if (!entry)
        return FALSE;
    // The handler gets the message rebuilt as WM_COMMAND, with the ID in the low word of WPARAM,
    // the code in the high word, and LPARAM 0.
    entry->pfn(this, AFX_MESSAGE{WM_COMMAND, MAKEWPARAM(WORD(nID), WORD(nCode)), 0});
    return TRUE;
}
