#pragma once

// Which object each window belongs to, and the window procedure that hands its messages to that object's
// message map. A window the framework subclasses keeps the system's own procedure for what no map handles.
#include "framework/include/CWnd.h"

// The object attached to the window; nullptr when none is.
CWnd* AttachedObject(HWND hWnd);
// Ties the object to the window (both must be free); with subclass, the window's messages go through the
// object's WindowProc from now on, until the window is destroyed.
bool AttachObject(HWND hWnd, CWnd* wnd, bool subclass);
// Unties them; a subclassed window gets its own procedure back.
void DetachObject(HWND hWnd);
// The procedure of a subclassed window: the object's WindowProc, an exception from its handlers shown
// and stopped there; the object let go when the window is destroyed.
LRESULT CALLBACK ObjectWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The system's own handling of a message, for a window the framework may have subclassed.
LRESULT SystemWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The framework keeps temporary objects (for windows without one of their own) until the program is idle.
CWnd* TemporaryObject(HWND hWnd);
void ReleaseTemporaryObjects();

// Offers a mouse or keyboard message to PreTranslateMessage of the target's object and then its
// parents'; true when one of them ate it.
bool PreTranslateWalk(MSG& msg);
