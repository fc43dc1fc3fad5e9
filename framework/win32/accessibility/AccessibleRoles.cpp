/*
 * Sets accessibility annotations on a window's client object: a role only on static controls, a
 * name on any live window. Each call makes an annotation-service object, sets one property and
 * releases it; the result is FALSE when the window check fails, the service cannot be made or the
 * property cannot be set.
 */
#include "framework/include/Accessibility.h"

#include <cwchar>
#include <initguid.h>  // the annotation service's class and property ids, defined here
#include <oleacc.h>

#include "framework/win32/text/WideText.h"

namespace {

// Annotates the window's own object through the system's annotation service.
template <typename Annotate> BOOL WithAnnotations(Annotate annotate)
{
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return FALSE;
    // The HRESULT of the set decides the result; the service is released whether it succeeded or
    // not.
    const HRESULT set = annotate(*services);
    services->Release();
    return SUCCEEDED(set);
}

}  // namespace

BOOL SetAccessibleRole(HWND hWnd, DWORD role)
{
    // Class names are compared case-blind, so only a window of the static class gets a role.
    wchar_t className[16] = {};
    if (!GetClassNameW(hWnd, className, 16) || _wcsicmp(className, L"Static") != 0)
        return FALSE;
    return WithAnnotations([&](IAccPropServices& services) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_I4;
        value.lVal = LONG(role);
        return services.SetHwndProp(hWnd, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, value);
    });
}

BOOL SetAccessibleName(HWND hWnd, LPCSTR name)
{
    if (!IsWindow(hWnd))
        return FALSE;
    // A null name becomes an empty one; the program's 8-bit text is converted to wide before it is
    // set.
    const std::wstring wide = WideFromProgramText(name ? name : "");
    return WithAnnotations([&](IAccPropServices& services) {
        return services.SetHwndPropStr(hWnd, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, wide.c_str());
    });
}
