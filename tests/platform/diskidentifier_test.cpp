/*
 * Tests DiskIdentifier against a fake block-device tree and udev data folder. The tests show this
 * order: the first disk's kernel serial, trimmed; else udev's ID_SERIAL_SHORT, found through the
 * disk's major:minor; else the volume serial as eight upper-case hex digits; else NoDiskText. Loop
 * and zram devices are passed over even when they have a serial.
 */
#include "platform/diskidentifier.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fake /sys/block and /run/udev/data: each entry is "relative path" -> content.
struct DiskTree
{
    QTemporaryDir dir;
    // Creates any missing parent folders first. A failed open ends only this put, through
    // ASSERT_TRUE, and marks the test failed.
    void put(const QString &path, const QByteArray &content)
    {
        const QString full = dir.filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Points both lookups inside the temporary folder; the volume serial may be absent.
    vesk::DiskSources sources(std::optional<quint32> volume) const
    {
        vesk::DiskSources s;
        s.sysBlock = dir.filePath(QStringLiteral("sys/block"));
        s.udevData = dir.filePath(QStringLiteral("run/udev/data"));
        s.volumeSerial = volume;
        return s;
    }
};

struct DiskCase
{
    const char *name;
    QList<QPair<const char *, QByteArray>> files;
    std::optional<quint32> volume;
    QByteArray expected;
};

} // namespace

TEST(DiskIdentifier, FirstDiskThenVolumeThenNoDisk)
{
    const DiskCase cases[] = {
        {"kernel serial of an NVMe disk",
         {{"sys/block/loop0/device/serial", "LOOPSERIAL"},
          {"sys/block/nvme0n1/device/serial", "S4EWNX0R123  \n"}},
         0x5AB3C0DE,
         "S4EWNX0R123"},
        {"udev's short serial of a SATA disk",
         {{"sys/block/sda/device/model", "WDC"},
          {"sys/block/sda/dev", "8:0\n"},
          {"run/udev/data/b8:0", "S:disk/by-id/x\nE:ID_SERIAL=WDC_WD10_WD-123\nE:ID_SERIAL_SHORT=WD-123\n"}},
         0x5AB3C0DE,
         "WD-123"},
        // Only the first disk counts: a second disk with a serial does not stand in for it.
        {"first disk without serial gives the volume",
         {{"sys/block/vda/device/vendor", "0x1af4"},
          {"sys/block/vda/dev", "254:0"},
          {"sys/block/vdb/device/serial", "SECOND"}},
         0x5AB3C0DE,
         "5AB3C0DE"},
        {"volume serial keeps eight digits", {}, 0x1F, "0000001F"},
        {"nothing at all", {{"sys/block/zram0/device/serial", "Z"}}, std::nullopt, vesk::NoDiskText()},
    };
    for (const DiskCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own tree, so no file carries over to the next case.
        DiskTree tree;
        for (const auto &[path, content] : c.files)
            tree.put(QString::fromLatin1(path), content);
        EXPECT_EQ(vesk::DiskIdentifier(tree.sources(c.volume)), c.expected);
    }
    // NoDiskText is code page 1254 bytes, so it is decoded before being compared.
    EXPECT_EQ(vesk::FromCp1254(vesk::NoDiskText()), QStringLiteral("IDE sürücüsü bulunamadı"));
}

TEST(DiskIdentifier, ThisMachineNamesSomething)
{
    // With no sources given it reads the real machine, so only the shape of the result can be
    // checked.
    const QByteArray id = vesk::DiskIdentifier();
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(id, id.trimmed());
}
