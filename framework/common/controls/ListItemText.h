#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/include/CommCtrl.h"
#include "framework/include/CWnd.h"

// A list item's text read back through LVM_GETITEMTEXTA or LVM_GETITEMTEXTW (Item is LVITEMA or LVITEMW).
// The control copies what fits and says how much; a buffer that came back full may have cut the text, so it
// is asked again with twice the room.
template <typename Item, typename Char>
std::basic_string<Char> ListItemText(CWnd& list, UINT message, int nItem, int nSubItem)
{
    for (std::size_t size = 256;; size *= 2) {
        std::vector<Char> buffer(size);
        Item item{};
        item.iSubItem = nSubItem;
        item.pszText = buffer.data();
        item.cchTextMax = int(size);
        const std::size_t length =
            std::size_t(list.SendMessage(message, WPARAM(nItem), reinterpret_cast<LPARAM>(&item)));
        if (length + 1 < size)
            return std::basic_string<Char>(buffer.data(), length);
    }
}
