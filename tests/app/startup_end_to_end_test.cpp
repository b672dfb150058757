// The program's start and exit as a whole: the real binary started from a
// temporary program folder on the offscreen platform, and the full life of a
// run (start-up, main window, main loop, exit) driven in this process.
#include "app/builtin_pictures.h"
#include "app/handlers.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "common/fifo_guard.h"
#include "common/resource_limits.h"
#include "common/temp_folder.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/images.h"
#include "ui/instance.h"
#include "ui/language.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Bom = "\xEF\xBB\xBF";
const std::string DefaultKeys =
        "# = 609\r\n$ = 299\r\n% = 50\r\n& = 50\r\n' = 70\r\n( = 75\r\n) = 50\r\n* = 50\r\n+ = 50\r\n";

class ProgramRun : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder_.path().empty());
        program_ = folder_ / "program/";
        start_ = folder_ / "start/";
        runtime_ = folder_ / "runtime";
        fs::create_directories(program_);
        fs::create_directories(start_ + "in");
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all);
        savedFolder_ = ui::CurrentDirectory();
    }
    void TearDown() override
    {
        for (pid_t pid : running_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        ui::ResetForTest();
        ui::SetCurrentDirectory(savedFolder_);
    }

    void CopyProgram()
    {
        const std::string binary = std::string(QUIZMORA_BINARY_DIR) + "/src/quizmora";
        ASSERT_TRUE(fs::exists(binary)) << "build the program first: " << binary;
        fs::copy_file(binary, program_ + "quizmora");
    }

    // Starts the program from `cwd` with `args`, as a separate process.
    pid_t Start(const std::vector<std::string>& args, const std::string& cwd)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(cwd.c_str()) != 0) _exit(126);
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // The instance lock and socket live here, apart from every other run.
            setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
            setenv("TMPDIR", runtime_.c_str(), 1);
            std::vector<std::string> all{program_ + "quizmora"};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        running_.push_back(pid);
        return pid;
    }

    // Its exit code once it ends, or -1 when it is still running after `seconds`.
    // This process keeps serving its own events meanwhile (a restore request).
    int Wait(pid_t pid, int seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        std::erase(running_, pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    }

    // Waits until `path` has content: a copy creates the file before it writes it.
    static bool WaitFor(const std::string& path, int seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        std::error_code error;
        while (fs::file_size(path, error) == 0 || error) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            QThread::msleep(20);
        }
        return true;
    }

    static std::string Study(const std::string& rest) { return std::string(1, static_cast<char>(215)) + rest; }

    // One whole run in this process: start-up with `commandLineFile`, then the
    // user closes the main window as soon as it is shown.
    void RunAndClose(const std::string& commandLineFile)
    {
        ui::ResetForTest();
        ui::ScriptEvents({ui::Event(ui::WindowCloseEvent, app::MainWindow, -1)});
        app::RegisterAppHandlers();  // as the program does before start-up
        app::RunStartedProgram(program_, commandLineFile);
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    }

    TempFolder folder_{"run"};
    std::string program_, start_, runtime_, savedFolder_;
    std::vector<pid_t> running_;
};

TEST_F(ProgramRun, FirstStartShowsTheMainWindowAndCreatesSettingsAtExit)
{
    RunAndClose("");
    EXPECT_EQ(ui::gLanguage, 0);
    EXPECT_EQ(ReadAllText(program_ + "Settings.dat"), Bom + "\r\n[#]\r\n" + DefaultKeys);
    EXPECT_EQ(ui::CurrentDirectory(), program_);
}

TEST_F(ProgramRun, DanishRunKeepsTheFilesLinesAndAddsTheMark)
{
    WriteFileText(program_ + "Settings.dat", "; mine\n[#]\n, = 1\n");
    RunAndClose("");
    EXPECT_EQ(ui::gLanguage, 1);
    EXPECT_EQ(ReadAllText(program_ + "Settings.dat"), Bom + "; mine\r\n[#]\r\n, = 1\r\n" + DefaultKeys);
}

TEST_F(ProgramRun, StoredSizesComeBackAndUnusableOnesAreRaisedToTheMinimum)
{
    WriteFileText(program_ + "Settings.dat", "[#]\r\n# = 700\r\n$ = 400\r\n' = 90\r\n");
    RunAndClose("");
    EXPECT_EQ(ReadAllText(program_ + "Settings.dat"), Bom + "[#]\r\n# = 700\r\n$ = 400\r\n' = 90\r\n% = 50\r\n& = "
                                                            "50\r\n( = 75\r\n) = 50\r\n* = 50\r\n+ = 50\r\n");

    WriteFileText(program_ + "Settings.dat", "[#]\r\n# = wide\r\n$ = 3\r\n");
    RunAndClose("");
    const std::string settings = ReadAllText(program_ + "Settings.dat");
    EXPECT_NE(settings.find("# = 551\r\n"), std::string::npos) << settings;
    const size_t at = settings.find("$ = ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GE(std::stoi(settings.substr(at + 4)), 156) << settings;
}

// A run ends with its own preferences stored, whatever the file held: a
// negative column width comes back as the column's default, not as a hidden
// column, and a file far larger than the program writes is replaced.
TEST_F(ProgramRun, ExitStoresTheRunsPreferencesOverNegativeWidthsAndAnOversizedFile)
{
    WriteFileText(program_ + "Settings.dat", "[#]\r\n% = -30\r\n) = -1\r\n' = 0\r\n");
    RunAndClose("");
    EXPECT_EQ(ReadAllText(program_ + "Settings.dat"),
              Bom + "[#]\r\n% = 50\r\n) = 50\r\n' = 0\r\n# = 609\r\n$ = 299\r\n& = 50\r\n( = 75\r\n* = "
                    "50\r\n+ = 50\r\n");

    std::string padded = "[#]\r\n, = 1\r\n% = 5\r\n";
    padded += std::string(20 * 1024, ';');
    WriteFileText(program_ + "Settings.dat", padded);
    RunAndClose("");
    EXPECT_EQ(ui::gLanguage, 0);
    EXPECT_EQ(ReadAllText(program_ + "Settings.dat"), Bom + "\r\n[#]\r\n" + DefaultKeys);
}

// Watches the main window being shown, and how many rows the study list has then.
class ShowWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show &&
            object->objectName() == QString::fromStdString(ui::WindowName(app::MainWindow))) {
            rowsWhenShown.push_back(ui::CountItems(app::StudyList));
        }
        return false;
    }
    std::vector<int> rowsWhenShown;
};

TEST_F(ProgramRun, MainWindowIsShownOnceWithItsListAlreadyFilled)
{
    fs::create_directories(program_ + "Data");
    for (const char* name : {"Data/A.qzm", "Data/B.qzm", "Data/C.qzm"})
        fs::copy_file(std::string(QUIZMORA_FIXTURES) + "/study_files/true_false.qzm", program_ + name);
    ShowWatcher watcher;
    QCoreApplication::instance()->installEventFilter(&watcher);
    ui::ResetForTest();
    app::OpenMainWindow(program_, "");
    QCoreApplication::instance()->removeEventFilter(&watcher);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    EXPECT_EQ(watcher.rowsWhenShown, std::vector<int>{3});
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 3");
    EXPECT_EQ(ui::FocusedControlIn(app::MainWindow), app::StudyList);
    // The About picture waits for the About window.
    EXPECT_TRUE(ui::IsImage(app::AddImage));
    EXPECT_FALSE(ui::IsImage(app::AboutImage));
}

TEST_F(ProgramRun, CommandLineFileIsImportedBeforeTheWindowOpens)
{
    WriteFileText(start_ + "in/Math.qzm", Study("body"));
    RunAndClose(start_ + "in/Math.qzm");
    EXPECT_EQ(ReadAllText(program_ + "Data/Math.qzm"), Study("body"));
}

// Whatever stands in the place of "Settings.dat", the program starts with its
// defaults (never waiting on a pipe, never reading a device without end) and
// leaves that thing alone at exit.
TEST_F(ProgramRun, StartsWithDefaultsWhateverStandsForSettings)
{
    const MemoryCap cap;
    FifoGuard pipe(folder_ / "pipe");
    ASSERT_TRUE(pipe.made());
    const std::string settings = program_ + "Settings.dat";
    for (const std::string& target : {pipe.path(), std::string("/dev/zero")}) {
        fs::remove(settings);
        fs::create_symlink(target, settings);
        ui::gLanguage = 1;
        RunAndClose("");
        EXPECT_EQ(ui::gLanguage, 0) << target;
        EXPECT_EQ(fs::read_symlink(settings), target);
    }
    fs::remove(settings);
    fs::rename(pipe.path(), settings);  // the pipe itself in its place
    RunAndClose("");
    EXPECT_EQ(fs::symlink_status(settings).type(), fs::file_type::fifo);
    fs::rename(settings, pipe.path());
    EXPECT_FALSE(pipe.readerSeen());
}

// A save cut off in an earlier run left its temporary files; the next start
// removes them, and nothing that merely looks alike.
TEST_F(ProgramRun, StartRemovesWhatInterruptedSavesLeft)
{
    fs::create_directories(program_ + "Data");
    fs::copy_file(std::string(QUIZMORA_FIXTURES) + "/study_files/true_false.qzm", program_ + "Data/Quiz.qzm");
    const std::string study = ReadAllText(program_ + "Data/Quiz.qzm");
    const std::vector<std::string> leftovers = {"Data/Quiz.qzm.aB3dE9", "Data/Lost.qzm.Zz0Yy1", "Data/Quiz.mzq.qW7eR5",
                                                "Settings.dat.Tt4Uu5"};
    const std::vector<std::string> kept = {"Data/Quiz.qzm.aB3dE", "Data/Quiz.qzm.aB3dE9.old", "Data/Quiz.txt.aB3dE9",
                                           "Quiz.qzm.aB3dE9"};
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const std::string& name : leftovers) {
        WriteFileText(program_ + name, "partly written");
        fs::last_write_time(program_ + name, old);
    }
    for (const std::string& name : kept) {
        WriteFileText(program_ + name, "someone's");
        fs::last_write_time(program_ + name, old);
    }
    // Written just now: a save that may still be under way.
    WriteFileText(program_ + "Data/Quiz.qzm.nOw123", "being written");

    ui::ResetForTest();
    app::OpenMainWindow(program_, "");
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(program_ + name)) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(ReadAllText(program_ + name), "someone's") << name;
    EXPECT_EQ(ReadAllText(program_ + "Data/Quiz.qzm.nOw123"), "being written");
    EXPECT_EQ(ReadAllText(program_ + "Data/Quiz.qzm"), study);
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 1");
}

// The real binary: a relative path is taken from the folder it was started
// in, and a second start ends at once without importing anything.
TEST_F(ProgramRun, BinaryImportsFromTheStartFolderAndStaysASingleInstance)
{
    CopyProgram();
    WriteFileText(start_ + "in/Math.qzm", Study("first"));
    WriteFileText(start_ + "in/Other.qzm", Study("second"));

    const pid_t first = Start({"in/Math.qzm", "ignored"}, start_);
    ASSERT_TRUE(WaitFor(program_ + "Data/Math.qzm", 30)) << "the first instance did not import its file";
    EXPECT_EQ(ReadAllText(program_ + "Data/Math.qzm"), Study("first"));
    EXPECT_FALSE(fs::exists(start_ + "Data"));

    const pid_t second = Start({"in/Other.qzm"}, start_);
    EXPECT_EQ(Wait(second, 30), 0);
    EXPECT_FALSE(fs::exists(program_ + "Data/Other.qzm"));
    EXPECT_EQ(Wait(first, 0), -1) << "the first instance should still be running";
}

TEST_F(ProgramRun, BinarySecondStartRestoresTheRunningInstanceAndTouchesNothing)
{
    CopyProgram();
    // This test process plays the running instance.
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("TMPDIR", runtime_.c_str(), 1);
    ASSERT_TRUE(ui::AcquireSingleInstance());
    const int servedBefore = ui::RestoreRequestsServed();

    WriteFileText(start_ + "in/Math.qzm", Study("study"));
    const int code = Wait(Start({"in/Math.qzm"}, start_), 30);
    for (int i = 0; i < 200 && ui::RestoreRequestsServed() == servedBefore; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const int served = ui::RestoreRequestsServed() - servedBefore;
    ui::ReleaseSingleInstance();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(served, 1);
    EXPECT_FALSE(fs::exists(program_ + "Settings.dat"));
    EXPECT_FALSE(fs::exists(program_ + "Data"));
}

}  // namespace
