/*
 * Qt's message box and file dialog behind the Windows-style calls. The message box type's bits
 * pick the icon and buttons, and the pressed button maps back to a Windows result id. Each dialog
 * is built, made modal by a ModalScope on its owner, given a title bar with just a close button,
 * and run through the scope's Exec. Prompts returns the replacement set by UsePrompts when there
 * is one, otherwise a function-local Qt instance.
 */
#include "framework/qt/dialogs/UserPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <vector>

#include "framework/include/CFileDialog.h"
#include "framework/qt/dialogs/FileDialogLayout.h"
#include "framework/qt/dialogs/ModalLoops.h"
#include "framework/qt/windows/QtText.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

UserPrompts* g_prompts = nullptr;

QMessageBox::Icon IconFor(UINT type)
{
    // Only the icon bits count, compared as whole values, so any other combination shows no icon.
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
    // Unlisted button sets, plain MB_OK among them, fall back to OK alone.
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
    // Any button other than OK, Yes or No, Cancel included, is reported as IDCANCEL.
    default: return IDCANCEL;
    }
}

// "Myth Files|*.*||" becomes "Myth Files (*)": Qt's form, and "*.*" matches names without a dot too.
QStringList QtFilters(const std::string& filter)
{
    // Splitting at each bar turns "Myth Files|*.*||" into "Myth Files", "*.*", "" and "", and the
    // loop below stops at the first empty description.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(filter.substr(start, bar - start));
    parts.push_back(filter.substr(start));
    QStringList filters;
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        // Several patterns in one part are separated by semicolons, so "*.bmp;*.dib" becomes
        // "*.bmp *.dib".
        QStringList patterns = ToQt(parts[i + 1]).split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed() == "*.*" ? QStringLiteral("*") : pattern.trimmed();
        filters << ToQt(parts[i]) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

// The title bar of a message box or the Open dialog on Windows: the close button alone.
Qt::WindowFlags CloseButtonOnly()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

}  // namespace

int UserPrompts::ShowMessageBox(HWND owner, const std::string& title, const std::string& text, UINT type)
{
    QMessageBox box(IconFor(type), ToQt(title), ToQt(text), ButtonsFor(type), Windows::WidgetOf(owner));
    box.setTextFormat(Qt::PlainText);  // film texts and file names are never markup
    // The scope lasts until the function returns, so the owner stays disabled through Exec.
    ModalScope scope(owner, nullptr);
    scope.MakeModal(box);
    // Set after the modality, which QMessageBox applies by setting its parent again, with plain dialog flags.
    box.setWindowFlags(CloseButtonOnly());
    return ResultFor(scope.Exec(box));
}

void UserPrompts::Beep(UINT)
{
    QApplication::beep();
}

std::optional<std::string> UserPrompts::ChooseFile(const FileDialogRequest& request)
{
    // For a folder, fileName, when given, is the folder to start in; otherwise the dialog starts
    // in the current directory.
    if (request.folder) {
        QFileDialog dialog(Windows::WidgetOf(request.owner), QStringLiteral("Choose Folder"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setDirectory(request.fileName.empty() ? QDir::currentPath() : ToQt(request.fileName));
        ModalScope scope(request.owner, nullptr);
        scope.MakeModal(dialog);
        if (scope.Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // encodeName turns the path back into the local 8-bit file-name encoding for the
        // std::string.
        return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    }
    QFileDialog dialog(Windows::WidgetOf(request.owner),
                       request.open ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Only an Open request with OFN_FILEMUSTEXIST insists on an existing file; Save As may name a
    // new one.
    dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                           : QFileDialog::AnyFile);
    // Qt confirms overwriting by default, so that is turned off unless the caller asked for
    // OFN_OVERWRITEPROMPT.
    if (!request.open && !(request.flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDirectory(QDir::currentPath());
    if (!request.fileName.empty())
        dialog.selectFile(ToQt(request.fileName));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(ToQt(request.defaultExtension));
    ShowFileDetailsWhole(dialog);
    ModalScope scope(request.owner, nullptr);
    scope.MakeModal(dialog);
    // Set after MakeModal, as in ShowMessageBox, so that these flags are the last ones applied.
    dialog.setWindowFlags(CloseButtonOnly());
    if (scope.Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

UserPrompts& Prompts()
{
    static UserPrompts qtPrompts;
    // A set put in place by UsePrompts wins; the static Qt set is built on the first call either
    // way.
    return g_prompts ? *g_prompts : qtPrompts;
}

void UsePrompts(UserPrompts* prompts)
{
    g_prompts = prompts;
}
