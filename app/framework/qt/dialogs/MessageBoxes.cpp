#include <QApplication>
#include <QMessageBox>

#include "app/framework/include/CWinApp.h"
#include "app/framework/qt/dialogs/ModalLoops.h"
#include "app/framework/qt/windows/QtText.h"
#include "app/framework/testing/SeamState.h"
#include "app/framework/qt/windows/WindowRecord.h"

namespace {

QMessageBox::Icon IconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int ResultFor(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
    }
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const std::string title = caption ? caption : "Error";
    const std::string body = text ? text : "";
    if (Seams().answerMessageBoxes) {
        Seams().messageBoxes.push_back({owner, title, body, type});
        const UINT buttons = type & MB_TYPEMASK;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    QMessageBox box(IconFor(type), ToQt(title), ToQt(body), ButtonsFor(type), Windows::WidgetOf(owner));
    box.setTextFormat(Qt::PlainText);  // film texts and file names are never markup
    box.setWindowModality(Qt::ApplicationModal);
    ModalScope scope(owner, nullptr);
    return ResultFor(box.exec());
}

BOOL MessageBeep(UINT type)
{
    if (Seams().answerMessageBoxes)
        Seams().beeps.push_back(type);
    QApplication::beep();
    return TRUE;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    return MessageBoxA(ActiveWindow(), lpszText, AfxGetAppName(), nType);
}
