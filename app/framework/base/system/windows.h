#pragma once

// The framework's stand-in for the system header that Windows programs take their Win32 names from, for
// systems that have none. The build puts this folder on the include path there; on Windows <windows.h> is
// the system's own. Like the system's, it leaves out the shell, the common dialogs and COM (<shellapi.h>,
// <commdlg.h>, <shobjidl.h>).
#include "app/framework/base/system/windef.h"
#include "app/framework/base/system/winerror.h"
#include "app/framework/base/system/wintypes.h"
#include "app/framework/base/system/winbase.h"
#include "app/framework/base/system/winuser.h"
#include "app/framework/base/system/wingdi.h"
#include "app/framework/base/system/winreg.h"
