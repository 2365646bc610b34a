/*
 * Checks the SANE scanner against the test backend set up by UseSaneConfig: listing devices, one
 * colour acquisition during which the progress callback runs and the event loop keeps turning, and
 * the errors for a stopped scan and an unknown device.
 */
#include "platform/sane/sanescanner.h"
#include "scantestsupport.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vesk;

TEST(SaneScanner, ListsTheTestDevices)
{
    scantest::UseSaneConfig(true);
    SaneScanner scanner;
    const QList<Scanner::Device> devices = scanner.devices();
    // The configuration asks for two test devices, test:0 and test:1.
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].name, QStringLiteral("test:0"));
    EXPECT_EQ(devices[0].description, QStringLiteral("Noname frontend-tester"));
}

// 80 x 100 mm at 100 dpi in colour; the progress climbs while the event loop keeps running.
TEST(SaneScanner, AcquiresOnePageWithProgress)
{
    scantest::UseSaneConfig(true);
    SaneScanner scanner;
    QList<int> progress;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // The ticker counts turns of the event loop; more than five ticks shows that acquire does not
    // block it.
    ticker.start(10);
    // The callback returns true to go on; returning false stops the scan.
    const QImage page = scanner.acquire(QStringLiteral("test:0"), [&progress](int percent) {
        progress << percent;
        return true;
    });
    EXPECT_EQ(page.size(), QSize(314, 393));
    EXPECT_FALSE(page.allGray()); // the colour pattern arrived in colour
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](int p) { return p > 0 && p < 100; }));
    EXPECT_GT(ticks, 5); // timers fired during the scan
}

TEST(SaneScanner, StoppedScanAndUnknownDeviceThrow)
{
    scantest::UseSaneConfig(true);
    SaneScanner scanner;
    try {
        // Stopping at the first progress call throws ScanError with the stop message instead of
        // returning a page.
        scanner.acquire(QStringLiteral("test:0"), [](int) { return false; });
        FAIL() << "a stopped scan gives no page";
    } catch (const ScanError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Tarama durduruldu."));
    }
    // An empty callback is accepted, and an unknown device name throws.
    EXPECT_THROW(scanner.acquire(QStringLiteral("yok:9"), {}), ScanError);
    // The device is free again after a stop.
    EXPECT_FALSE(scanner.acquire(QStringLiteral("test:1"), {}).isNull());
}
