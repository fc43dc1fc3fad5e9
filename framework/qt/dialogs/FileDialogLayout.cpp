/*
 * Widens Qt's own file dialog to one and a half times its hinted width, capped by the screen's
 * available size, and lets the first column stretch while the others fit their contents. A dialog
 * without that detail view is left unchanged.
 */
#include "framework/qt/dialogs/FileDialogLayout.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

void ShowFileDetailsWhole(QFileDialog& dialog)
{
    // The detail view of Qt's own dialog, named so in its form.
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* columns = details->header();
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < columns->count(); ++column)
        columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    const QSize wanted(dialog.sizeHint().width() * 3 / 2, dialog.sizeHint().height());
    const QScreen* screen = dialog.screen();
    dialog.resize(screen ? wanted.boundedTo(screen->availableSize()) : wanted);
}
