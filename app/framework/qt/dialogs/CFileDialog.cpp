#include "app/framework/include/CFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/framework/qt/dialogs/FileDialogLayout.h"
#include "app/framework/qt/dialogs/ModalLoops.h"
#include "app/framework/qt/windows/QtText.h"
#include "app/framework/testing/SeamState.h"
#include "app/framework/qt/windows/WindowRecord.h"

namespace {

// "Myth Files|*.*||" becomes "Myth Files (*)": Qt's form, and "*.*" matches names without a dot too.
QStringList QtFilters(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(filter.substr(start, bar - start));
    parts.push_back(filter.substr(start));
    QStringList filters;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        QStringList patterns = ToQt(parts[i + 1]).split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed() == "*.*" ? QStringLiteral("*") : pattern.trimmed();
        filters << ToQt(parts[i]) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TitleOf(const std::string& path)
{
    const std::string name = NameOf(path);
    return name.substr(0, name.rfind('.'));
}

void MakeFolderCurrent(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_dwFlags(dwFlags), m_strDefExt(lpszDefExt), m_strFileName(lpszFileName),
      m_strFilter(lpszFilter), m_pParentWnd(pParentWnd)
{
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal()
{
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveWindow();
    Seams().fileDialogs.push_back({owner, m_bOpenFileDialog != FALSE, m_strFilter.str(), m_dwFlags});
    std::string chosen;
    if (Seams().nextFileDialog) {
        const std::optional<std::string> answer = *std::exchange(Seams().nextFileDialog, std::nullopt);
        if (!answer)
            return IDCANCEL;
        chosen = *answer;
    } else {
        QFileDialog dialog(Windows::WidgetOf(owner), m_bOpenFileDialog ? QStringLiteral("Open") : QStringLiteral("Save As"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!m_bOpenFileDialog && !(m_dwFlags & OFN_OVERWRITEPROMPT))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = QtFilters(m_strFilter.str());
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        dialog.setDirectory(QDir::currentPath());
        if (!m_strFileName.IsEmpty())
            dialog.selectFile(ToQt(m_strFileName.str()));
        if (!m_strDefExt.IsEmpty())
            dialog.setDefaultSuffix(ToQt(m_strDefExt.str()));
        ShowFileDetailsWhole(dialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        ModalScope scope(owner, nullptr);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return IDCANCEL;
        chosen = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    }
    m_strPathName = CString(chosen);
    if (!(m_dwFlags & OFN_NOCHANGEDIR))
        MakeFolderCurrent(chosen);
    return IDOK;
}

CString CFileDialog::GetPathName() const
{
    return m_strPathName;
}

CString CFileDialog::GetFileName() const
{
    return CString(NameOf(m_strPathName.str()));
}

CString CFileDialog::GetFileTitle() const
{
    return CString(TitleOf(m_strPathName.str()));
}

short GetFileTitleA(LPCSTR lpszFile, LPSTR lpszTitle, WORD cchSize)
{
    if (!lpszFile)
        return -1;
    const std::string title = TitleOf(lpszFile);
    if (!lpszTitle || title.size() + 1 > cchSize)
        return short(std::min<std::size_t>(title.size() + 1, 0x7FFF));
    title.copy(lpszTitle, title.size());
    lpszTitle[title.size()] = '\0';
    return 0;
}

CString CFileDialog::GetFileExt() const
{
    const std::string name = NameOf(m_strPathName.str());
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? CString() : CString(name.substr(dot + 1));
}
