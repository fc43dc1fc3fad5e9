#pragma once

// The list view in report view ("SysListView32") on Qt: a table view over a table model that
// keeps what the system's control keeps (columns, rows of texts, each row's item data), answering its
// messages and telling the parent what the user does as the system's control does (WM_NOTIFY).
#include <string>
#include <vector>

#include "framework/qt/windows/WindowRecord.h"

class QWidget;

QWidget* MakeListView(QWidget* parent);
// Connects the view's signals to the notifications of the window hWnd.
void ConnectListViewNotifications(HWND hWnd);
// A row with its texts (one a column, from the first) and item data, taken by the model at once; the new
// row's index, or -1.
int InsertListViewRow(HWND hWnd, int index, const std::vector<std::string>& texts, LPARAM param);
// The list view's messages (LVM_...).
LRESULT ListViewMessage(HWND__& window, UINT message, WPARAM wParam, LPARAM lParam);
