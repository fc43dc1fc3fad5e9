#pragma once

// A static text control that works as a web link: drawn in a link colour (another once visited), with its
// own cursor and a tooltip showing the address; a click hands the address to the user's browser. It is a
// tab stop: with the focus it shows a focus rectangle, and Enter or Space opens it as a click does.
#include "framework/include/Framework.h"
#include "framework/include/Registry.h"

class CLinkLabel : public CStatic {
public:
    CLinkLabel();
    ~CLinkLabel() override;

    // Also fits the window to its text and puts the address in the tooltip; the text shown stays. Before
    // the control is attached it only keeps the address.
    void SetAddress(CString address);
    void SetLinkColors(COLORREF linkColor, COLORREF visitedColor);
    COLORREF GetUnvisitedColor() const;
    void SetVisitedState(BOOL visited);
    void SetUnderlined(BOOL underlined);
    // Not owned: a shared cursor. Shown from the next WM_SETCURSOR on.
    void SetHoverCursor(HCURSOR cursor);
    // Shrinks or grows the window to the extent of its text, keeping the edge its alignment names.
    void FitToText();

    // The link opener. Hands the address to the desktop; if that fails, starts the program registered
    // for ".htm" files with the address. Returns the last attempt's code: above 32 means handed over.
    static int OpenAddress(LPCSTR address, int showCommand);
    // The default value of root\subKey into destination (at least MAX_PATH bytes, may be subKey's own
    // buffer). ERROR_SUCCESS only when the key opened and its value was read; otherwise the status of
    // whichever failed, and destination is untouched.
    static LONG ReadKeyDefaultValue(HKEY root, LPCSTR subKey, LPSTR destination);
    // Tells the user why the link could not be opened, in a message box.
    static void ShowOpenError(int result);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PreSubclassWindow() override;

    afx_msg void OnLinkClicked();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    // A result above it means the address was handed over; it and below are failure codes.
    static constexpr int kHighestFailureCode = 32;

    void RepaintAll();
    void MakeUnderlineFont();

    COLORREF m_linkColor;
    COLORREF m_visitedColor;
    BOOL m_visited;
    BOOL m_underlined;
    BOOL m_fitToText;
    CString m_address;
    CFont m_underlineFont;
    HCURSOR m_hoverCursor;
    CToolTipCtrl m_addressTip;
};
