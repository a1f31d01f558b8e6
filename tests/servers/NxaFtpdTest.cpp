// The nxa-ftpd program, started as a child process and used with curl.
#include "ServerTestSupport.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>

using namespace ServerTest;

namespace {

const QString kProgram = QStringLiteral(NXA_FTPD_PATH);

TEST(ServersFtpd, ShowsHelpAndRefusesIncompleteArguments) {
    ProcessResult r = RunProgram(kProgram, {QStringLiteral("--help")});
    ASSERT_TRUE(r.Finished);
    EXPECT_EQ(r.ExitCode, 0);
    for (const char* option : {"--listen", "--port", "--user", "--password", "--home", "--tftp-file"})
        EXPECT_TRUE(r.Out.contains(option)) << option;
    r = RunProgram(kProgram, {QStringLiteral("--port"), QStringLiteral("0")});
    EXPECT_EQ(r.ExitCode, 2);
    r = RunProgram(kProgram, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--user"),
                              QStringLiteral("u"), QStringLiteral("--home"), QStringLiteral("/nonexistent/folder")});
    EXPECT_EQ(r.ExitCode, 2);
}

TEST(ServersFtpd, ServesFtpAndTftpUntilTerminated) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.path() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(WriteAll(home + QStringLiteral("/fw.bin"), Pattern(70000)));
    const QString log = dir.path() + QStringLiteral("/LogFile.RD");

    QProcess server;
    server.start(kProgram, {QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                            QStringLiteral("0"), QStringLiteral("--user"), QStringLiteral("admin"),
                            QStringLiteral("--password"), QStringLiteral("secret"), QStringLiteral("--home"), home,
                            QStringLiteral("--tftp-file"), log, QStringLiteral("--tftp-port"), QStringLiteral("0")});
    QByteArray out;
    ASSERT_TRUE(PumpUntil(
        [&] {
            out += server.readAllStandardOutput();
            return out.contains("tftp listening on") && out.endsWith('\n');
        },
        10000))
        << out.toStdString();
    const auto portAfter = [&](const QByteArray& prefix) {
        const qsizetype at = out.indexOf(prefix);
        const qsizetype colon = out.indexOf(':', at + prefix.size());
        return out.mid(colon + 1, out.indexOf('\n', colon) - colon - 1).toUShort();
    };
    const quint16 ftpPort = portAfter("ftp listening on ");
    const quint16 tftpPort = portAfter("tftp listening on ");
    ASSERT_NE(ftpPort, 0);
    ASSERT_NE(tftpPort, 0);

    ProcessResult r = RunProgram(
        QStringLiteral("curl"), CurlArgs({QStringLiteral("ftp://admin:secret@127.0.0.1:%1/fw.bin").arg(ftpPort)}));
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(r.Out, Pattern(70000));
    r = RunProgram(QStringLiteral("curl"),
                   CurlArgs({QStringLiteral("ftp://admin:wrong@127.0.0.1:%1/fw.bin").arg(ftpPort)}));
    EXPECT_EQ(r.ExitCode, 67);

    const QString source = dir.path() + QStringLiteral("/device.log");
    ASSERT_TRUE(WriteAll(source, Pattern(1500, 4)));
    r = RunProgram(QStringLiteral("curl"),
                   CurlArgs({QStringLiteral("-T"), source, QStringLiteral("tftp://127.0.0.1:%1/any").arg(tftpPort)}));
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(ReadAll(log), Pattern(1500, 4));

    // Debian's tftp-hpa client; the name it asks for, even one that climbs
    // out of the folder, never decides where the file goes.
    const QString second = dir.path() + QStringLiteral("/second.log");
    ASSERT_TRUE(WriteAll(second, Pattern(3000, 7)));
    r = RunProgram(QStringLiteral("tftp"), {QStringLiteral("-m"), QStringLiteral("octet"), QStringLiteral("127.0.0.1"),
                                            QString::number(tftpPort), QStringLiteral("-c"), QStringLiteral("put"),
                                            second, QStringLiteral("../escape.log")});
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(ReadAll(log), Pattern(3000, 7));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/../escape.log")));
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/escape.log")));

    server.terminate();  // SIGTERM: a clean stop
    ASSERT_TRUE(PumpUntil([&] { return server.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
}

}  // namespace
