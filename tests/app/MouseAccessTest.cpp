// The program's hold on the mouse moving from the virtual TIRA to a real one.

#include <QtTest>

#include "desktop/MouseAccess.h"
#include "device/DeviceCommands.h"
#include "sim/VirtualTira.h"

using namespace tira;

class MouseAccessTest : public QObject {
    Q_OBJECT
private slots:
    // Each mouse runs on its own clock, so what the link and the watch do after the move runs on
    // the second mouse's time.
    void movesToTheRealMouseAndStartsTheWatchAfresh() {
        platform::VirtualClock virtualTime;
        sim::VirtualTira standIn(virtualTime);
        auto realClock = std::make_unique<platform::VirtualClock>(); // stands for the steady clock a real mouse gets
        auto real = std::make_unique<sim::VirtualTira>(*realClock);
        sim::VirtualTira* realMouse = real.get();
        realMouse->setFirmwareVersion(312);

        desktop::MouseAccess access(standIn, virtualTime, true);
        // No hardware has been set yet, so there is nothing to move to.
        QVERIFY(!access.canMoveToHardware());
        std::array<profiles::Profile, profiles::kProfileCount> profiles = profiles::makeStartupProfiles({});
        QVERIFY(access.link().openMouseDevice());
        QVERIFY(access.watch().pollActiveProfile(true, false, profiles).changed);

        // Both the mouse and its clock are moved into access, which holds them from here on.
        access.setHardware(std::move(real), std::move(realClock));
        QVERIFY(access.canMoveToHardware());
        access.moveToHardware();
        QVERIFY(!access.isVirtual());
        // Once the move is made, no further move is offered.
        QVERIFY(!access.canMoveToHardware());
        // The move leaves the link closed; it has to be opened again before anything is read from
        // the new mouse.
        QVERIFY(!access.link().isOpen());
        QVERIFY(access.link().openMouseDevice());
        device::FirmwareVersionRecord record;
        QVERIFY(device::readFirmwareVersion(access.link(), record) == device::DeviceResult::Done);
        QCOMPARE(record.version, std::uint16_t{312});
        QCOMPARE(access.watch().lastSeenActiveProfile(), std::uint8_t{0xFF});
        const std::size_t standInReports = standIn.setFeatureCount();
        QVERIFY(access.watch().pollActiveProfile(true, false, profiles).changed);
        QCOMPARE(standIn.setFeatureCount(), standInReports); // nothing more goes to the stand-in
    }
};

QTEST_MAIN(MouseAccessTest)
#include "MouseAccessTest.moc"
