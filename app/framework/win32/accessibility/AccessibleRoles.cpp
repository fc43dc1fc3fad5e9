/*
 * Sets the role that assistive tools report for a static control, through the system's annotation
 * service.
 */
#include "app/framework/include/Accessibility.h"

#include <cwchar>
#include <initguid.h>  // the annotation service's class and property ids, defined here
#include <oleacc.h>

BOOL SetAccessibleRole(HWND hWnd, DWORD role)
{
    wchar_t className[16] = {};
    // Sixteen characters are enough for "Static"; a longer class name is cut short and so never
    // matches.
    if (!GetClassNameW(hWnd, className, 16) || _wcsicmp(className, L"Static") != 0)
        return FALSE;
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return FALSE;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = LONG(role);
    // The role is set on the window's client object itself. The service is released whether or not
    // setting the role succeeded.
    const HRESULT set = services->SetHwndProp(hWnd, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, value);
    services->Release();
    return SUCCEEDED(set);
}
