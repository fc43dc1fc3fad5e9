/*
 * Runs dialogs built from resource templates, either modally inside a nested Qt event loop or
 * modelessly. DoModal finds the template by m_nIDHelp, creates and attaches the window, sends
 * WM_INITDIALOG, places and shows it, then blocks in the loop until EndDialog records a result and
 * exits the loop; the window is destroyed afterwards. The Modal record lives on DoModal's stack
 * and is reachable through m_pModal only while DoModal runs, so EndDialog called at any other time
 * does nothing. A close request becomes the Cancel command.
 */
#include "framework/include/CDialog.h"

#include <QEventLoop>

#include "framework/qt/dialogs/DialogWindow.h"
#include "framework/qt/dialogs/ModalLoops.h"
#include "framework/qt/resources/ResourceTables.h"
#include "framework/qt/windows/WindowRecord.h"

// The ended flag lets an EndDialog made before the loop runs, for instance from OnInitDialog, skip
// exec() entirely, since a later exec() would not see an earlier exit().
struct CDialog::Modal {
    QEventLoop loop;
    int result = -1;
    bool ended = false;
};

INT_PTR CDialog::DoModal()
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(int(m_nIDHelp));
    if (!dialog || m_hWnd || m_pModal)
        return -1;
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveModalWindow();
    const HWND hWnd = CreateDialogWindow(*dialog, owner);
    Attach(hWnd);

    Modal modal;
    m_pModal = &modal;
    {
        ModalScope scope(owner, this);
        if (SendMessage(WM_INITDIALOG, 0, 0))
            FocusFirstTabStop(hWnd);
        // OnInitDialog may already have ended the dialog or destroyed its window.
        if (!modal.ended && IsWindow(hWnd)) {
            PlaceDialog(hWnd, *dialog);
            QWidget* widget = Windows::WidgetOf(hWnd);
            scope.MakeModal(*widget);
            widget->show();
            PlaceDialog(hWnd, *dialog);  // again, now that the frame is known
            widget->activateWindow();
            ModalDialogShown(hWnd);
            if (!modal.ended)
                modal.loop.exec(QEventLoop::DialogExec);
        }
        if (m_hWnd)
            DestroyWindow();
    }
    m_pModal = nullptr;
    return modal.result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    const Resources::DialogTemplate* dialog = Resources::FindDialog(int(m_nIDHelp));
    if (!dialog || m_hWnd || m_pModal)
        return FALSE;
    const HWND hWnd = CreateDialogWindow(*dialog, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
    Attach(hWnd);
    if (SendMessage(WM_INITDIALOG, 0, 0))
        FocusFirstTabStop(hWnd);
    if (!IsWindow(hWnd))
        return FALSE;
    PlaceDialog(hWnd, *dialog);
    return TRUE;
}

void CDialog::EndDialog(int nResult)
{
    if (!m_pModal)
        return;
    m_pModal->result = nResult;
    m_pModal->ended = true;
    m_pModal->loop.exit();
    if (QWidget* widget = Windows::WidgetOf(m_hWnd))
        widget->hide();
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case WM_CLOSE:
        // The dialog manager turns the close box into the Cancel command.
        SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), WORD(BN_CLICKED)), 0);
        return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
