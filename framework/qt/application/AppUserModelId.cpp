/*
 * Stores the app ID as Qt's desktop file name. A null or empty ID is rejected with E_INVALIDARG,
 * and the name is left as it was.
 */
#include "framework/include/AppUserModelId.h"

#include <QGuiApplication>
#include <QString>

HRESULT SetCurrentProcessExplicitAppUserModelID(PCWSTR AppID)
{
    if (!AppID || !*AppID)
        return E_INVALIDARG;
    QGuiApplication::setDesktopFileName(QString::fromWCharArray(AppID));
    return S_OK;
}
