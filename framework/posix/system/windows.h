#pragma once

// The framework's stand-in for the system header that Windows programs take their Win32 names from, for
// systems that have none. The build puts this folder on the include path there; on Windows <windows.h> is
// the system's own. Like the system's, it leaves out the shell, the common dialogs and COM (<shellapi.h>,
// <commdlg.h>, <shobjidl.h>).
#include "framework/posix/system/windef.h"
#include "framework/posix/system/winerror.h"
#include "framework/posix/system/wintypes.h"
#include "framework/posix/system/winbase.h"
#include "framework/posix/system/winuser.h"
#include "framework/posix/system/wingdi.h"
#include "framework/posix/system/winreg.h"
