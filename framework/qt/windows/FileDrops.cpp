// Files dropped on a window that accepts them, delivered as WM_DROPFILES.
#include "framework/include/DroppedFiles.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "framework/qt/windows/WindowRecord.h"

struct HDROP__ {
    std::vector<std::string> files;  // full paths, as the file system spells them
};

namespace {

// The paths of the dragged files; nothing when anything dragged is not a local file.
std::vector<std::string> LocalFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return files;
}

// The files stay where they are: a copy, or a link when the source offers no copy; never a move.
std::optional<Qt::DropAction> ReadingAction(const QDropEvent& event)
{
    const Qt::DropAction proposed = event.proposedAction();
    if (proposed == Qt::CopyAction || proposed == Qt::LinkAction)
        return proposed;
    if (event.possibleActions() & Qt::CopyAction)
        return Qt::CopyAction;
    if (event.possibleActions() & Qt::LinkAction)
        return Qt::LinkAction;
    return std::nullopt;
}

class FileDropTarget : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove && event->type() != QEvent::Drop)
            return false;
        auto& drop = static_cast<QDropEvent&>(*event);
        const HWND hWnd = Windows::FromWidget(watched);
        const HWND__* window = Windows::Find(hWnd);
        std::vector<std::string> files = LocalFiles(drop.mimeData());
        const std::optional<Qt::DropAction> action = ReadingAction(drop);
        const bool enabled = window && !(window->style & WS_DISABLED) && window->modalDisabled == 0;
        if (!enabled || !(window->exStyle & WS_EX_ACCEPTFILES) || files.empty() || !action) {
            drop.ignore();
            return true;
        }
        drop.setDropAction(*action);
        drop.accept();
        if (event->type() == QEvent::Drop) {
            // As on Windows, the message comes once the drop is over, so the source is not kept waiting
            // while the window handles it.
            auto* dropped = new HDROP__{std::move(files)};
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [hWnd, dropped] {
                    if (Windows::Find(hWnd))
                        SendMessageA(hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(dropped), 0);
                    else
                        DragFinish(dropped);
                },
                Qt::QueuedConnection);
        }
        return true;
    }
};

}  // namespace

void DragAcceptFiles(HWND hWnd, BOOL fAccept)
{
    static FileDropTarget target;
    HWND__* window = Windows::Find(hWnd);
    if (!window)
        return;
    if (fAccept)
        window->exStyle |= WS_EX_ACCEPTFILES;
    else
        window->exStyle &= ~WS_EX_ACCEPTFILES;
    window->widget->setAcceptDrops(fAccept != FALSE);
    window->widget->removeEventFilter(&target);
    if (fAccept)
        window->widget->installEventFilter(&target);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ::DragAcceptFiles(m_hWnd, bAccept);
}

UINT DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch)
{
    if (!hDrop)
        return 0;
    if (iFile == 0xFFFFFFFF)
        return UINT(hDrop->files.size());
    if (iFile >= hDrop->files.size())
        return 0;
    const std::string& file = hDrop->files[iFile];
    if (!lpszFile)
        return UINT(file.size());
    if (cch == 0)
        return 0;
    const std::size_t copied = std::min<std::size_t>(file.size(), cch - 1);
    std::memcpy(lpszFile, file.data(), copied);
    lpszFile[copied] = '\0';
    return UINT(copied);
}

void DragFinish(HDROP hDrop)
{
    delete hDrop;
}

std::string DroppedFilePath(HDROP drop, UINT index)
{
    return drop && index < drop->files.size() ? drop->files[index] : std::string();
}
