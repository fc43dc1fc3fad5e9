#pragma once

// A dialog made from a dialog template of the program's resources: modal (DoModal) or modeless (Create).
#include "framework/include/CWnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates the window from the template, runs OnInitDialog and the modal loop, destroys the window and
    // returns the result given to EndDialog; -1 when the window could not be made. The owner (the parent
    // given, else the active dialog) is disabled meanwhile. A template at 0,0 is centred over its owner,
    // or over the screen, within the work area.
    virtual INT_PTR DoModal();
    // Creates the window from the template as a modeless dialog owned by pParentWnd and runs OnInitDialog;
    // the window stays hidden until shown (ShowWindow). A modeless dialog ends with DestroyWindow, not
    // EndDialog: its OnCancel and OnOK are the program's to override.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends the modal loop after the current message; DoModal returns nResult.
    void EndDialog(int nResult);

    // Binds the controls and fills them (UpdateData(FALSE)). TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();

protected:
    virtual void OnOK();      // UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL)
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp;  // the template's number
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    friend struct DialogAccess;
    struct Modal;
    Modal* m_pModal = nullptr;  // the running modal loop
};
