#pragma once

// The root of every class with a message map: finds the entry that handles a message or a command.
#include "framework/include/MessageMap.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler of command nID with notification nCode from this object's map or its bases;
    // FALSE when none handles it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry for the message, searching this class's map and then its bases' in declaration
    // order; nullptr when none matches. code and id are looked at for WM_COMMAND and its reflection.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;
};
