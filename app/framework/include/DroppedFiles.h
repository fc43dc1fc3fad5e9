#pragma once

// Files dragged from the desktop and dropped on a window. A window that accepts them (DragAcceptFiles)
// takes a drag of local files only, as a copy or, when the source offers nothing else, a link: never a
// move, since the files stay where they are. Nothing is taken while the window is disabled. The drop
// arrives afterwards as WM_DROPFILES, whose wParam is an HDROP that the handler reads with DragQueryFileA
// and gives back with DragFinish.
#include "app/framework/include/WinTypes.h"

void DragAcceptFiles(HWND hWnd, BOOL fAccept);

// iFile 0xFFFFFFFF: the number of files dropped. Otherwise the length of file iFile's full path (without
// the terminating zero) when lpszFile is nullptr, else the path copied into lpszFile (at most cch - 1
// bytes and a zero) and the number of bytes copied; 0 when there is no file iFile.
UINT DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch);

// Frees what the drop holds; the handle is not valid afterwards.
void DragFinish(HDROP hDrop);
