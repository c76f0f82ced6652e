/*
 * Tests the per-user desktop registration. RegisterDesktopFileType writes the desktop entry, the
 * MIME package and the icons below a data home, and decides which of its own files to rewrite,
 * remove or leave alone, and which database tools to ask for. The fixture builds XDG folders
 * inside a temporary folder and passes a recorder instead of the real tool runner. Each test can
 * then check both the returned list of written or removed paths and the argument vectors of the
 * tools requested. Later tests check UserDesktopEntry's Exec quoting with real desktop tools,
 * DesktopPaths::FromEnvironment, RunTool starting programs without waiting, and RunningExecutable.
 */
#include "app/desktop_registration.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop_data.h"
#include "tests/support/temporary_folder.h"

namespace zonero {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using Argv = std::vector<std::string>;

// Reads the whole file as bytes. A missing file gives an empty string, because the failed stream
// makes the two iterators equal at once.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first, so tests can write anywhere under the root. The temporary
// stream is flushed and closed at the end of the statement.
void Write(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Asks the shell whether the tool is on PATH. The name goes into the command unquoted, so it must
// be a plain word.
bool HaveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Each test gets its own data home, one system data folder and a state home, all under a fresh
// temporary folder, plus an empty file at the program path.
class DesktopRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = m_temporary.Path();
        m_paths.dataHome = m_root / "home" / ".local" / "share";
        m_paths.dataDirs = {m_root / "usr" / "share"};
        m_paths.stateHome = m_root / "home" / ".local" / "state";
        fs::create_directories(m_paths.dataHome);
        m_executable = m_root / "build" / "zonero";
        // The file is empty and exists only so that the program path exists.
        Write(m_executable, "");
    }
    // The runner only records each argument vector, so no real tool starts. Tests compare
    // m_toolsRun with UpdateMime() and UpdateDesktop().
    std::vector<fs::path> Register(const fs::path& executable) {
        return RegisterDesktopFileType(m_paths, executable,
                                       [this](const Argv& argv) { m_toolsRun.push_back(argv); });
    }
    std::vector<fs::path> Register() { return Register(m_executable); }

    fs::path DesktopEntry() const {
        return m_paths.dataHome / "applications" / "net.feldane.Zonero.desktop";
    }
    fs::path MimePackage() const {
        return m_paths.dataHome / "mime" / "packages" / "net.feldane.Zonero.xml";
    }
    // Icons are named by size folder and extension, for example AppIcon("48x48", "png") or
    // AppIcon("scalable", "svg").
    fs::path AppIcon(const std::string& size, const std::string& ext) const {
        return m_paths.dataHome / "icons" / "hicolor" / size / "apps" /
               ("net.feldane.Zonero." + ext);
    }
    Argv UpdateMime() const {
        return {"update-mime-database", (m_paths.dataHome / "mime").string()};
    }
    Argv UpdateDesktop() const {
        return {"update-desktop-database", (m_paths.dataHome / "applications").string()};
    }

    test::TemporaryFolder m_temporary{"zonero-desktop"};
    fs::path m_root;
    DesktopPaths m_paths;
    fs::path m_executable;
    // Filled in call order by the recorder in Register. Tests clear it before the call they check.
    std::vector<Argv> m_toolsRun;
};

TEST_F(DesktopRegistrationTest, FirstStartWritesEverythingAndUpdatesBothDatabases) {
    const std::vector<fs::path> result = Register();

    // The desktop entry, the MIME type and 7 sizes plus the scalable form of two icons.
    EXPECT_EQ(result.size(), 2u + 16u);
    // Both tools are requested, MIME first, because files of both kinds were newly written.
    EXPECT_EQ(m_toolsRun, (std::vector<Argv>{UpdateMime(), UpdateDesktop()}));

    const std::string entry = Read(DesktopEntry());
    // Exec quotes the program path and passes %f for one file. TryExec holds the same path
    // unquoted.
    EXPECT_THAT(entry, HasSubstr("\nExec=\"" + m_executable.string() + "\" %f\n"));
    EXPECT_THAT(entry, HasSubstr("\nTryExec=" + m_executable.string() + "\n"));
    EXPECT_THAT(entry, HasSubstr("\nMimeType=application/x-zonero;\n"));
    EXPECT_THAT(Read(MimePackage()),
                HasSubstr("<glob pattern=\"*.znr\" case-sensitive=\"false\"/>"));
    EXPECT_EQ(Read(AppIcon("48x48", "png")),
              EmbeddedDesktopFile("icons/hicolor/48x48/apps/net.feldane.Zonero.png"));
    EXPECT_EQ(Read(m_paths.dataHome / "icons/hicolor/scalable/mimetypes/application-x-zonero.svg"),
              EmbeddedDesktopFile("icons/hicolor/scalable/mimetypes/application-x-zonero.svg"));
}

// The data and state homes are private: every folder the registration makes on the way,
// ~/.local included, is the user's alone, whatever the umask lets through.
TEST_F(DesktopRegistrationTest, FoldersItMakesAreTheUsersAlone) {
    // Removing ~/.local makes the registration create the whole chain of folders itself.
    fs::remove_all(m_root / "home" / ".local");
    // With umask 022, new folders would be readable by group and others. Expecting owner_all only
    // means the registration must set folder modes itself.
    const mode_t oldUmask = ::umask(022);
    Register();
    ::umask(oldUmask);
    ASSERT_TRUE(fs::exists(m_paths.StampFile()));
    int folders = 0;
    for (const auto& item : fs::recursive_directory_iterator(m_root / "home" / ".local")) {
        if (item.is_directory()) {
            ++folders;
            EXPECT_EQ(item.status().permissions() & fs::perms::all, fs::perms::owner_all)
                << item.path();
        }
    }
    // A lower bound, so the permission loop cannot pass on a tree with almost no folders.
    EXPECT_GE(folders, 10);
    EXPECT_EQ(fs::status(m_root / "home" / ".local").permissions() & fs::perms::all,
              fs::perms::owner_all);
}

TEST_F(DesktopRegistrationTest, WhenCurrentWritesNothingAndRunsNothing) {
    Register();
    m_toolsRun.clear();
    // The modification time proves that the second call did not rewrite the entry.
    const auto before = fs::last_write_time(DesktopEntry());

    const std::vector<fs::path> result = Register();
    EXPECT_THAT(result, IsEmpty());
    EXPECT_THAT(m_toolsRun, IsEmpty());
    EXPECT_EQ(fs::last_write_time(DesktopEntry()), before);
}

// What the program wrote and nobody changed since is brought up to date; anything else
// at one of its names is the user's and stays exactly as it is.
TEST_F(DesktopRegistrationTest, ReplacesOnlyItsOwnFilesAndRunsOnlyTheirTools) {
    Register();
    // As an older version would have left `file`: holding other bytes, and their stamp in
    // its line of the stamp file ("<16-digit stamp> <path below the data home>"). The
    // bytes and their stamp are those of `source`, which the program wrote too.
    const auto programWrote = [&](const fs::path& file, const fs::path& source) {
        // stampAt finds the line ending " <path below the data home>\n" and steps back 16
        // characters to where its stamp starts. For example, a match at offset 40 puts the stamp
        // at offsets 24 to 39. A missing line, or a match too close to the start, gives npos.
        std::string stamps = Read(m_paths.StampFile());
        const auto stampAt = [&](const fs::path& of) {
            const auto end = stamps.find(" " + fs::relative(of, m_paths.dataHome).string() + "\n");
            return end == std::string::npos || end < 16 ? std::string::npos : end - 16;
        };
        const auto at = stampAt(file);
        const auto from = stampAt(source);
        ASSERT_TRUE(at != std::string::npos && from != std::string::npos) << stamps;
        // The file takes the stamp and the bytes of source, so stamp and content agree again. The
        // file then looks like something the program wrote and nobody changed since.
        stamps.replace(at, 16, stamps.substr(from, 16));
        Write(m_paths.StampFile(), stamps);
        Write(file, Read(source));
    };
    struct Case {
        const char* what;
        fs::path file;
        std::function<void()> change;
        bool expectRewritten;
        std::vector<Argv> expectTools;
    };
    // The cases run in order on one tree. Each case starts from the state the previous case's
    // final Register() left, so files edited by the user in earlier cases stay edited.
    const Case cases[] = {
        {"desktop entry removed",
         DesktopEntry(),
         [&] { fs::remove(DesktopEntry()); },
         true,
         {UpdateDesktop()}},
        {"MIME type of an older version",
         MimePackage(),
         [&] { programWrote(MimePackage(), AppIcon("48x48", "png")); },
         true,
         {UpdateMime()}},
        {"icon of an older version",
         AppIcon("16x16", "png"),
         [&] { programWrote(AppIcon("16x16", "png"), AppIcon("32x32", "png")); },
         true,
         {}},
        {"desktop entry edited by the user",
         DesktopEntry(),
         [&] { Write(DesktopEntry(), Read(DesktopEntry()) + "NoDisplay=true\n"); },
         false,
         {}},
        {"MIME type edited by the user",
         MimePackage(),
         [&] { Write(MimePackage(), "<mime-info/>\n"); },
         false,
         {}},
        {"icon emptied by the user",
         AppIcon("16x16", "png"),
         [&] { Write(AppIcon("16x16", "png"), ""); },
         false,
         {}},
        {"icon same size, other bytes",
         AppIcon("scalable", "svg"),
         [&] {
             // Only the last byte changes and the size stays the same, so the file differs from
             // what was written only in content.
             std::string svg = Read(AppIcon("scalable", "svg"));
             svg.back() = 'x';
             Write(AppIcon("scalable", "svg"), svg);
         },
         false,
         {}},
        {"icon replaced by a link",
         AppIcon("32x32", "png"),
         [&] {
             // The link points at /dev/null. The registration must neither write through it nor
             // replace it.
             fs::remove(AppIcon("32x32", "png"));
             fs::create_symlink("/dev/null", AppIcon("32x32", "png"));
         },
         false,
         {}},
    };
    for (const auto& c : cases) {
        c.change();
        // Reading through the link would only read /dev/null, so the content before the call is
        // compared only for regular files.
        const bool isLink = fs::is_symlink(c.file);
        const std::string before = isLink ? "" : Read(c.file);
        m_toolsRun.clear();
        const std::vector<fs::path> result = Register();
        if (c.expectRewritten) {
            EXPECT_THAT(result, ElementsAre(c.file)) << c.what;
        } else {
            EXPECT_THAT(result, IsEmpty()) << c.what;
            EXPECT_EQ(fs::is_symlink(c.file), isLink) << c.what;
            EXPECT_EQ(isLink ? "" : Read(c.file), before) << c.what;
        }
        EXPECT_EQ(m_toolsRun, c.expectTools) << c.what;
        // A further call must find everything current, so each change causes at most one rewrite.
        EXPECT_THAT(Register(), IsEmpty()) << c.what;
    }
}

// The user's own entry of the same name wins over the program at every start, whether
// the program runs from a build folder or is installed system-wide.
TEST_F(DesktopRegistrationTest, AUsersOwnEntryIsNeverOverwrittenNorRemoved) {
    // The user's entry has no line in the stamp file and differs from anything the program writes.
    const std::string mine = "[Desktop Entry]\nType=Application\nName=My Zonero\nExec=zonero\n";
    Write(DesktopEntry(), mine);
    Register();
    EXPECT_EQ(Read(DesktopEntry()), mine);
    // Even a copy at another path, which otherwise takes the entry over, leaves this entry alone.
    EXPECT_EQ(Register(m_root / "elsewhere" / "zonero").size(), 0u);
    EXPECT_EQ(Read(DesktopEntry()), mine);

    const fs::path share = m_paths.dataDirs.front();
    // The program sits in bin beside a system share folder that is in dataDirs and holds an entry
    // of the same name, so it counts as installed system-wide.
    const fs::path installed = share.parent_path() / "bin" / "zonero";
    Write(installed, "");
    Write(share / "applications" / "net.feldane.Zonero.desktop", "[Desktop Entry]\n");
    const std::vector<fs::path> result = Register(installed);
    EXPECT_EQ(Read(DesktopEntry()), mine);
    // The program's own per-user files go: they would hide the system-wide ones.
    EXPECT_EQ(result.size(), 17u);
    EXPECT_FALSE(fs::exists(MimePackage()));
}

// Entries written before the program kept stamps are recognised by their content.
TEST_F(DesktopRegistrationTest, AnEntryItWroteBeforeKeepingStampsIsStillItsOwn) {
    Register();
    // Without the stamp file, only the entry's content can show that the program wrote it.
    fs::remove(m_paths.StampFile());
    const fs::path other = m_root / "elsewhere" / "zonero";
    Write(other, "");
    // Only the entry changes: its Exec names the other copy, while the icons and the MIME package
    // have the same bytes.
    EXPECT_THAT(Register(other), ElementsAre(DesktopEntry()));
    EXPECT_THAT(Read(DesktopEntry()), HasSubstr("Exec=\"" + other.string() + "\" %f"));
}

TEST_F(DesktopRegistrationTest, AnotherCopyOfTheProgramTakesTheEntryOver) {
    Register();
    m_toolsRun.clear();
    const fs::path other = m_root / "elsewhere" / "zonero";
    Write(other, "");
    const std::vector<fs::path> result = Register(other);
    EXPECT_THAT(result, ElementsAre(DesktopEntry()));
    // Only the desktop database is refreshed, because the MIME package did not change.
    EXPECT_EQ(m_toolsRun, std::vector<Argv>{UpdateDesktop()});
    EXPECT_THAT(Read(DesktopEntry()), HasSubstr("Exec=\"" + other.string() + "\" %f"));
}

// A link planted where a writer with a guessable temporary name would write must never
// be followed: the file it points at belongs to someone else.
TEST_F(DesktopRegistrationTest, WritesNothingThroughLinksPlantedBesideItsFiles) {
    const fs::path victim = m_root / "victim";
    Write(victim, "precious");
    for (const fs::path& file : {DesktopEntry(), MimePackage(), AppIcon("48x48", "png")}) {
        fs::create_directories(file.parent_path());
        // The registration runs in this test process, so its pid is the one a writer would put
        // into such a name.
        const std::string pid = std::to_string(::getpid());
        // For each file, a link to the victim is planted at both guessed names: ".<name>.<pid>"
        // and ".<name>.tmp".
        for (const std::string& guess : {"." + file.filename().string() + "." + pid,
                                         "." + file.filename().string() + ".tmp"}) {
            fs::create_symlink(victim, file.parent_path() / guess);
        }
    }
    // All 18 files are still written, and the victim keeps its bytes.
    EXPECT_EQ(Register().size(), 18u);
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_EQ(Read(AppIcon("48x48", "png")),
              EmbeddedDesktopFile("icons/hicolor/48x48/apps/net.feldane.Zonero.png"));
}

TEST_F(DesktopRegistrationTest, InstalledProgramLeavesItToTheSystemEntries) {
    const fs::path share = m_paths.dataDirs.front();
    const fs::path installed = share.parent_path() / "bin" / "zonero";
    Write(installed, "");
    Write(share / "applications" / "net.feldane.Zonero.desktop", "[Desktop Entry]\n");

    EXPECT_THAT(Register(installed), IsEmpty());
    EXPECT_THAT(m_toolsRun, IsEmpty());
    // Not even the applications folder is created below the data home.
    EXPECT_FALSE(fs::exists(m_paths.dataHome / "applications"));

    // Per-user files from an earlier run of a copy elsewhere would hide the system ones.
    Register();
    m_toolsRun.clear();
    const std::vector<fs::path> result = Register(installed);
    // All 18 per-user files written by the earlier run are removed, and both databases are
    // refreshed afterwards.
    EXPECT_EQ(result.size(), 18u);
    EXPECT_FALSE(fs::exists(DesktopEntry()));
    EXPECT_FALSE(fs::exists(MimePackage()));
    EXPECT_EQ(m_toolsRun, (std::vector<Argv>{UpdateMime(), UpdateDesktop()}));
}

TEST_F(DesktopRegistrationTest, InstalledWhereTheDesktopDoesNotLookRegistersPerUser) {
    // This prefix's share folder is not in dataDirs, so its entry is invisible to the desktop and
    // registration falls back to per-user files.
    const fs::path prefix = m_root / "opt" / "zonero";
    Write(prefix / "bin" / "zonero", "");
    Write(prefix / "share" / "applications" / "net.feldane.Zonero.desktop", "[Desktop Entry]\n");
    EXPECT_EQ(Register(prefix / "bin" / "zonero").size(), 18u);
}

TEST_F(DesktopRegistrationTest, AProgramPathNoDesktopEntryCanHoldRegistersNothing) {
    // The paths hold a newline, a tab, bytes that are not UTF-8 and a percent sign, or they are
    // relative or empty. For each one, no entry is produced and no tool is requested.
    for (const std::string bad : {"/tmp/new\nline/zonero", "/tmp/tab\there", "/tmp/\xff\xfe/zonero",
                                  "/tmp/per%fcent/zonero", "relative/zonero", ""}) {
        EXPECT_THAT(Register(bad), IsEmpty()) << bad;
        EXPECT_FALSE(UserDesktopEntry(bad).has_value()) << bad;
    }
    EXPECT_THAT(m_toolsRun, IsEmpty());
}

TEST_F(DesktopRegistrationTest, RealToolsBuildTheUserMimeDatabase) {
    if (!HaveTool("update-mime-database")) {
        GTEST_SKIP() << "update-mime-database is not installed";
    }
    // This call uses the real RunTool, which returns before the tool ends.
    RegisterDesktopFileType(m_paths, m_executable, RunTool);
    // The tool runs on its own; its database appears when it is done.
    for (int i = 0;
         i < 600 && !fs::exists(m_paths.dataHome / "mime" / "application" / "x-zonero.xml"); ++i) {
        ::usleep(50000);
    }
    ::usleep(200000);
    const std::string globs = Read(m_paths.dataHome / "mime" / "globs2");
    EXPECT_THAT(globs, HasSubstr(":application/x-zonero:*.znr"));
    EXPECT_TRUE(fs::exists(m_paths.dataHome / "mime" / "application" / "x-zonero.xml"));
}

// Program paths with every character that the Exec key treats specially: the entry must
// validate, and the desktop's own parser must start exactly that program with the file.
TEST_F(DesktopRegistrationTest, ExecQuotingSurvivesTheDesktopsParser) {
    if (!HaveTool("desktop-file-validate") || !HaveTool("gio")) {
        GTEST_SKIP() << "desktop-file-validate or gio is not installed";
    }
    const fs::path record = m_root / "args";
    // Each name puts one special character, or a group of them, into the folder that holds the
    // program.
    for (const std::string name :
         {"plain", "with space", "quote\"s", "back\\slash", "dollar$HOME", "tick`s", "semi;colon",
          "apo'strophe", "ünïcode", "star*?[]", "hash#", "amp&pipe|", "tilde~"}) {
        const fs::path dir = m_root / "bin" / name;
        fs::create_directories(dir);
        const fs::path program = dir / "zonero";
        // The script writes its $0 and each argument on its own line to the record file, so the
        // check sees the exact argument vector the launcher built.
        Write(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + record.string() + "'\n");
        // owner_all includes the execute bit that gio needs to start the script.
        fs::permissions(program, fs::perms::owner_all);
        const auto entry = UserDesktopEntry(program);
        ASSERT_TRUE(entry.has_value()) << name;
        // The entry is written to its own file, so the validator and the launcher both read
        // exactly the generated text.
        const fs::path entryFile = m_root / "check.desktop";
        Write(entryFile, *entry);
        EXPECT_EQ(std::system(("desktop-file-validate '" + entryFile.string() + "'").c_str()), 0)
            << name << "\n"
            << *entry;

        fs::remove(record);
        // The document name holds a blank and an upper-case extension, so it must reach the
        // program as one argument.
        const fs::path document = m_root / "a game.ZNR";
        const std::string launch =
            "gio launch '" + entryFile.string() + "' '" + document.string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(launch.c_str()), 0) << name;
        // Polls up to 100 times 20 ms, that is 2 seconds. The extra 20 ms lets printf finish.
        for (int i = 0; i < 100 && !fs::exists(record); ++i) {
            ::usleep(20000);
        }
        ::usleep(20000);
        EXPECT_EQ(Read(record), program.string() + "\n" + document.string() + "\n") << name;
    }
}

// Sets environment variables for one test and puts them back.
class ScopedEnvironment {
public:
    // Saves the old value, or its absence, before each change. The destructor restores in reverse
    // order, so a variable changed twice ends with the value it had before the first change.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name) {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first, it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first);
            }
        }
    }

private:
    // Names are stored as pointers, so callers pass literals that outlive the object.
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(DesktopRegistrationTest, FoldersComeFromTheEnvironment) {
    ScopedEnvironment env;
    const fs::path home = m_root / "home";
    env.Set("HOME", home.string());
    // A relative XDG_DATA_HOME is ignored and the data home falls back to $HOME/.local/share.
    env.Set("XDG_DATA_HOME", "relative/is/ignored");
    // The empty and the relative entries are dropped from the list, and the order of the rest is
    // kept.
    env.Set("XDG_DATA_DIRS", "/opt/share::relative:/usr/share");

    const DesktopPaths fromEnvironment = DesktopPaths::FromEnvironment();
    EXPECT_EQ(fromEnvironment.dataHome, home / ".local" / "share");
    EXPECT_EQ(fromEnvironment.dataDirs, (std::vector<fs::path>{"/opt/share", "/usr/share"}));

    env.Set("XDG_DATA_HOME", (m_root / "data").string());
    env.Unset("XDG_DATA_DIRS");
    const DesktopPaths paths = DesktopPaths::FromEnvironment();
    EXPECT_EQ(paths.dataHome, m_root / "data");
    // With XDG_DATA_DIRS unset, the list falls back to /usr/local/share then /usr/share.
    EXPECT_EQ(paths.dataDirs, (std::vector<fs::path>{"/usr/local/share", "/usr/share"}));
}

TEST(RunToolTest, RunsTheProgramWithItsArgumentsAndNoShellParsing) {
    const test::TemporaryFolder folder("zonero-runtool");
    const fs::path out = folder / "out";
    // A shell would expand the $ and split at the blank; an argument vector keeps both.
    RunTool({"sh", "-c", "printf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0\"", out.string(),
             "a b", "$HOME", "`id`"});
    // Polls up to 600 times 10 ms, that is 6 seconds.
    for (int i = 0; i < 600 && !fs::exists(out); ++i) {
        ::usleep(10000);
    }
    EXPECT_EQ(Read(out), "a b|$HOME|`id`|");
    RunTool({"zonero-no-such-program-anywhere"});  // a missing tool is ignored
}

// A desktop tool that never ends must not hold the game up: the tool here waits for a
// line that is written once RunTool has returned (or, should RunTool wait for the tool,
// after ten seconds, so that the test fails instead of hanging).
TEST(RunToolTest, ReturnsWithoutWaitingForTheTool) {
    const test::TemporaryFolder folder("zonero-runtool");
    const fs::path fifo = folder / "fifo";
    const fs::path out = folder / "out";
    // The tool blocks reading the FIFO until the writer thread opens it for writing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::promise<void> returned;
    // The writer waits until RunTool has returned, or at most 10 seconds, and only then feeds the
    // tool its line.
    std::thread writer([&, done = returned.get_future()] {
        done.wait_for(std::chrono::seconds(10));
        std::ofstream(fifo) << "go\n";
    });
    RunTool(
        {"sh", "-c", "read line < \"$0\"; echo \"$line\" > \"$1\"", fifo.string(), out.string()});
    // The output cannot exist yet unless RunTool waited through the writer's 10-second wait.
    EXPECT_FALSE(fs::exists(out)) << "RunTool waited for the tool to end";
    // Releases the writer thread, so the blocked tool can read its line and finish.
    returned.set_value();
    writer.join();
    for (int i = 0; i < 600 && Read(out).empty(); ++i) {
        ::usleep(10000);
    }
    EXPECT_EQ(Read(out), "go\n");
}

TEST(RunningExecutableTest, NamesThisTestProgram) {
    const fs::path self = RunningExecutable();
    EXPECT_TRUE(self.is_absolute());
    // The returned path must be absolute and be the same file as /proc/self/exe.
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}

}  // namespace

}  // namespace zonero
