// Files written whole or not at all: every writer of the program leaves the earlier file byte for
// byte when its new text cannot be written in full, and no file of its own behind; names that are
// links, several names of one file, folders and files in the way.

#include "common/core/ReplacingFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "etl/core/EtlRuns.h"
#include "llt/core/LltAnalysisRun.h"
#include "panel3d/core/Panel3dXfoil.h"
#include "supersonic/core/SupersonicFiles.h"
#include "supersonic/core/SupersonicSettings.h"
#include "tests/etl/core/EtlTestWings.h"
#include "tests/llt/core/LltTestWings.h"
#include "tests/panel3d/core/Panel3dSolverFixtures.h"
#include "tests/panel3d/core/Panel3dXfoilRuns.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include "tests/support/WriteProtectedFile.h"
#include "tests/vlm/core/VlmTestWings.h"
#include "vlm/core/VlmRun.h"

namespace {

namespace fs = std::filesystem;
using luvo::test::FileNamesIn;
using luvo::test::ReadFileBytes;
using luvo::test::ScopedFileSizeLimit;
using luvo::test::ScopedWorkDir;
using luvo::test::TempDir;

// Far less than any file of the writers below: each write is cut early.
constexpr rlim_t kCut = 12;

std::string Earlier(const std::string& name) { return "earlier contents of " + name + "\n"; }

void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// A writer of several files as one status: the first failure's.
luvo::WriteStatus FirstFailure(const std::vector<luvo::WriteFailure>& failures) {
    return {failures.empty(), failures.empty() ? 0 : failures.front().error};
}

struct Writer {
    const char* what;
    std::vector<std::string> files;            // in the working folder
    std::function<luvo::WriteStatus()> write;  // written when the writer reports every file
};

std::vector<Writer> Writers() {
    const SupersonicSettings parts = SupersonicDefaultSettings(SupersonicWindow::Parts);
    const SupersonicProfile profile = SupersonicStartProfile(SupersonicWindow::Parts, parts);
    const SupersonicShockTexts shock = {"0.0093", "0.0769", "-0.0378", "0.491"};
    return {
        {"lifting line, recomputed",
         {"GammaUndCa.dat"},
         [] {
             return LltSolveAnalysis(llt_test::AnalysisWindowInputs())
                 ->WriteCirculationDistributionFile("GammaUndCa.dat");
         }},
        {"lifting line, circulation table",
         {"Zirkulation.dat"},
         [] {
             return LltSolveAnalysis(llt_test::AnalysisWindowInputs())
                 ->WriteCirculationFile("Zirkulation.dat");
         }},
        {"extended lifting line",
         {"zirkulation.dat"},
         [] {
             return EtlSolveAnalysis(etl_test::AnalysisWindowInputs())
                 ->WriteCirculationDistributionFile("zirkulation.dat");
         }},
        {"panel method",
         {"3D.dat", "cp-x.dat", "ca-y.dat"},
         [] {
             auto w = panel3d_test::PreparedWing(2, 3, 5, 1, 4.0);
             if (!w || !panel3d_test::SolveRun(*w, 0)) return luvo::WriteStatus{};
             return FirstFailure(w->WriteResultFiles({"3D.dat", "cp-x.dat", "ca-y.dat"}));
         }},
        {"supersonic configuration",
         {"konfig.cfg"},
         [=] {
             return WriteSupersonicConfig("konfig.cfg", SupersonicWindow::Parts, parts, shock,
                                          nullptr);
         }},
        {"supersonic profile",
         {"profil.pol"},
         [=] { return WriteSupersonicCoordinateFile("profil.pol", profile); }},
        {"supersonic result",
         {"ergebnis.dat"},
         [=] { return WriteSupersonicResultFile("ergebnis.dat", profile, shock); }},
        {"XFOIL input",
         {"profil_000.pol", "profil_001.pol", "command.cmd", "batch.bat"},
         [] {
             return FirstFailure(
                 WriteXfoilFiles(Panel3dXfoilNames(), panel3d_test::SmallXfoilRun()));
         }},
        {"XFOIL coefficient table",
         {"beiwerte.dat"},
         [] { return WriteCoefficientFile("beiwerte.dat", panel3d_test::SmallXfoilRun()); }},
    };
}

TEST(WholeFiles, EveryWriterKeepsTheEarlierFileWhenItsWriteFailsPartWay) {
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.what);
        ScopedWorkDir work;
        for (const std::string& name : w.files) WriteBytes(name, Earlier(name));
        const std::vector<std::string> before = FileNamesIn(".");
        luvo::WriteStatus written{true, 0};
        {
            ScopedFileSizeLimit limit(kCut);
            written = w.write();
        }
        EXPECT_FALSE(written);
        // The size limit's error, as a full disk's, reaches the caller.
        EXPECT_EQ(written.error, EFBIG);
        for (const std::string& name : w.files) EXPECT_EQ(ReadFileBytes(name), Earlier(name));
        EXPECT_EQ(FileNamesIn("."), before);

        // Given the room, the same writer replaces every file and leaves nothing else behind.
        EXPECT_TRUE(w.write());
        for (const std::string& name : w.files) {
            const std::string now = ReadFileBytes(name);
            EXPECT_GT(now.size(), kCut) << name;
            EXPECT_EQ(now.find("earlier contents"), std::string::npos) << name;
        }
        EXPECT_EQ(FileNamesIn("."), before);
    }
}

// The writers of several files at once, through their real functions.
struct SetWriter {
    const char* what;
    std::function<std::vector<luvo::WriteFailure>()> write;  // into the working folder
};

std::vector<SetWriter> SetWriters() {
    return {
        {"vortex lattice",
         [] {
             VlmInteractiveInputs in = vlm_test::DefaultInputs();
             in.chordwiseCount = 4;
             in.spanwiseCountPerHalf = 3;
             in.result3dFileName = "3D.dat";
             in.resultCpFileName = "cp-x.dat";
             in.resultCaFileName = "ca-y.dat";
             auto s = vlm_test::BuildInteractive(VlmInteractiveRunValues(in));
             if (s->Solve() != VlmRunError::kNone) return std::vector<luvo::WriteFailure>{{"", 0}};
             return s->WriteResultFiles();
         }},
        {"panel method",
         [] {
             auto w = panel3d_test::PreparedWing(2, 3, 5, 1, 4.0);
             if (!w || !panel3d_test::SolveRun(*w, 0)) {
                 return std::vector<luvo::WriteFailure>{{"", 0}};
             }
             return w->WriteResultFiles({"3D.dat", "cp-x.dat", "ca-y.dat"});
         }},
        {"XFOIL input",
         [] { return WriteXfoilFiles(Panel3dXfoilNames(), panel3d_test::SmallXfoilRun()); }},
    };
}

// A run's files are replaced together: on a disk with room for every file but the largest, every
// earlier file stays byte for byte and nothing else is left; the failure names the largest file
// with the full disk and the others as not replaced.
TEST(WholeFiles, ASetKeepsEveryEarlierFileWhenOnlyTheLargestDoesNotFit) {
    for (const SetWriter& w : SetWriters()) {
        SCOPED_TRACE(w.what);
        ScopedWorkDir work;
        ASSERT_TRUE(w.write().empty());
        // The sizes of this writer's files: the limit lies between the largest and the next.
        std::vector<std::pair<uintmax_t, std::string>> sizes;
        for (const std::string& name : FileNamesIn(".")) {
            sizes.emplace_back(fs::file_size(name), name);
            WriteBytes(name, Earlier(name));
        }
        ASSERT_GE(sizes.size(), 3u);
        std::sort(sizes.rbegin(), sizes.rend());
        ASSERT_GT(sizes[0].first, sizes[1].first + 1);
        const std::string largest = sizes[0].second;
        const std::vector<std::string> before = FileNamesIn(".");

        std::vector<luvo::WriteFailure> failures;
        {
            ScopedFileSizeLimit limit((sizes[0].first + sizes[1].first) / 2);
            failures = w.write();
        }
        for (const std::string& name : before) {
            EXPECT_EQ(ReadFileBytes(name), Earlier(name)) << name;
        }
        EXPECT_EQ(failures.size(), sizes.size());
        for (size_t k = 0; k < failures.size(); ++k) {
            const luvo::WriteFailure& f = failures[k];
            EXPECT_EQ(
                f, (luvo::WriteFailure{k == 0 ? largest : f.fileName, k == 0 ? EFBIG : ECANCELED}))
                << k << " " << f.fileName;
            if (k > 0) {
                EXPECT_NE(f.fileName, largest);
            }
        }
        EXPECT_EQ(FileNamesIn("."), before);
    }
}

// Ways of naming the file that is written: the name itself, a link to it (relative, from another
// folder, or a chain of links), and a second name of the same file.
struct Naming {
    const char* what;
    std::function<void(const TempDir&)> make;  // the file is dir/target.dat
    const char* name;                          // under which it is written
};

std::vector<Naming> Namings() {
    return {
        {"plain", [](const TempDir&) {}, "target.dat"},
        {"link", [](const TempDir& d) { fs::create_symlink("target.dat", d.file("link.dat")); },
         "link.dat"},
        {"link from another folder",
         [](const TempDir& d) {
             fs::create_directory(d.file("sub"));
             fs::create_symlink("../target.dat", d.file("sub/link.dat"));
         },
         "sub/link.dat"},
        {"link to a link",
         [](const TempDir& d) {
             fs::create_symlink(d.file("target.dat"), d.file("first.dat"));
             fs::create_symlink("first.dat", d.file("second.dat"));
         },
         "second.dat"},
        {"second name",
         [](const TempDir& d) { fs::create_hard_link(d.file("target.dat"), d.file("other.dat")); },
         "other.dat"},
    };
}

// What is in the folder: every name, with a link's target, or the file's bytes.
std::vector<std::string> Snapshot(const TempDir& d) {
    std::vector<std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(d.path())) {
        const std::string name = e.path().lexically_relative(d.path()).string();
        if (e.is_symlink()) {
            all.push_back(name + " -> " + fs::read_symlink(e.path()).string());
        } else if (e.is_regular_file()) {
            all.push_back(name + ": " + ReadFileBytes(e.path().string()));
        } else {
            all.push_back(name + "/");
        }
    }
    std::sort(all.begin(), all.end());
    return all;
}

TEST(WholeFiles, EarlierFileStaysUnlessTheNewOneIsComplete) {
    const std::string big(300000, 'x');  // more than the writer's buffer holds
    for (const Naming& n : Namings()) {
        SCOPED_TRACE(n.what);
        TempDir d;
        WriteBytes(d.file("target.dat"), "earlier\n");
        fs::permissions(d.file("target.dat"),
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        n.make(d);
        const std::vector<std::string> before = Snapshot(d);
        const std::string name = d.file(n.name);

        {  // Given up before it was put in place.
            luvo::ReplacingFile file(name);
            ASSERT_TRUE(file.IsOpen());
            file.Out() << big;
        }
        EXPECT_EQ(Snapshot(d), before);

        {  // Cut by a full disk.
            ScopedFileSizeLimit limit(1000);
            luvo::ReplacingFile file(name);
            ASSERT_TRUE(file.IsOpen());
            file.Out() << "new\n" << big;
            EXPECT_FALSE(file.Commit());
        }
        EXPECT_EQ(Snapshot(d), before);

        // Written whole: every name sees it, the links stay links, the permissions stay.
        ASSERT_TRUE(luvo::WriteWholeFile(name, "new\n" + big));
        std::vector<std::string> after = before;
        for (std::string& entry : after) {
            const size_t at = entry.find(": earlier\n");
            if (at != std::string::npos) entry.replace(at + 2, std::string::npos, "new\n" + big);
        }
        EXPECT_EQ(Snapshot(d), after);
        EXPECT_EQ(fs::status(d.file("target.dat")).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
}

TEST(WholeFiles, NewFilesNamesThatAreNoFileAndWritersSideBySide) {
    TempDir d;
    // A new file gets the permissions the umask leaves.
    const mode_t mask = umask(022);
    ASSERT_TRUE(luvo::WriteWholeFile(d.file("neu.dat"), "neu\n"));
    umask(mask);
    EXPECT_EQ(fs::status(d.file("neu.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    // A link whose file does not exist yet creates that file.
    fs::create_symlink("spaeter.dat", d.file("verweis.dat"));
    ASSERT_TRUE(luvo::WriteWholeFile(d.file("verweis.dat"), "durch\n"));
    EXPECT_TRUE(fs::is_symlink(d.file("verweis.dat")));
    EXPECT_EQ(ReadFileBytes(d.file("spaeter.dat")), "durch\n");

    // Folders, a missing folder, a circle of links and no name are refused, each with its error,
    // and stay as they are.
    fs::create_directory(d.file("ordner"));
    WriteBytes(d.file("ordner/drin.dat"), "drin\n");
    fs::create_symlink("ordner", d.file("zum-ordner"));
    fs::create_symlink("kreis-b", d.file("kreis-a"));
    fs::create_symlink("kreis-a", d.file("kreis-b"));
    const std::vector<std::string> before = Snapshot(d);
    const struct {
        std::string name;
        int error;
    } refused[] = {
        {d.file("ordner"), EISDIR},         {d.file("ordner/"), EISDIR},
        {d.file("zum-ordner"), EISDIR},     {d.file("fehlt/a.dat"), ENOENT},
        {d.file("fehlt/"), EISDIR},         {d.file("kreis-a"), ELOOP},
        {d.path().string() + "/.", EISDIR}, {std::string(), ENOENT},
    };
    for (const auto& r : refused) {
        luvo::ReplacingFile file(r.name);
        EXPECT_FALSE(file.IsOpen()) << r.name;
        file.Out() << "text\n";
        const luvo::WriteStatus status = file.Commit();
        EXPECT_FALSE(status) << r.name;
        EXPECT_EQ(status.error, r.error) << r.name;
        EXPECT_EQ(file.Error(), r.error) << r.name;
    }
    EXPECT_EQ(Snapshot(d), before);

    // Two writers of one name at once, as from two windows: each its own new file, the last one
    // put in place wins, nothing is left behind.
    {
        luvo::ReplacingFile first(d.file("beide.dat"));
        luvo::ReplacingFile second(d.file("beide.dat"));
        first.Out() << "erster\n";
        second.Out() << "zweiter\n";
        EXPECT_TRUE(first.Commit());
        EXPECT_TRUE(second.Commit());
    }
    EXPECT_EQ(ReadFileBytes(d.file("beide.dat")), "zweiter\n");
    std::vector<std::string> expected = before;
    expected.push_back("beide.dat: zweiter\n");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Snapshot(d), expected);
}

// A write-protected file is refused with the system's reason and stays as it was; so is a
// whole-file write through it.
TEST(WholeFiles, WriteProtectedFileIsRefusedWithItsError) {
    TempDir d;
    const luvo::test::WriteProtectedFile locked(d.file("fest.dat"), "fest\n");
    if (!locked.Protected()) GTEST_SKIP() << "no way to write-protect a file here";
    luvo::ReplacingFile file(d.file("fest.dat"));
    EXPECT_FALSE(file.IsOpen());
    // Root meets the immutable flag (EPERM), everyone else the permissions (EACCES).
    EXPECT_TRUE(file.Error() == EACCES || file.Error() == EPERM) << file.Error();
    const luvo::WriteStatus whole = luvo::WriteWholeFile(d.file("fest.dat"), "neu\n");
    EXPECT_FALSE(whole);
    EXPECT_EQ(whole.error, file.Error());
    EXPECT_EQ(luvo::WriteErrorReason(whole.error), "Keine Berechtigung");
    EXPECT_EQ(ReadFileBytes(d.file("fest.dat")), "fest\n");
}

// The reason of each common error, in German, and the number of any other.
TEST(WholeFiles, ErrorReasonsInGerman) {
    const struct {
        int error;
        const char* reason;
    } reasons[] = {
        {ENOSPC, "Kein Platz mehr auf dem Datenträger"},
        {EDQUOT, "Kein Platz mehr auf dem Datenträger"},
        {EFBIG, "Kein Platz mehr auf dem Datenträger"},
        {EACCES, "Keine Berechtigung"},
        {EPERM, "Keine Berechtigung"},
        {EROFS, "Keine Berechtigung, der Datenträger ist schreibgeschützt"},
        {ENOENT, "Ordner nicht vorhanden"},
        {ENOTDIR, "Ordner nicht vorhanden"},
        {EISDIR, "Der Name ist ein Ordner"},
        {ECANCELED, "Nicht ersetzt, da eine zugehörige Datei nicht geschrieben werden konnte"},
        {0, "Ursache unbekannt"},
        {EXDEV, "Systemfehler Nr. 18"},
    };
    for (const auto& r : reasons) EXPECT_EQ(luvo::WriteErrorReason(r.error), r.reason) << r.error;
}

// A child process that stays until it is ended: a live process id of another process.
class LiveChild {
  public:
    LiveChild() : pid_(fork()) {
        if (pid_ == 0) {
            for (;;) pause();
        }
    }
    ~LiveChild() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    LiveChild(const LiveChild&) = delete;
    LiveChild& operator=(const LiveChild&) = delete;
    pid_t pid() const { return pid_; }

  private:
    pid_t pid_;
};

// A writer killed before it put its file in place: its hidden file stays, under the process id
// of a process that no longer runs.
std::string KilledWritersLeftover(const std::string& name) {
    int ready[2];
    if (pipe(ready) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        luvo::ReplacingFile file(name);
        file.Out() << "halb\n";
        const char done = file.IsOpen() ? 1 : 0;
        if (write(ready[1], &done, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char done = 0;
    const bool started = child > 0 && read(ready[0], &done, 1) == 1 && done == 1;
    close(ready[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return started ? std::to_string(child) : std::string();
}

// Sets the time a file was last changed `seconds` back from now.
void Age(const std::string& name, int seconds) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
}

// Left long enough to be taken for a killed writer's: more than ten minutes.
constexpr int kOld = 3600;

// The first write of a name removes the hidden files that killed writers of that name left, once
// they are older than ten minutes, and nothing else: not those of processes that still run (this
// one, a child), not younger ones whose process does not run here (a writer on another machine
// sharing the folder),
// not those of other names, not names that only look alike, not what is no plain file.
TEST(WholeFiles, FirstWriteRemovesTheOldLeftoversOfKilledWriters) {
    TempDir d;
    const std::string dead = KilledWritersLeftover(d.file("3D.dat"));
    ASSERT_FALSE(dead.empty());
    const std::vector<std::string> left = FileNamesIn(d.path());
    ASSERT_EQ(left.size(), 1u);
    // ".3D.dat.<mark>.": the name, the mark of the whole name, then the process id.
    const size_t at = left[0].find("." + dead + "-");
    ASSERT_NE(at, std::string::npos) << left[0];
    const std::string stem = left[0].substr(0, at + 1);
    ASSERT_EQ(stem.compare(0, 8, ".3D.dat."), 0) << left[0];
    const LiveChild child;
    ASSERT_GT(child.pid(), 0);
    const std::string self = std::to_string(getpid());
    const std::string other = std::to_string(child.pid());

    // Just past the ten minutes a killed writer's file is taken for a leftover; just before,
    // it may still be a live writer's on another machine.
    const std::vector<std::string> removed = {left[0], stem + dead + "-123456789.tmp",
                                              stem + dead + "-11.tmp"};
    const std::vector<std::string> fresh = {stem + dead + "-7.tmp", stem + dead + "-9.tmp"};
    const std::map<std::string, int> ages = {{stem + dead + "-7.tmp", 0},
                                             {stem + dead + "-9.tmp", 9 * 60},
                                             {stem + dead + "-11.tmp", 11 * 60}};
    const std::vector<std::string> kept = {
        stem + self + "-5.tmp",        // this process may still be writing it
        stem + other + "-0.tmp",       // so may the child
        ".3D.dat." + dead + "-0.tmp",  // no mark
        stem + dead + "-0.tmp~",       // only alike
        stem + dead + "-.tmp",
        stem + dead + ".tmp",
        stem + "0" + dead + "-0.tmp",
        stem + dead + "-01.tmp",
        stem + "+" + dead + "-0.tmp",
        stem + dead + "-0.TMP",
        stem + dead + "-0x.tmp",
        stem + "0-0.tmp",
        stem.substr(1) + dead + "-0.tmp",
        "." + stem + dead + "-0.tmp",
        ".3D.da" + stem.substr(7) + dead + "-0.tmp",
    };
    for (const std::vector<std::string>* names : {&removed, &fresh, &kept}) {
        for (const std::string& name : *names) {
            if (name != left[0]) WriteBytes(d.file(name), "alt\n");
            const auto age = ages.find(name);
            const int seconds = age != ages.end() ? age->second : kOld;
            if (seconds > 0) Age(d.file(name), seconds);
        }
    }
    // A folder of the exact pattern is no leftover.
    fs::create_directory(d.file(stem + dead + "-3.tmp"));
    Age(d.file(stem + dead + "-3.tmp"), kOld);

    ASSERT_TRUE(luvo::WriteWholeFile(d.file("3D.dat"), "neu\n"));
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), fresh.begin(), fresh.end());
    expected.push_back("3D.dat");
    expected.push_back(stem + dead + "-3.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNamesIn(d.path()), expected);
    EXPECT_EQ(ReadFileBytes(d.file("3D.dat")), "neu\n");
}

// Two long names that begin with the same 64 bytes keep their hidden files apart: saving one
// leaves a killed writer's old leftover of the other, saving the other removes it. Only the
// first write of a name in a process looks for leftovers.
TEST(WholeFiles, LongNamesThatBeginAlikeKeepTheirLeftoversApart) {
    TempDir d;
    const std::string start(100, 'x');
    const std::string first = start + "-erster-Lauf.dat";
    const std::string second = start + "-zweiter-Lauf.dat";
    ASSERT_FALSE(KilledWritersLeftover(d.file(first)).empty());
    const std::vector<std::string> left = FileNamesIn(d.path());
    ASSERT_EQ(left.size(), 1u);
    const std::string leftover = left[0];
    // Recognisable: a hidden name that starts with the file's name.
    EXPECT_EQ(leftover.compare(0, 65, "." + start.substr(0, 64)), 0) << leftover;
    EXPECT_LE(leftover.size(), 255u);
    Age(d.file(leftover), kOld);

    ASSERT_TRUE(luvo::WriteWholeFile(d.file(second), "zweiter\n"));
    EXPECT_EQ(FileNamesIn(d.path()), (std::vector<std::string>{leftover, second}));

    ASSERT_TRUE(luvo::WriteWholeFile(d.file(first), "erster\n"));
    EXPECT_EQ(FileNamesIn(d.path()), (std::vector<std::string>{first, second}));

    // The same name again does not read the folder again.
    WriteBytes(d.file(leftover), "alt\n");
    Age(d.file(leftover), kOld);
    ASSERT_TRUE(luvo::WriteWholeFile(d.file(first), "wieder\n"));
    EXPECT_EQ(FileNamesIn(d.path()), (std::vector<std::string>{leftover, first, second}));
    EXPECT_EQ(ReadFileBytes(d.file(first)), "wieder\n");
}

}  // namespace
