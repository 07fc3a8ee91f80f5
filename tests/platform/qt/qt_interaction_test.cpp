// Names shown as they are: folder and file names in the locale's encoding, the simulator's own
// text as single-byte text, in message boxes and wherever a window shows them.
#include "platform/qt/qt_interaction.h"

#include <QDialog>
#include <QTest>

class QtInteractionTest : public QObject {
    Q_OBJECT

  private slots:
    void names_are_decoded_as_they_are_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8 folder name") << QByteArray("/home/me/Programme \xC3\xA9/zandor")
                                           << QString("/home/me/Programme é/zandor");
        QTest::newRow("UTF-8 file name")
            << QByteArray("Traffic_M\xC3\xBCnch\xC3\xABn.bgl") << QString("Traffic_Münchën.bgl");
        QTest::newRow("a name and a single-byte airport line")
            << QByteArray("/home/me/\xC3\xA9t\xC3\xA9: Z\xFCrich")
            << QString("/home/me/été: Zürich");
        QTest::newRow("a lone lead byte at the end") << QByteArray("Caf\xC3") << QString("CafÃ");
        QTest::newRow("plain ASCII")
            << QByteArray("fspath.ini not found !") << QString("fspath.ini not found !");
    }
    void names_are_decoded_as_they_are() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(platform::from_name(std::string_view(bytes.constData(), bytes.size())), shown);
    }

    // A box is centred on its parent: an owner that was never shown put boxes in the screen's
    // corner, and boxes of the open dialog appeared over the window behind it.
    void a_box_belongs_to_the_window_the_user_works_in() {
        QWidget owner;
        QWidget child(&owner);
        QCOMPARE(platform::dialog_parent(&child), nullptr);  // hidden: centred on the screen
        QCOMPARE(platform::dialog_parent(nullptr), nullptr);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCOMPARE(platform::dialog_parent(&child), &owner);
        QDialog dialog(&owner);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QCOMPARE(platform::dialog_parent(&child), &dialog);
        dialog.hide();
        QCOMPARE(platform::dialog_parent(&child), &owner);
    }

    void single_byte_text_stays_single_byte() {
        QCOMPARE(platform::from_local("Z\xFCrich"), QString("Zürich"));
        QCOMPARE(platform::to_local(QString("Zürich")), std::string("Z\xFCrich"));
    }
};

QTEST_MAIN(QtInteractionTest)
#include "qt_interaction_test.moc"
