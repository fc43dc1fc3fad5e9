/*
 * Maps Qt key codes to Windows virtual-key codes by ranges and a short table.
 */
#include "framework/qt/windows/VirtualKeys.h"

#include <Qt>

WORD VirtualKey(int qtKey)
{
    // Qt's codes for letters and digits equal their uppercase ASCII values, which are also their
    // virtual-key codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return WORD(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return WORD(VK_F1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}
