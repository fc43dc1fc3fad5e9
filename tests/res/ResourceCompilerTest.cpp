// rc_compile on small scripts of the tests' own: what the statements it accepts compile to, and that
// everything else stops the build with the file and line where it was found.
#include "tools/rc/CompiledScript.h"
#include "tools/rc/RcError.h"
#include "framework/include/WinStyles.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// The tool is spawned with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the text comes back byte for byte, with line endings unchanged.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ResourceCompiler : public testing::Test {
protected:
    // Overwrites any earlier file of that name in the scratch folder. The temporary stream is
    // closed at the end of the statement, so the file is complete before its path is returned and
    // compiled.
    fs::path Write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    Rc::CompiledScript Compile(const std::string& script)
    {
        // Every script is written as test.rc, which is why the expected error locations below name
        // that file. The two folders are where the compiler searches for the headers the scripts
        // include.
        return Rc::CompileScript(Write("test.rc", script), {fs::path(RES_SOURCE_DIR), fs::path(FRAMEWORK_INCLUDE_DIR)});
    }

    // Runs the tool as the build does; its standard error lands in `errors`.
    int RunTool(const std::vector<std::string>& args, std::string& errors)
    {
        // Standard error is truncated into a file of its own, so text from an earlier run in this
        // fixture cannot mix into `errors`.
        const fs::path errorFile = dir_ / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // argv[0] is the tool's path. The pointers taken from `all` stay valid because `all` is
        // not changed after they are taken.
        std::vector<std::string> all{RC_COMPILE_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        // posix_spawn needs a null pointer to mark the end of argv.
        argv.push_back(nullptr);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, RC_COMPILE_PATH, &actions, nullptr, argv.data(), environ);
        // The file actions are released whether or not the spawn worked.
        posix_spawn_file_actions_destroy(&actions);
        // -1 cannot be an exit status, which lies in 0 to 255, so a failed spawn is never mistaken
        // for the tool's own result.
        if (spawned != 0)
            return -1;
        int status = 0;
        // Waiting before reading the file ensures the tool has written all of its standard error.
        waitpid(pid, &status, 0);
        errors = ReadText(errorFile);
        // A tool killed by a signal gives -1 instead of an exit status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // scratch_ is declared before dir_, so the folder exists when dir_ is initialised from it.
    // Swapping the two would read an unconstructed folder.
    ScratchFolder scratch_;
    const fs::path dir_ = scratch_.Path();
};

std::string DialogWith(const std::string& prelude, const std::string& control)
{
    return "#include \"WinStyles.h\"\n" + prelude + "\n1 DIALOGEX 0, 0, 10, 10\nSTYLE WS_POPUP\nBEGIN\n" + control +
           "\nEND\n";
}

TEST_F(ResourceCompiler, ControlStatementsCompileToTheirClassTextAndStyles)
{
    // Every expected style below starts from these two bits. The cases show them being added even
    // to a CONTROL statement, and removable with NOT.
    constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
    struct Case {
        const char* what;
        const char* prelude;
        const char* control;
        const char* className;
        std::string text;
        int id;
        std::uint32_t style, exStyle;
    };
    // Each row gives the expected class, text, id and both styles. For example, EDITTEXT's
    // defaults include WS_BORDER, which NOT removes, and the id 0x10L reads as 16.
    const Case cases[] = {
        {"NOT clears a default bit", "", "EDITTEXT 5,0,0,1,1,ES_AUTOHSCROLL | NOT WS_BORDER", "EDIT", "", 5,
         kChild | WS_TABSTOP | ES_AUTOHSCROLL, 0},
        {"NOT clears an always-added bit", "", "LTEXT \"a\",-1,0,0,1,1,NOT WS_VISIBLE", "STATIC", "a", -1,
         WS_CHILD | WS_GROUP, 0},
        {"CONTROL adds only what it is given", "", "CONTROL \"Go\",7,\"button\",BS_AUTOCHECKBOX,0,0,1,1,WS_EX_RIGHT",
         "BUTTON", "Go", 7, kChild | BS_AUTOCHECKBOX, WS_EX_RIGHT},
        {"parentheses and a negative id", "", "RTEXT \"r\",(-1),0,0,1,1,(SS_NOTIFY | SS_SUNKEN)", "STATIC", "r", -1,
         kChild | SS_RIGHT | WS_GROUP | SS_NOTIFY | SS_SUNKEN, 0},
        {"escapes and doubled quotes", "", R"(LTEXT "a\tb ""q"" \"e\" c\\d\ne",-1,0,0,1,1)", "STATIC",
         "a\tb \"q\" \"e\" c\\d\ne", -1, kChild | WS_GROUP, 0},
        {"keywords in any case, a hex id with suffix", "", "pushbutton \"p\",0x10L,0,0,1,1", "BUTTON", "p", 16,
         kChild | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {"a macro standing for a string, comments", "#define GREETING \"hi\" // the text\n/* a\ncomment */",
         "CTEXT GREETING /* here */, 3, 0, 0, 1, 1", "STATIC", "hi", 3, kChild | SS_CENTER | WS_GROUP, 0},
        {"GROUPBOX takes no tab stop", "", "GROUPBOX \"g\",-1,0,0,1,1", "BUTTON", "g", -1, kChild | BS_GROUPBOX, 0},
    };
    // Each case rewrites test.rc in the same folder and compiles it afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rc::CompiledScript script = Compile(DialogWith(c.prelude, c.control));
        // An ASSERT failure returns from the whole test, so later cases are not run.
        ASSERT_EQ(script.dialogs.size(), 1u);
        ASSERT_EQ(script.dialogs[0].controls.size(), 1u);
        const Resources::ControlTemplate& control = script.dialogs[0].controls[0];
        EXPECT_EQ(control.className, c.className);
        EXPECT_EQ(control.text, c.text);
        EXPECT_EQ(control.id, c.id);
        // On failure, the style is also printed in hex so its bits can be read.
        EXPECT_EQ(control.style, c.style) << std::hex << control.style;
        EXPECT_EQ(control.exStyle, c.exStyle) << std::hex << control.exStyle;
    }
}

TEST_F(ResourceCompiler, MalformedScriptsAreRejectedWithFileAndLine)
{
    Write("bad.h", "#define FINE 1\nint notADefine;\n");
    // A bitmap file that is plain text, which the BITMAP case expects to be refused.
    Write("text.bmp", "this is not a bitmap");
    const std::string styles = "#include \"WinStyles.h\"\n";
    const std::string head = styles + "1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP\nBEGIN\n";  // controls start at line 5
    struct Case {
        std::string script;
        const char* file;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {head + "    LISTBOX 5, 0, 0, 1, 1\nEND\n", "test.rc", 5,
         "expected a control statement or END, found 'LISTBOX'"},
        {head + "    LTEXT \"a\", -1, 0, 0, 1, 1, SS_NOSUCH\nEND\n", "test.rc", 5, "'SS_NOSUCH' is not defined"},
        {head + "    LTEXT \"abc, -1, 0, 0, 1, 1\nEND\n", "test.rc", 5, "string is not closed"},
        {head + "    LTEXT \"a\\qb\", -1, 0, 0, 1, 1\nEND\n", "test.rc", 5, "unsupported escape sequence '\\q'"},
        {head + "    LTEXT \"a\" -1, 0, 0, 1, 1\nEND\n", "test.rc", 5, "expected ','"},
        {head + "    LTEXT \"a\", 5, 0, 0, 1, 1\n    LTEXT \"b\", 5, 0, 0, 1, 1\nEND\n", "test.rc", 6,
         "control 5 appears twice in dialog 1"},
        {head + "    LTEXT \"a\", -1, 0, 0, 1, 1\n", "test.rc", 5, "unexpected end of the script"},
        {"1 DIALOG 0, 0, 10, 10\nSTYLE 0\nBEGIN\n    LTEXT \"a\", -1, 0, 0, 1, 1\nEND\n", "test.rc", 4,
         "WS_CHILD is not defined; the script must include WinStyles.h"},
        {"#ifdef SOMETHING\n", "test.rc", 1, "unsupported directive #ifdef"},
        {styles + "#include \"nosuch.h\"\n", "test.rc", 2, "cannot find header 'nosuch.h'"},
        {"#include \"bad.h\"\n", "bad.h", 2, "may hold only #define"},
        {"#define A 1\n#define A 2\n", "test.rc", 2, "'A' is defined again with another value"},
        {"#define BIG 0x100000000\n", "test.rc", 1, "does not fit in 32 bits"},
        {"\n1 BITMAP \"text.bmp\"\n", "test.rc", 2, "'text.bmp' is not a Windows bitmap"},
        {"1 VERSIONINFO\nBEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n  BLOCK \"040704B0\"\n  BEGIN\n  END\n END\n"
         " BLOCK \"VarFileInfo\"\n BEGIN\n  VALUE \"Translation\", 0x409, 1200\n END\nEND\n",
         "test.rc", 3, "differ from the Translation entry"},
    };
    // The message must begin with the path, line and "error: ", and only has to contain the
    // expected text somewhere after that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            Compile(c.script);
            // ADD_FAILURE does not stop the loop, so one accepted script does not hide the rest.
            ADD_FAILURE() << "accepted";
        } catch (const Rc::Error& error) {
            // The expected path is the scratch folder joined with the file name, in the same form
            // Write produced.
            const std::string where = (dir_ / c.file).string() + ":" + std::to_string(c.line) + ": error: ";
            EXPECT_EQ(std::string(error.what()).rfind(where, 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(ResourceCompiler, ToolFailsWithTheLocationAndLeavesNoOutput)
{
    const fs::path script = Write("broken.rc", "#include \"WinStyles.h\"\n\n1 ICON\n");
    const fs::path output = Write("out.cpp", "stale tables from an earlier build");
    std::string errors;
    EXPECT_EQ(
        RunTool({"-I", RES_SOURCE_DIR, "-I", FRAMEWORK_INCLUDE_DIR, "-o", output.string(), script.string()}, errors),
        1);
    EXPECT_EQ(errors.rfind(script.string() + ":3: error: ", 0), 0u) << errors;
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(ResourceCompiler, ToolWritesTablesAndEveryInputForTheBuildToWatch)
{
    // The cursor is copied next to the script, since the script names it without a folder. The
    // dependency check below expects this copy, not the one in the source folder.
    fs::copy_file(fs::path(RES_SOURCE_DIR) / "hand.cur", dir_ / "hand.cur");
    const fs::path script = Write("good.rc", "#include \"resource.h\"\nIDC_LINK_CURSOR CURSOR \"hand.cur\"\n"
                                             "STRINGTABLE\nBEGIN\n    IDS_ABOUTBOX \"About\"\nEND\n");
    // Both paths are only named here; the tool creates both files.
    const fs::path output = dir_ / "out.cpp", depfile = dir_ / "out.d";
    std::string errors;
    ASSERT_EQ(
        RunTool({"-I", RES_SOURCE_DIR, "--depfile", depfile.string(), "-o", output.string(), script.string()}, errors),
        0)
        << errors;
    const std::string tables = ReadText(output);
    // The rows hold the numbers that resource.h, through the expected text, gives IDC_LINK_CURSOR
    // (132) and IDS_ABOUTBOX (101).
    EXPECT_NE(tables.find("{Type::Cursor, 132, kCursor132}"), std::string::npos) << tables;
    EXPECT_NE(tables.find("{101, \"About\"}"), std::string::npos) << tables;

    const std::string dependencies = ReadText(depfile);
    // The dependency file must begin with the output path and a colon, so that the output is the
    // target of what follows.
    EXPECT_EQ(dependencies.rfind(output.string() + ":", 0), 0u) << dependencies;
    // The script, the header it includes, and the cursor must each appear as an absolute,
    // lexically normalised path.
    for (const fs::path& input : {script, fs::path(RES_SOURCE_DIR) / "resource.h", dir_ / "hand.cur"})
        EXPECT_NE(dependencies.find(fs::absolute(input).lexically_normal().string()), std::string::npos) << input;
}

}  // namespace
