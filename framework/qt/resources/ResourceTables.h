#pragma once

// The program's resources as the build compiles them from reelwright.rc: dialog templates, strings and
// the raw bytes of icons, cursors and bitmaps, looked up by number.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Resources {

struct ControlTemplate {
    std::string className;  // "BUTTON", "EDIT", "STATIC", "msctls_progress32", "SysListView32"
    std::string text;       // 8-bit, escapes resolved ("\n" is a line feed)
    int id;                 // -1 for IDC_STATIC
    int x, y, cx, cy;       // dialog units
    std::uint32_t style;    // every bit, WS_CHILD | WS_VISIBLE included
    std::uint32_t exStyle;
};

struct DialogTemplate {
    int id;
    bool extended;     // DIALOGEX
    int x, y, cx, cy;  // dialog units
    std::uint32_t style;
    std::uint32_t exStyle;
    std::string caption;
    std::string fontName;
    int fontPointSize;
    int fontWeight;
    bool fontItalic;
    int fontCharset;
    std::vector<ControlTemplate> controls;  // template order
};

enum class Type { Icon, Cursor, Bitmap };

const DialogTemplate* FindDialog(int id);
// False when the string table has no such entry.
bool FindString(int id, std::string& text);
// Icon and cursor: the bytes of the .ico / .cur file. Bitmap: the DIB without its 14-byte file header.
// Empty when there is no such resource.
std::span<const std::uint8_t> FindData(Type type, int id);

struct VersionInfo {
    std::uint16_t fileVersion[4];
    std::uint16_t productVersion[4];
    std::vector<std::pair<std::string, std::string>> strings;  // "CompanyName" -> "Quorbel Software", ...
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0;    // 4: 32-bit Windows
    std::uint32_t fileType = 0;  // 1: an application
    std::uint32_t fileSubtype = 0;
    std::uint16_t language = 0;  // of the strings, from the Translation entry: 0x409 US English
    std::uint16_t codePage = 0;  // 1200: Unicode
};
const VersionInfo& Version();

}  // namespace Resources
