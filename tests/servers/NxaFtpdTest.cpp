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

TEST(ServersFtpd, AppliesItsLimitsFromTheCommandLine) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.path() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkpath(home));
    const QString log = dir.path() + QStringLiteral("/LogFile.RD");
    const QStringList base{QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                           QStringLiteral("0"),        QStringLiteral("--user"),    QStringLiteral("admin"),
                           QStringLiteral("--password"), QStringLiteral("secret"), QStringLiteral("--home"),
                           home};
    ProcessResult bad = RunProgram(kProgram, base + QStringList{QStringLiteral("--max-upload"), QStringLiteral("lots")});
    EXPECT_EQ(bad.ExitCode, 2);
    bad = RunProgram(kProgram, base + QStringList{QStringLiteral("--tftp-peer"), QStringLiteral("device")});
    EXPECT_EQ(bad.ExitCode, 2);

    QProcess server;
    server.start(kProgram, base + QStringList{QStringLiteral("--max-per-client"), QStringLiteral("2"),
                                              QStringLiteral("--max-upload"), QStringLiteral("1000"),
                                              QStringLiteral("--tftp-file"), log, QStringLiteral("--tftp-port"),
                                              QStringLiteral("0"), QStringLiteral("--tftp-name"),
                                              QStringLiteral("LogFile.RD"), QStringLiteral("--tftp-peer"),
                                              QStringLiteral("127.0.0.1"), QStringLiteral("--tftp-max-size"),
                                              QStringLiteral("2000")});
    QByteArray out;
    const auto readOut = [&] { out += server.readAllStandardOutput(); };
    ASSERT_TRUE(PumpUntil(
        [&] {
            readOut();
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

    // Two sessions from one address, not three.
    LineClient first;
    LineClient second;
    LineClient third;
    for (LineClient* c : {&first, &second, &third})
        ASSERT_TRUE(c->Connect(QHostAddress::LocalHost, ftpPort));
    EXPECT_TRUE(first.Reply().startsWith("220 "));
    EXPECT_TRUE(second.Reply().startsWith("220 "));
    EXPECT_TRUE(third.Reply().startsWith("421 "));
    first.Send("QUIT");
    second.Send("QUIT");
    EXPECT_TRUE(first.WaitClosed());
    EXPECT_TRUE(second.WaitClosed());

    const QString big = dir.path() + QStringLiteral("/big.bin");
    ASSERT_TRUE(WriteAll(big, Pattern(50000, 3)));
    ProcessResult r = RunProgram(QStringLiteral("curl"),
                                 CurlArgs({QStringLiteral("-T"), big,
                                           QStringLiteral("ftp://admin:secret@127.0.0.1:%1/big.bin").arg(ftpPort)}));
    EXPECT_NE(r.ExitCode, 0);
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/big.bin")));

    const QString small = dir.path() + QStringLiteral("/small.log");
    ASSERT_TRUE(WriteAll(small, Pattern(1500, 4)));
    r = RunProgram(QStringLiteral("curl"),
                   CurlArgs({QStringLiteral("-T"), small, QStringLiteral("tftp://127.0.0.1:%1/other").arg(tftpPort)}));
    EXPECT_NE(r.ExitCode, 0);
    EXPECT_FALSE(QFile::exists(log));
    r = RunProgram(QStringLiteral("curl"), CurlArgs({QStringLiteral("-T"), big,
                                                     QStringLiteral("tftp://127.0.0.1:%1/LogFile.RD").arg(tftpPort)}));
    EXPECT_NE(r.ExitCode, 0);
    EXPECT_FALSE(QFile::exists(log));
    r = RunProgram(QStringLiteral("curl"), CurlArgs({QStringLiteral("-T"), small,
                                                     QStringLiteral("tftp://127.0.0.1:%1/LogFile.RD").arg(tftpPort)}));
    ASSERT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    EXPECT_EQ(ReadAll(log), Pattern(1500, 4));
    EXPECT_TRUE(PumpUntil(
        [&] {
            readOut();
            return out.contains("tftp stored 1500 bytes");
        },
        10000));
    EXPECT_TRUE(out.contains("tftp request from 127.0.0.1 refused: Unexpected file name.")) << out.toStdString();
    EXPECT_TRUE(out.contains("failed: File too large.")) << out.toStdString();

    server.terminate();
    ASSERT_TRUE(PumpUntil([&] { return server.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(server.exitCode(), 0);
}

}  // namespace
