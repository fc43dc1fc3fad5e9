#pragma once

// Message maps: each class lists the messages it handles, in the order it declares them, and chains to
// its base class's map. The first matching entry, most derived class first, handles the message.
//
//   class CMyDialog : public CDialog { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_OPEN, OnOpen)
//   END_MESSAGE_MAP()
#include <type_traits>

#include "framework/include/WinUser.h"

class CCmdTarget;

// Marks message handlers in class declarations.
#define afx_msg

// The message as an entry's handler receives it.
struct AFX_MESSAGE {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 ends the map
    UINT nCode;     // WM_COMMAND, WM_NOTIFY: the notification code
    UINT nID;       // WM_COMMAND, WM_NOTIFY: the first and last command or control id
    UINT nLastID;
    LRESULT (*pfn)(CCmdTarget* target, const AFX_MESSAGE& message);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const \
    { \
        return GetThisMessageMap(); \
    } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() \
    { \
        using ThisClass = theClass; \
        using TheBaseClass = baseClass; \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "map chained to a class that is not a base"); \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP() \
    { \
        0, 0, 0, 0, nullptr \
    } \
    } \
    ; \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, messageEntries}; \
    return &messageMap; \
    }

#define AFX_MSG_HANDLER(body) \
    +[](CCmdTarget* target, [[maybe_unused]] const AFX_MESSAGE& m) -> LRESULT { \
        [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(target); \
        body \
    }

// Commands and control notifications
#define ON_COMMAND(id, memberFxn) \
    { \
        WM_COMMAND, 0, UINT(id), UINT(id), AFX_MSG_HANDLER(self->memberFxn(); return 0;) \
    } \
    ,
#define ON_CONTROL(code, id, memberFxn) \
    { \
        WM_COMMAND, UINT(code), UINT(id), UINT(id), AFX_MSG_HANDLER(self->memberFxn(); return 0;) \
    } \
    ,
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn)  ON_CONTROL(EN_CHANGE, id, memberFxn)

// void memberFxn(NMHDR* pNMHDR, LRESULT* pResult): a WM_NOTIFY of that code from that control
#define ON_NOTIFY(code, id, memberFxn) \
    { \
        WM_NOTIFY, UINT(code), UINT(id), UINT(id), \
            AFX_MSG_HANDLER(LRESULT result = 0; self->memberFxn(reinterpret_cast<NMHDR*>(m.lParam), &result); \
                            return result;) \
    } \
    ,

// Notifications the parent sends back to the control they came from
#define ON_CONTROL_REFLECT(code, memberFxn) \
    { \
        WM_REFLECT_BASE + WM_COMMAND, UINT(code), 0, 0, AFX_MSG_HANDLER(self->memberFxn(); return 0;) \
    } \
    ,
// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor): the control's own colours, asked before the parent's
#define ON_WM_CTLCOLOR_REFLECT() \
    { \
        WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, \
            AFX_MSG_HANDLER(return reinterpret_cast<LRESULT>(self->CtlColor( \
                CDC::FromHandle(reinterpret_cast<HDC>(m.wParam)), UINT(m.lParam)));) \
    } \
    ,

// A message of the program's own (WM_APP and after): LRESULT memberFxn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) \
    { \
        UINT(message), 0, 0, 0, AFX_MSG_HANDLER(return self->memberFxn(m.wParam, m.lParam);) \
    } \
    ,

// Window messages
#define ON_WM_PAINT() \
    { \
        WM_PAINT, 0, 0, 0, AFX_MSG_HANDLER(self->OnPaint(); return 0;) \
    } \
    ,
#define ON_WM_CLOSE() \
    { \
        WM_CLOSE, 0, 0, 0, AFX_MSG_HANDLER(self->OnClose(); return 0;) \
    } \
    ,
#define ON_WM_SYSCOMMAND() \
    { \
        WM_SYSCOMMAND, 0, 0, 0, AFX_MSG_HANDLER(self->OnSysCommand(UINT(m.wParam), m.lParam); return 0;) \
    } \
    ,
// void OnDropFiles(HDROP hDropInfo): files dropped on a window that accepts them (DragAcceptFiles)
#define ON_WM_DROPFILES() \
    { \
        WM_DROPFILES, 0, 0, 0, AFX_MSG_HANDLER(self->OnDropFiles(reinterpret_cast<HDROP>(m.wParam)); return 0;) \
    } \
    ,
// void OnSize(UINT nType, int cx, int cy): the client area's new size
#define ON_WM_SIZE() \
    { \
        WM_SIZE, 0, 0, 0, \
            AFX_MSG_HANDLER(self->OnSize(UINT(m.wParam), int(LOWORD(DWORD(m.lParam))), int(HIWORD(DWORD(m.lParam)))); \
                            return 0;) \
    } \
    ,
#define ON_WM_QUERYDRAGICON() \
    { \
        WM_QUERYDRAGICON, 0, 0, 0, AFX_MSG_HANDLER(return reinterpret_cast<LRESULT>(self->OnQueryDragIcon());) \
    } \
    ,
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR() \
    { \
        WM_SETCURSOR, 0, 0, 0, \
            AFX_MSG_HANDLER(return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(m.wParam)), \
                                                     LOWORD(DWORD(m.lParam)), HIWORD(DWORD(m.lParam)));) \
    } \
    ,
// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor): the parent's answer to a colour query
#define ON_WM_CTLCOLOR() \
    { \
        WM_CTLCOLOR, 0, 0, 0, \
            AFX_MSG_HANDLER(return reinterpret_cast<LRESULT>(self->OnCtlColor( \
                CDC::FromHandle(reinterpret_cast<HDC>(m.wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(m.lParam)), \
                m.message - WM_CTLCOLORSTATIC + CTLCOLOR_STATIC));) \
    } \
    ,
