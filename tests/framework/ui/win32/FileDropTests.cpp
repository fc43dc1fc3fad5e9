// Files dropped on a dialog on the system's own windows: the drop is built as the shell builds one (a
// DROPFILES block of wide names) and sent as WM_DROPFILES; the handler reads it as the main dialog does.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/include/Framework.h"
#include "res/resource.h"

namespace {

// A drop of `names` (UTF-16) as the shell hands it over: DROPFILES, then the names, each ended by a zero,
// and one more zero. The receiver frees it with DragFinish.
HDROP WideDrop(const std::vector<std::wstring>& names)
{
    std::wstring list;
    for (const std::wstring& name : names)
        list += name + L'\0';
    list += L'\0';
    const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(header + 1, list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// The main dialog's template; each drop's first and second paths as the program reads them.
class DropDialog : public CDialog {
public:
    DropDialog() : CDialog(IDD_MAIN) {}

    std::vector<std::wstring> m_names;
    std::string m_first;
    std::string m_second;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(WideDrop(m_names)));
        EndDialog(IDOK);
        return TRUE;
    }
    afx_msg void OnDropFiles(HDROP hDropInfo)
    {
        m_first = DroppedFilePath(hDropInfo, 0);
        m_second = DroppedFilePath(hDropInfo, 1);
        DragFinish(hDropInfo);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropDialog, CDialog)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

TEST(Win32FileDrops, ADroppedNameOutsideTheCodePageArrivesWholeAsUtf8)
{
    DropDialog dialog;
    // Latin, a snowman outside Windows-1252, and a clapper board beyond the BMP (a surrogate pair).
    dialog.m_names = {L"C:\\films\\Caf\u00E9 \u2603 \U0001F3AC.mac"};
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_first, "C:\\films\\Caf\xC3\xA9 \xE2\x98\x83 \xF0\x9F\x8E\xAC.mac");
    EXPECT_EQ(dialog.m_second, "") << "a file past the last";
}

}  // namespace
