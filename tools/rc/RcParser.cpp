// The statements of a resource script: DIALOG and DIALOGEX with their controls, STRINGTABLE, ICON, CURSOR,
// BITMAP and VERSIONINFO, in the subset Reelwright's script uses. Anything else stops the build with the
// place it was found.
#include "tools/rc/CompiledScript.h"

#include "tools/rc/RcBinaryFile.h"
#include "tools/rc/RcPreprocessor.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Rc {
namespace {

namespace fs = std::filesystem;
using Resources::ControlTemplate;
using Resources::DialogTemplate;
using Resources::VersionInfo;

// Case-insensitive comparison of whole words. The four-iterator std::equal makes words of
// different lengths unequal, so BEGIN does not match BEGINX.
bool SameWord(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// A string token is named only as 'a string' in messages; other tokens are quoted as written.
std::string Describe(const Token& token)
{
    return token.kind == Token::Kind::String ? "a string" : "'" + token.text + "'";
}

// The control statements and the styles each one adds to WS_CHILD | WS_VISIBLE before its own.
struct ControlStatement {
    // The statement word, matched without regard to case.
    std::string_view keyword;
    // The window class stored in the control template.
    std::string_view className;
    // Whether a quoted text comes before the control id; EDITTEXT has none.
    bool hasText;
    // Style names are looked up through the script's macros at each use, so their values come from
    // the script's headers, not from this table.
    std::vector<std::string_view> defaultStyles;
};

// Built once, on the first call. Control searches it in order and falls back to the generic
// CONTROL form.
const std::vector<ControlStatement>& ControlStatements()
{
    static const std::vector<ControlStatement> statements{
        {"LTEXT", "STATIC", true, {"SS_LEFT", "WS_GROUP"}},
        {"RTEXT", "STATIC", true, {"SS_RIGHT", "WS_GROUP"}},
        {"CTEXT", "STATIC", true, {"SS_CENTER", "WS_GROUP"}},
        {"PUSHBUTTON", "BUTTON", true, {"BS_PUSHBUTTON", "WS_TABSTOP"}},
        {"DEFPUSHBUTTON", "BUTTON", true, {"BS_DEFPUSHBUTTON", "WS_TABSTOP"}},
        {"GROUPBOX", "BUTTON", true, {"BS_GROUPBOX"}},
        {"EDITTEXT", "EDIT", false, {"ES_LEFT", "WS_BORDER", "WS_TABSTOP"}},
    };
    return statements;
}

// Reads tokens and the constant expressions made of them.
class TokenReader {
public:
    // Keeps a reference, so the token vector must outlive the reader; NamedValue relies on this
    // for its local expansion.
    explicit TokenReader(const std::vector<Token>& tokens) : tokens_(tokens) {}

    // Terms joined by '|', applied from left to right to `value`: a term sets its bits, NOT x clears x's.
    std::uint32_t Expression(std::uint32_t value)
    {
        // There is no precedence beyond parentheses. Starting from WS_CHILD | WS_VISIBLE, 'NOT
        // WS_VISIBLE | WS_BORDER' first clears the visible bit and then sets the border bit. A NOT
        // applies to one primary only.
        for (;;) {
            if (PeekWord("NOT")) {
                Next();
                value &= ~Primary();
            } else {
                value |= Primary();
            }
            // The expression ends at the first token that is not '|', which is left for the
            // caller.
            if (!PeekPunctuator("|"))
                return value;
            Next();
        }
    }

    bool AtEnd() const { return pos_ >= tokens_.size(); }

protected:
    static bool IsWord(const Token& token, std::string_view word)
    {
        return token.kind == Token::Kind::Identifier && SameWord(token.text, word);
    }

    const Token& Peek() const
    {
        // Running off the end is reported at the last token's location, or with an empty location
        // when there were no tokens at all.
        if (AtEnd())
            throw Error(tokens_.empty() ? SourceLocation{} : tokens_.back().where, "unexpected end of the script");
        return tokens_[pos_];
    }
    const Token& Next()
    {
        const Token& token = Peek();
        ++pos_;
        return token;
    }
    // Unlike Peek and Next, these checks never throw at the end. They return false, so the
    // caller's next read then fails with a located error.
    bool PeekWord(std::string_view word) const { return !AtEnd() && IsWord(tokens_[pos_], word); }
    bool PeekPunctuator(std::string_view p) const
    {
        return !AtEnd() && tokens_[pos_].kind == Token::Kind::Punctuator && tokens_[pos_].text == p;
    }

    void ExpectWord(std::string_view word)
    {
        const Token& token = Next();
        if (!IsWord(token, word))
            throw Error(token.where, "expected " + std::string(word) + ", found " + Describe(token));
    }
    void ExpectPunctuator(std::string_view p)
    {
        const Token& token = Next();
        if (token.kind != Token::Kind::Punctuator || token.text != p)
            throw Error(token.where, "expected '" + std::string(p) + "', found " + Describe(token));
    }
    std::string String(std::string_view what)
    {
        const Token& token = Next();
        if (token.kind != Token::Kind::String)
            throw Error(token.where, "expected " + std::string(what) + " in double quotes, found " + Describe(token));
        return token.text;
    }

    // A primary is a number, a parenthesised expression started afresh from 0, or a negated
    // primary.
    std::uint32_t Primary()
    {
        const Token& token = Next();
        if (token.kind == Token::Kind::Number)
            return token.number;
        if (token.kind == Token::Kind::Punctuator && token.text == "(") {
            const std::uint32_t value = Expression(0);
            ExpectPunctuator(")");
            return value;
        }
        if (token.kind == Token::Kind::Punctuator && token.text == "-")
            return 0u - Primary();
        // Any identifier reaching this point is reported as undefined rather than as a syntax
        // error.
        if (token.kind == Token::Kind::Identifier)
            throw Error(token.where, "'" + token.text + "' is not defined");
        throw Error(token.where, "expected a number, found " + Describe(token));
    }

    int Integer(std::string_view what, long min, long max)
    {
        // Taken before the expression is read, so the error points at its start even when the
        // expression ends the script.
        const SourceLocation where = Peek().where;
        // The 32 bits are read as signed. 0xFFFFFFFF gives -1, which a control id accepts, while
        // 0x10000 as a resource number gives 65536 and is rejected.
        const long value = static_cast<std::int32_t>(Expression(0));
        if (value < min || value > max)
            throw Error(where, std::string(what) + " " + std::to_string(value) + " is out of range " +
                                   std::to_string(min) + " to " + std::to_string(max));
        return int(value);
    }

private:
    const std::vector<Token>& tokens_;
    std::size_t pos_ = 0;
};

// Private inheritance keeps the token helpers out of reach of callers. Parser appends each
// resource it reads to the CompiledScript it was given.
class Parser : private TokenReader {
public:
    Parser(const std::vector<Token>& tokens, const MacroTable& macros, const fs::path& scriptDir, CompiledScript& out)
        : TokenReader(tokens), macros_(macros), scriptDir_(scriptDir), out_(out)
    {
    }

    void Script()
    {
        // Each resource is either a STRINGTABLE, which has no number of its own, or a number
        // followed by its type word.
        while (!AtEnd()) {
            if (PeekWord("STRINGTABLE")) {
                Next();
                StringTable();
                continue;
            }
            // The number is read before the type word, so an unknown type is reported only once
            // the number parses.
            const int id = Integer("resource number", 1, 0xFFFF);
            const Token& type = Next();
            if (IsWord(type, "DIALOG") || IsWord(type, "DIALOGEX"))
                Dialog(id, IsWord(type, "DIALOGEX"), type.where);
            else if (IsWord(type, "ICON"))
                Binary(Resources::Type::Icon, id, type.where);
            else if (IsWord(type, "CURSOR"))
                Binary(Resources::Type::Cursor, id, type.where);
            else if (IsWord(type, "BITMAP"))
                Binary(Resources::Type::Bitmap, id, type.where);
            else if (IsWord(type, "VERSIONINFO"))
                Version(id, type.where);
            else
                throw Error(type.where, "unsupported resource type " + Describe(type));
        }
    }

private:
    // Dialog units are kept to the signed 16-bit range.
    int Coordinate() { return Integer("dialog coordinate", -32768, 32767); }

    // A style name's value, for the defaults that control statements add.
    std::uint32_t NamedValue(std::string_view name, const SourceLocation& where) const
    {
        std::vector<Token> expansion;
        // The name is expanded as if it appeared at the control keyword, so errors in its value
        // point there.
        macros_.Expand(Token{Token::Kind::Identifier, std::string(name), 0, where}, expansion);
        // An expansion that is just the name itself means no macro of that name exists.
        if (expansion.size() == 1 && expansion[0].kind == Token::Kind::Identifier && expansion[0].text == name)
            throw Error(where, std::string(name) + " is not defined; the script must include WinStyles.h");
        TokenReader value(expansion);
        const std::uint32_t result = value.Expression(0);
        // The whole expansion must be one expression. A value such as '0x10 0x20' leaves tokens
        // over and is rejected.
        if (!value.AtEnd())
            throw Error(where, "the value of " + std::string(name) + " is not a constant expression");
        return result;
    }

    void Dialog(int id, bool extended, const SourceLocation& where)
    {
        // Checked against the dialogs already read, so a duplicate is reported at the second one.
        if (std::any_of(out_.dialogs.begin(), out_.dialogs.end(), [&](const DialogTemplate& d) { return d.id == id; }))
            throw Error(where, "dialog " + std::to_string(id) + " is defined twice");
        DialogTemplate dialog{};
        dialog.id = id;
        dialog.extended = extended;
        dialog.fontCharset = 1;  // DEFAULT_CHARSET, as for a FONT statement that names none
        dialog.x = Coordinate();
        ExpectPunctuator(",");
        dialog.y = Coordinate();
        ExpectPunctuator(",");
        dialog.cx = Coordinate();
        ExpectPunctuator(",");
        dialog.cy = Coordinate();

        bool hasStyle = false;
        // Optional statements come in any order before BEGIN, and a repeated one overrides the
        // earlier. If the script ends first, Next throws the end-of-script error.
        while (!PeekWord("BEGIN")) {
            const Token& statement = Next();
            if (IsWord(statement, "STYLE")) {
                dialog.style = Expression(0);
                hasStyle = true;
            } else if (IsWord(statement, "EXSTYLE")) {
                dialog.exStyle = Expression(0);
            } else if (IsWord(statement, "CAPTION")) {
                dialog.caption = String("the caption");
            } else if (IsWord(statement, "FONT")) {
                Font(dialog);
            } else {
                throw Error(statement.where, "unsupported dialog statement " + Describe(statement));
            }
        }
        // Without a STYLE, Windows would give the dialog a style of its own choosing.
        if (!hasStyle)
            throw Error(where, "dialog " + std::to_string(id) + " has no STYLE");
        Next();
        // Controls are read until END. Each id is checked for duplicates against the controls
        // already in this dialog only.
        while (!PeekWord("END")) {
            const SourceLocation at = Peek().where;
            // Control ids of -1 may repeat, since the duplicate check skips them.
            ControlTemplate control = Control();
            // Two controls with one number could not be told apart by the code that looks them up.
            if (control.id != -1 && std::any_of(dialog.controls.begin(), dialog.controls.end(),
                                                [&](const ControlTemplate& c) { return c.id == control.id; }))
                throw Error(at,
                            "control " + std::to_string(control.id) + " appears twice in dialog " + std::to_string(id));
            dialog.controls.push_back(std::move(control));
        }
        // Consumes END, so the next resource starts at the following token.
        Next();
        out_.dialogs.push_back(std::move(dialog));
    }

    void Font(DialogTemplate& dialog)
    {
        // The size and face name are always required. Weight, italic flag and character set may
        // follow only in a DIALOGEX, and only as a trailing run, so an italic flag cannot be given
        // without a weight.
        dialog.fontPointSize = Integer("font size", 1, 0x7FFF);
        ExpectPunctuator(",");
        dialog.fontName = String("the font name");
        if (!PeekPunctuator(","))
            return;
        // The error points at the extra comma in a plain DIALOG.
        if (!dialog.extended)
            throw Error(Peek().where, "only a DIALOGEX font has a weight, italic flag and character set");
        Next();
        dialog.fontWeight = Integer("font weight", 0, 1000);
        if (!PeekPunctuator(","))
            return;
        Next();
        dialog.fontItalic = Integer("italic flag", 0, 1) != 0;
        if (!PeekPunctuator(","))
            return;
        Next();
        // Stays at 1, as set in Dialog, when not given.
        dialog.fontCharset = Integer("character set", 0, 255);
    }

    ControlTemplate Control()
    {
        const Token& keyword = Next();
        const auto& statements = ControlStatements();
        const auto kind = std::find_if(statements.begin(), statements.end(),
                                       [&](const ControlStatement& s) { return IsWord(keyword, s.keyword); });
        // The keyword is compared case-insensitively with each table entry before CONTROL. A
        // keyword that is in neither ends the dialog with an error naming it.
        if (kind == statements.end() && !IsWord(keyword, "CONTROL"))
            throw Error(keyword.where, "expected a control statement or END, found " + Describe(keyword));

        ControlTemplate control{};
        // Every control starts from WS_CHILD | WS_VISIBLE, so the script's headers must define
        // both even for a CONTROL statement.
        std::uint32_t style = NamedValue("WS_CHILD", keyword.where) | NamedValue("WS_VISIBLE", keyword.where);
        // The generic form is text, id, class, style and rectangle, then an optional extended
        // style. The given style is applied on top of the two defaults, so NOT WS_VISIBLE can
        // remove one.
        if (kind == statements.end()) {
            control.text = String("the control's text");
            ExpectPunctuator(",");
            control.id = ControlId();
            ExpectPunctuator(",");
            control.className = ClassName();
            ExpectPunctuator(",");
            control.style = Expression(style);
            ExpectPunctuator(",");
            Rectangle(control);
            if (PeekPunctuator(",")) {
                Next();
                control.exStyle = Expression(0);
            }
        } else {
            // In the shorthand form the class and default styles come from the table. Then come
            // the text where the table says so, the id and the rectangle, optionally followed by a
            // style and an extended style; the extended style needs the style before it.
            control.className = kind->className;
            for (std::string_view name : kind->defaultStyles)
                style |= NamedValue(name, keyword.where);
            if (kind->hasText) {
                control.text = String("the control's text");
                ExpectPunctuator(",");
            }
            control.id = ControlId();
            ExpectPunctuator(",");
            Rectangle(control);
            if (PeekPunctuator(",")) {
                Next();
                // As with CONTROL, the script's style adds to or clears the defaults. EDITTEXT
                // with 'NOT WS_BORDER' keeps ES_LEFT and WS_TABSTOP but drops the border.
                style = Expression(style);
                if (PeekPunctuator(",")) {
                    Next();
                    control.exStyle = Expression(0);
                }
            }
            control.style = style;
        }
        return control;
    }

    // -1 is accepted as a control id, and Dialog exempts it from the duplicate check.
    int ControlId() { return Integer("control id", -1, 0xFFFF); }

    void Rectangle(ControlTemplate& control)
    {
        control.x = Coordinate();
        ExpectPunctuator(",");
        control.y = Coordinate();
        ExpectPunctuator(",");
        control.cx = Coordinate();
        ExpectPunctuator(",");
        control.cy = Coordinate();
    }

    std::string ClassName()
    {
        const SourceLocation where = Peek().where;
        const std::string name = String("the window class");
        // Matched without regard to case and stored in the spelling listed here, so "button" is
        // kept as "BUTTON".
        for (std::string_view known : {"BUTTON", "EDIT", "STATIC", "msctls_progress32", "SysListView32"})
            if (SameWord(name, known))
                return std::string(known);
        throw Error(where, "unsupported window class \"" + name + "\"");
    }

    void StringTable()
    {
        ExpectWord("BEGIN");
        // Entries from all STRINGTABLE blocks share one map, so a number may appear only once in
        // the whole script.
        while (!PeekWord("END")) {
            const SourceLocation where = Peek().where;
            const int id = Integer("string number", 0, 0xFFFF);
            // The comma between the number and the text is optional.
            if (PeekPunctuator(","))
                Next();
            // emplace keeps the first text and reports a second one as a duplicate at its number.
            if (!out_.strings.emplace(id, String("the string")).second)
                throw Error(where, "string " + std::to_string(id) + " is defined twice");
        }
        Next();
    }

    void Binary(Resources::Type type, int id, const SourceLocation& where)
    {
        // Kept so file errors are reported at the file name. The reference stays valid after
        // String moves past the token, because the token vector does not change.
        const Token& file = Peek();
        fs::path path = String("a file name");
        // A relative name is taken from the script's own directory, not from the include
        // directories or the working directory.
        if (path.is_relative())
            path = scriptDir_ / path;
        // Numbers may repeat across types, so ICON 1 and BITMAP 1 can coexist. The duplicate check
        // runs before the file is loaded.
        if (std::any_of(out_.binaries.begin(), out_.binaries.end(),
                        [&](const BinaryResource& b) { return b.type == type && b.id == id; }))
            throw Error(where, "resource " + std::to_string(id) + " of this type is defined twice");
        out_.binaries.push_back({type, id, LoadBinaryResource(type, path, file.where)});
        // Recorded so that the list of files read covers the pictures as well as the script and
        // its headers.
        out_.filesRead.push_back(path);
    }

    void Version(int id, const SourceLocation& where)
    {
        // Only number 1 is accepted, and only once per script.
        if (id != 1)
            throw Error(where, "the version resource must be number 1 (VS_VERSION_INFO)");
        if (out_.version)
            throw Error(where, "the version resource is defined twice");
        VersionInfo version{};
        // Header statements come in any order before BEGIN. Fields not given stay zero, and a
        // repeated statement overrides the earlier one.
        while (!PeekWord("BEGIN")) {
            const Token& statement = Next();
            if (IsWord(statement, "FILEVERSION"))
                VersionNumber(version.fileVersion);
            else if (IsWord(statement, "PRODUCTVERSION"))
                VersionNumber(version.productVersion);
            else if (IsWord(statement, "FILEFLAGSMASK"))
                version.fileFlagsMask = Expression(0);
            else if (IsWord(statement, "FILEFLAGS"))
                version.fileFlags = Expression(0);
            else if (IsWord(statement, "FILEOS"))
                version.fileOS = Expression(0);
            else if (IsWord(statement, "FILETYPE"))
                version.fileType = Expression(0);
            else if (IsWord(statement, "FILESUBTYPE"))
                version.fileSubtype = Expression(0);
            else
                throw Error(statement.where, "unsupported VERSIONINFO statement " + Describe(statement));
        }
        Next();
        std::optional<SourceLocation> stringsAt, translationAt;
        std::uint16_t stringsLanguage = 0, stringsCodePage = 0;
        // Each of the two blocks may appear at most once, in either order. A second one, or any
        // other name, is reported as unexpected.
        while (!PeekWord("END")) {
            ExpectWord("BLOCK");
            const SourceLocation blockAt = Peek().where;
            const std::string name = String("the block name");
            if (name == "StringFileInfo" && !stringsAt) {
                stringsAt = blockAt;
                StringFileInfo(version, stringsLanguage, stringsCodePage);
            } else if (name == "VarFileInfo" && !translationAt) {
                translationAt = blockAt;
                VarFileInfo(version);
            } else {
                throw Error(blockAt, "unexpected version block \"" + name + "\"");
            }
        }
        Next();
        // Windows finds the strings through the Translation entry, so the two must name the same language.
        if (stringsAt && translationAt && (stringsLanguage != version.language || stringsCodePage != version.codePage))
            throw Error(*stringsAt, "the string block's language and code page differ from the Translation entry");
        // With only a string block, its key supplies the language and code page; with neither
        // block, both stay zero.
        if (stringsAt && !translationAt) {
            version.language = stringsLanguage;
            version.codePage = stringsCodePage;
        }
        out_.version = std::move(version);
    }

    void VersionNumber(std::uint16_t (&parts)[4])
    {
        // Up to four parts separated by commas. Parts not given stay zero, so FILEVERSION 1,2
        // gives 1.2.0.0.
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                if (!PeekPunctuator(","))
                    return;
                Next();
            }
            parts[i] = std::uint16_t(Integer("version number", 0, 0xFFFF));
        }
    }

    void StringFileInfo(VersionInfo& version, std::uint16_t& language, std::uint16_t& codePage)
    {
        ExpectWord("BEGIN");
        ExpectWord("BLOCK");
        const SourceLocation where = Peek().where;
        const std::string key = String("the language block name");
        if (key.size() != 8 ||
            !std::all_of(key.begin(), key.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            throw Error(where, "the language block name \"" + key + "\" is not eight hexadecimal digits");
        // The key splits into two hexadecimal halves: "12345678" gives language 0x1234 and code
        // page 0x5678. stoul cannot fail here, because all eight characters were checked as
        // hexadecimal digits.
        language = std::uint16_t(std::stoul(key.substr(0, 4), nullptr, 16));
        codePage = std::uint16_t(std::stoul(key.substr(4), nullptr, 16));
        ExpectWord("BEGIN");
        while (!PeekWord("END")) {
            ExpectWord("VALUE");
            const SourceLocation valueAt = Peek().where;
            std::string name = String("the value's name");
            ExpectPunctuator(",");
            std::string text = String("the value's text");
            // Names must be unique within the block, and values keep the order in which they are
            // written.
            if (std::any_of(version.strings.begin(), version.strings.end(),
                            [&](const auto& s) { return s.first == name; }))
                throw Error(valueAt, "version string \"" + name + "\" is defined twice");
            version.strings.emplace_back(std::move(name), std::move(text));
        }
        Next();
        // After the language block's END, a further BLOCK would be a second language, so it is
        // rejected before the closing END is expected.
        if (PeekWord("BLOCK"))
            throw Error(Peek().where, "only one language of version strings is supported");
        ExpectWord("END");
    }

    // Takes exactly one Translation value holding one language and code page. Anything more after
    // the code page fails the expected END.
    void VarFileInfo(VersionInfo& version)
    {
        ExpectWord("BEGIN");
        ExpectWord("VALUE");
        const SourceLocation where = Peek().where;
        if (String("the value's name") != "Translation")
            throw Error(where, "expected the value \"Translation\"");
        ExpectPunctuator(",");
        version.language = std::uint16_t(Integer("language", 0, 0xFFFF));
        ExpectPunctuator(",");
        version.codePage = std::uint16_t(Integer("code page", 0, 0xFFFF));
        ExpectWord("END");
    }

    // References to the caller's objects. CompileScript passes a temporary directory path, which
    // lives until the end of the full expression that runs Script.
    const MacroTable& macros_;
    const fs::path& scriptDir_;
    CompiledScript& out_;
};

}  // namespace

// Preprocesses the script into tokens and macros, then parses them in one pass. The parse adds
// each picture file to the files the preprocessor already recorded. Any Error thrown along the way
// propagates, and nothing is returned.
CompiledScript CompileScript(const fs::path& script, const std::vector<fs::path>& includeDirs)
{
    const PreprocessedScript source = Preprocess(script, includeDirs);
    CompiledScript compiled;
    compiled.filesRead = source.filesRead;
    Parser(source.tokens, source.macros, script.parent_path(), compiled).Script();
    return compiled;
}

}  // namespace Rc
