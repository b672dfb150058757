// Started where there is no display (a console, a remote shell), the program
// says why nothing shows and ends with a failure status, creating nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

TEST(ProgramWithoutDisplay, SaysItNeedsAGraphicalSessionAndFails)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("quizmora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUIZMORA_BINARY_DIR "/src/quizmora"), program));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(folder.path());
    run.start(program, {});
    ASSERT_TRUE(run.waitForStarted(10000));
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(run.exitCode(), 0);
    const std::string said = run.readAllStandardError().toStdString();
    EXPECT_NE(said.find("needs a graphical session"), std::string::npos) << said;
    EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("Data"))).exists());
}
