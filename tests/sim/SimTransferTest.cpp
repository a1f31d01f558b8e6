// The devices' file transfers against real servers on loopback: our FTP/TFTP
// server (nxa-ftpd) and a standard FTP server from Debian (pyftpdlib).
#include "sim/BackupFile.h"
#include "support/ChildProcess.h"
#include "support/FreePort.h"
#include "support/SimFleet.h"
#include "support/ToolRun.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using TestSupport::SimFleet;
using TestSupport::RunTool;
using TestSupport::ChildProcess;

namespace {
const std::string kE = "1.3.6.1.4.1.171.10.37.36";

int PortAfter(const std::string& output, const std::string& label) {
    size_t at = output.find(label + " listening on ");
    if (at == std::string::npos)
        return 0;
    size_t colon = output.find(':', at + label.size() + 14);
    return colon == std::string::npos ? 0 : std::atoi(output.c_str() + colon + 1);
}

// Polls until done() holds; a deadline for an event, not a speed check.
bool Eventually(const std::function<bool()>& done, int seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SimTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        home = dir.path() + "/home";
        ASSERT_TRUE(QDir().mkpath(home));
        logFile = dir.path() + "/LogFile.RD";
    }

    // Our FTP server with its TFTP server; the simulator pointed at both.
    void StartOurServers(const std::string& simAddress, const std::vector<std::string>& ftpdExtra = {}) {
        std::vector<std::string> ftpdArgs{
            NXA_FTPD_BINARY, "--listen", "127.0.0.1", "--port", "0", "--user", "fwuser", "--password", "fwpass",
            "--home", home.toStdString(), "--tftp-file", logFile.toStdString(), "--tftp-port", "0"};
        ftpdArgs.insert(ftpdArgs.end(), ftpdExtra.begin(), ftpdExtra.end());
        ftpd = std::make_unique<ChildProcess>(ftpdArgs);
        ASSERT_TRUE(ftpd->WaitForOutput("tftp listening", 20)) << ftpd->Output();
        ftpPort = PortAfter(ftpd->Output(), "ftp");
        tftpPort = PortAfter(ftpd->Output(), "tftp");
        ASSERT_GT(ftpPort, 0);
        ASSERT_GT(tftpPort, 0);
        StartSim(simAddress, {"--tftp-port", std::to_string(tftpPort)});
    }
    void StartSim(const std::string& address, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--ftp-port", std::to_string(ftpPort), "--restart-time", "300",
                                         "--transfer-timeout", "10"};
        args.insert(args.end(), extra.begin(), extra.end());
        sim = std::make_unique<SimFleet>(address, args);
        ASSERT_TRUE(sim->Ready()) << sim->Output();
    }

    std::string Set(const std::string& varbinds) {
        std::string out;
        RunTool("snmpset -v2c -c private -t 2 -r 2 " + sim->Target() + " " + varbinds, out);
        return out;
    }
    std::string Get(const std::string& oid) {
        std::string out;
        RunTool("snmpget -v2c -c public -Oqv -t 0.5 -r 0 " + sim->Target() + " " + oid, out);
        return out;
    }
    void FtpSettings(const std::string& user, const std::string& password, const std::string& file) {
        std::string out = Set(kE + ".4.3.3.1 a 127.0.0.1 " + kE + ".4.3.3.3 s " + user + " " + kE + ".4.3.3.4 s " + password +
                              " " + kE + ".4.3.3.5 s " + file);
        ASSERT_NE(out.find("4.3.3.5 = STRING"), std::string::npos) << out;
    }
    // The device's log, sent by TFTP to our server.
    QByteArray DeviceLog() {
        QFile::remove(logFile);
        Set(kE + ".5.4.4 a 127.0.0.1 " + kE + ".5.4.5 s device.log " + kE + ".5.4.6 i 1");
        Eventually([&] { return QFile::exists(logFile); });
        return ReadAll(logFile);
    }
    void WriteFile(const QString& path, const QByteArray& data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir dir;
    QString home, logFile;
    int ftpPort = 0, tftpPort = 0;
    std::unique_ptr<ChildProcess> ftpd;
    std::unique_ptr<SimFleet> sim;
};
}  // namespace

TEST_F(SimTransfer, sim_FirmwareUpdateFromOurFtpServer) {
    StartOurServers("127.0.11.1");
    WriteFile(home + "/fw.bin", "NXA-7310 image\nversion=2.30b\n" + QByteArray(100000, 'x'));
    FtpSettings("fwuser", "fwpass", "fw.bin");
    // As the firmware page does it: "Get", then "firmwareUpdate" right after the set completes.
    Set(kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 1");
    EXPECT_TRUE(Eventually([&] { return Get(kE + ".5.1.1.0").find("2.30b") != std::string::npos; })) << Get(kE + ".5.1.1.0");
    QByteArray log = DeviceLog();
    EXPECT_TRUE(log.contains("ftp get 127.0.0.1:fw.bin: 100029 bytes")) << log.toStdString();
    EXPECT_TRUE(log.contains("firmware 2.30b installed, restarting")) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\n"));

    // Without a version line the minor number goes up.
    WriteFile(home + "/plain.bin", QByteArray(5000, 'y'));
    FtpSettings("fwuser", "fwpass", "plain.bin");
    Set(kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 1");
    // "2.30b" has no plain minor number: the device appends ".1".
    EXPECT_TRUE(Eventually([&] { return Get(kE + ".5.1.1.0").find("\"2.30b.1\"") != std::string::npos; })) << Get(kE + ".5.1.1.0");
}

TEST_F(SimTransfer, sim_ConfigurationPutThenGetRestores) {
    StartOurServers("127.0.11.2");
    Set(kE + ".2.1.3.3.1.1.1.1.1 s Saved-SSID");
    FtpSettings("fwuser", "fwpass", "127.0.11.2.dcf");
    // As the configuration backup command does it: one set, "configSave" then "Put".
    Set(kE + ".4.3.3.8 i 3 " + kE + ".4.3.3.7 i 3");
    const QString saved = home + "/127.0.11.2.dcf";
    ASSERT_TRUE(Eventually([&] { return QFile::exists(saved); }));
    std::string xml, error;
    ASSERT_TRUE(BackupFile::Unpack(ReadAll(saved).toStdString(), xml, error)) << error;
    EXPECT_NE(xml.find("<ssid>Saved-SSID</ssid>"), std::string::npos) << xml;

    Set(kE + ".2.1.3.3.1.1.1.1.1 s Changed");
    EXPECT_NE(Get(kE + ".2.1.3.3.1.1.1.1.1").find("Changed"), std::string::npos);
    // As the configuration page uploads one: "Get", then "configSave".
    Set(kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 3");
    EXPECT_TRUE(Eventually([&] { return Get(kE + ".2.1.3.3.1.1.1.1.1").find("Saved-SSID") != std::string::npos; }));
    EXPECT_NE(Get(kE + ".4.3.3.8").find("6"), std::string::npos);   // reads "nothing" again
}

TEST_F(SimTransfer, sim_CertificateAndKeyAreStored) {
    StartOurServers("127.0.11.3");
    WriteFile(home + "/cert.pem", "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
    FtpSettings("fwuser", "fwpass", "cert.pem");
    Set(kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 7");
    WriteFile(home + "/key.pem", "-----BEGIN PRIVATE KEY-----\nBBBB\n-----END PRIVATE KEY-----\n");
    FtpSettings("fwuser", "fwpass", "key.pem");
    Set(kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 8");
    QByteArray log;
    EXPECT_TRUE(Eventually([&] { log = DeviceLog(); return log.contains("key stored"); })) << log.toStdString();
    EXPECT_TRUE(log.contains("certificate stored, 59 bytes")) << log.toStdString();
    EXPECT_TRUE(log.contains("key stored, 59 bytes")) << log.toStdString();
}

TEST_F(SimTransfer, sim_FailedTransfersAnswerTheSetWithAnError) {
    StartOurServers("127.0.11.4");
    WriteFile(home + "/fw.bin", "version=9.9\n");
    // A wrong password: "Get" is answered genErr at ftpCommand, once the server has refused the login.
    FtpSettings("fwuser", "wrong", "fw.bin");
    std::string out = Set(kE + ".4.3.3.7 i 2");
    EXPECT_NE(out.find("genError"), std::string::npos) << out;
    EXPECT_NE(out.find("Failed object: iso.3.6.1.4.1.171.10.37.36.4.3.3.7"), std::string::npos) << out;
    // Nothing was downloaded: the firmware update that follows is refused too, and nothing is installed.
    out = Set(kE + ".4.3.3.8 i 1");
    EXPECT_NE(out.find("genError"), std::string::npos) << out;
    EXPECT_NE(out.find("4.3.3.8"), std::string::npos) << out;
    // A file the server does not have, in one set with the settings (as the file download command sends
    // it), over v1 as well.
    const std::string settings = kE + ".4.3.3.1 a 127.0.0.1 " + kE + ".4.3.3.3 s fwuser " + kE + ".4.3.3.4 s fwpass " + kE +
                                 ".4.3.3.5 s absent.bin ";
    out = Set(settings + kE + ".4.3.3.7 i 2");
    EXPECT_NE(out.find("genError"), std::string::npos) << out;
    std::string v1;
    RunTool("snmpset -v1 -c private -t 2 -r 0 " + sim->Target() + " " + settings + kE + ".4.3.3.7 i 2", v1);
    EXPECT_NE(v1.find("genError"), std::string::npos) << v1;
    std::string v3;
    RunTool("snmpset -v3 -l authPriv -u nxaSha -a SHA -A authpass123 -x AES -X privpass123 -t 2 -r 0 " + sim->Target() + " " +
                settings + kE + ".4.3.3.7 i 2",
            v3);
    EXPECT_NE(v3.find("genError"), std::string::npos) << v3;
    // An upload that the server refuses (wrong password) fails as well.
    out = Set(kE + ".4.3.3.1 a 127.0.0.1 " + kE + ".4.3.3.3 s fwuser " + kE + ".4.3.3.4 s nope " + kE + ".4.3.3.5 s b.dcf " + kE +
              ".4.3.3.8 i 3 " + kE + ".4.3.3.7 i 3");
    EXPECT_NE(out.find("genError"), std::string::npos) << out;
    EXPECT_FALSE(QFile::exists(home + "/b.dcf"));
    EXPECT_NE(Get(kE + ".5.1.1.0").find("1.10"), std::string::npos);
    // The device's log tells why.
    QByteArray log = DeviceLog();
    EXPECT_TRUE(log.contains("ftp get 127.0.0.1:fw.bin failed")) << log.toStdString();
    EXPECT_TRUE(log.contains("upgrade command without a downloaded file")) << log.toStdString();
    EXPECT_TRUE(log.contains("absent.bin failed")) << log.toStdString();
    EXPECT_TRUE(log.contains("ftp put 127.0.0.1:b.dcf failed")) << log.toStdString();

    // The same with the right settings: no error, and the answer comes once the work is done.
    FtpSettings("fwuser", "fwpass", "fw.bin");
    out = Set(kE + ".4.3.3.7 i 2");
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    out = Set(kE + ".4.3.3.8 i 1");
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    EXPECT_TRUE(Eventually([&] { return Get(kE + ".5.1.1.0").find("9.9") != std::string::npos; }));
    FtpSettings("fwuser", "fwpass", "saved.dcf");
    out = Set(kE + ".4.3.3.8 i 3 " + kE + ".4.3.3.7 i 3");
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    EXPECT_TRUE(QFile::exists(home + "/saved.dcf")) << "the answer came after the upload";
}

TEST_F(SimTransfer, sim_DeviceAnswersWhileATransferHangs) {
    // A server that accepts and never greets: the transfer waits for its time-out.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&in), sizeof in), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    socklen_t length = sizeof in;
    getsockname(listener, reinterpret_cast<sockaddr*>(&in), &length);
    StartOurServers("127.0.11.5");   // for the log
    sim.reset();
    ftpPort = ntohs(in.sin_port);
    StartSim("127.0.11.5", {"--tftp-port", std::to_string(tftpPort), "--transfer-timeout", "3"});
    FtpSettings("u", "p", "fw.bin");
    // The answer to "Get" waits for the download: the set runs in the background.
    std::string started;
    RunTool("snmpset -v2c -c private -t 2 -r 2 " + sim->Target() + " " + kE + ".4.3.3.7 i 2 > /dev/null 2>&1 &", started);
    // Answers come while the download hangs.
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(Get("1.3.6.1.2.1.1.5.0").find("NXA-7310"), std::string::npos);
    // The log goes out once the hanging download has given up.
    QByteArray log;
    EXPECT_TRUE(Eventually([&] { log = DeviceLog(); return log.contains("fw.bin failed"); })) << log.toStdString();
    close(listener);
}

TEST_F(SimTransfer, sim_OnlyLoopbackServersAreContacted) {
    ftpPort = 2121;   // never reached
    StartSim("127.0.11.6", {"--verbose"});
    EXPECT_NE(Set(kE + ".4.3.3.1 a 192.0.2.1 " + kE + ".4.3.3.5 s fw.bin " + kE + ".4.3.3.7 i 2").find("genError"), std::string::npos);
    EXPECT_NE(Set(kE + ".5.4.4 a 192.0.2.1 " + kE + ".5.4.6 i 1").find("genError"), std::string::npos);
    sim->Stop();
    EXPECT_NE(sim->Output().find("ftp refused: 192.0.2.1 is not a loopback address"), std::string::npos) << sim->Output();
    EXPECT_NE(sim->Output().find("tftp refused: 192.0.2.1"), std::string::npos) << sim->Output();
}

TEST_F(SimTransfer, sim_StandardFtpServerFromDebian) {
    // Debian's package serves Debian's interpreter.
    const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    std::string out;
    if (RunTool(python + " -c 'import pyftpdlib'", out) != 0)
        GTEST_SKIP() << "python3-pyftpdlib is not installed (apt-get install python3-pyftpdlib)";
    ftpPort = TestSupport::FreeTcpPort();
    ChildProcess server({python, "-m", "pyftpdlib", "-p", std::to_string(ftpPort), "-i", "127.0.0.1", "-d",
                         home.toStdString(), "-u", "user", "-P", "pass", "-w"});
    ASSERT_TRUE(ChildProcess::WaitForTcp(ftpPort, 20)) << server.Output();
    StartSim("127.0.11.7", {"--verbose"});
    WriteFile(home + "/fw.bin", "version=4.0\n");
    FtpSettings("user", "pass", "fw.bin");
    Set(kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 1");
    EXPECT_TRUE(Eventually([&] { return Get(kE + ".5.1.1.0").find("4.0") != std::string::npos; })) << server.Output();
    FtpSettings("user", "pass", "backup.dcf");
    Set(kE + ".4.3.3.7 i 3");
    ASSERT_TRUE(Eventually([&] { return QFile::exists(home + "/backup.dcf") && ReadAll(home + "/backup.dcf").size() > 100; }));
    std::string xml, error;
    EXPECT_TRUE(Eventually([&] { return BackupFile::Unpack(ReadAll(home + "/backup.dcf").toStdString(), xml, error); }, 5)) << error;
    EXPECT_NE(xml.find("firmware=\"4.0\""), std::string::npos);
}

TEST_F(SimTransfer, sim_UpgradeQueueRebootComesAfterTheInstall) {
    StartOurServers("127.0.11.8");
    WriteFile(home + "/fw.bin", "version=5.5\n");
    // As the multi-device upgrade does it: settings with "get", "firmwareUpdate", then "reboot".
    Set(kE + ".4.3.3.1 a 127.0.0.1 " + kE + ".4.3.3.3 s fwuser " + kE + ".4.3.3.4 s fwpass " + kE + ".4.3.3.5 s fw.bin " +
        kE + ".4.3.3.7 i 2");
    Set(kE + ".4.3.3.8 i 1");
    Set(kE + ".4.3.3.8 i 4");
    QByteArray log;
    EXPECT_TRUE(Eventually([&] { log = DeviceLog(); return log.contains("restart by the upgrade command"); })) << log.toStdString();
    EXPECT_GE(log.indexOf("firmware 5.5 installed"), 0);
    EXPECT_LT(log.indexOf("firmware 5.5 installed"), log.indexOf("restart by the upgrade command"));
    EXPECT_NE(Get(kE + ".5.1.1.0").find("5.5"), std::string::npos);
}

TEST_F(SimTransfer, sim_LanguagePackIsInstalledBesideTheFirmwareAndCleared) {
    StartOurServers("127.0.113.40");
    const std::string version = Get(kE + ".5.1.1.0");
    WriteFile(home + "/lang.bin", "language=Espanol\n" + QByteArray(3000, 'e'));
    FtpSettings("fwuser", "fwpass", "lang.bin");
    Set(kE + ".4.3.3.7 i 2");
    std::string out = Set(kE + ".4.3.3.8 i 1");
    EXPECT_NE(out.find("4.3.3.8 = INTEGER: 1"), std::string::npos) << out;
    // No restart of its own: the device answers at once, with its firmware unchanged.
    EXPECT_EQ(Get(kE + ".5.1.1.0"), version);
    Set(kE + ".4.2.5 i 1");
    Set(kE + ".4.2.5 i 1");
    QByteArray log = DeviceLog();
    EXPECT_TRUE(log.contains("language pack Espanol installed")) << log.toStdString();
    EXPECT_TRUE(log.contains("language pack Espanol cleared")) << log.toStdString();
    EXPECT_TRUE(log.contains("language pack clear: none installed")) << log.toStdString();
}

TEST_F(SimTransfer, sim_AnEmptyFirmwareImageIsRefused) {
    StartOurServers("127.0.113.41");
    const std::string version = Get(kE + ".5.1.1.0");
    WriteFile(home + "/empty.bin", "");
    FtpSettings("fwuser", "fwpass", "empty.bin");
    Set(kE + ".4.3.3.7 i 2");
    std::string out = Set(kE + ".4.3.3.8 i 1");
    EXPECT_NE(out.find("genErr"), std::string::npos) << out;
    EXPECT_EQ(Get(kE + ".5.1.1.0"), version);
    EXPECT_TRUE(DeviceLog().contains("firmware update refused: the image is empty"));
}

// A device's transfers come from its own address, so a server that lets in
// only the device it asked can tell it from any other.
TEST_F(SimTransfer, sim_TransfersComeFromTheDevicesOwnAddress) {
    StartOurServers("127.0.11.9", {"--verbose", "--tftp-peer", "127.0.11.9", "--tftp-name", "device.log"});
    QByteArray log = DeviceLog();
    EXPECT_TRUE(log.contains("system started")) << log.toStdString();
    WriteFile(home + "/fw.bin", "version=3.1\n");
    FtpSettings("fwuser", "fwpass", "fw.bin");
    Set(kE + ".4.3.3.7 i 2");
    EXPECT_TRUE(Eventually([&] { return ftpd->Output().find("[127.0.11.9:") != std::string::npos; })) << ftpd->Output();
    EXPECT_EQ(ftpd->Output().find("[127.0.0.1:"), std::string::npos) << ftpd->Output();
}

TEST_F(SimTransfer, sim_AServerWaitingForAnotherDeviceRefusesTheLog) {
    StartOurServers("127.0.11.10", {"--tftp-peer", "127.0.11.99"});
    ASSERT_FALSE(QFile::exists(logFile));
    Set(kE + ".5.4.4 a 127.0.0.1 " + kE + ".5.4.5 s device.log " + kE + ".5.4.6 i 1");
    EXPECT_TRUE(Eventually([&] {
        return ftpd->Output().find("tftp request from 127.0.11.10 refused: Access denied.") != std::string::npos;
    })) << ftpd->Output();
    EXPECT_FALSE(QFile::exists(logFile));
}
