#include "PictureFileDialogs.h"
#include "PropertyInspector.h"
#include "ReplicaComponents.h"
#include "SkinFixture.h"
#include "TFormEdytor.h"
#include "TVqPngButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace pomble {

class EditingTest : public QObject {
    Q_OBJECT

    SkinFixture fx;
    std::unique_ptr<TFormEdytor> w;

    static void send(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, at, target->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(target, &e);
    }

private slots:
    void init()
    {
        fx.writeSkin(QStringLiteral("Pusta"), "");
        w = std::make_unique<TFormEdytor>(fx.program());
        w->ListSkinClick(w->ListSkin->item(0));
        PictureFileDialogs::setChooser({});
    }

    void dragging_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("left button") << int(Qt::LeftButton) << int(Qt::NoModifier) << QPoint(10, 3);
        QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::NoModifier) << QPoint(0, 0);
        QTest::newRow("left with Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << QPoint(0, 0);
    }
    void dragging()
    {
        QFETCH(int, button);
        QFETCH(int, modifiers);
        QFETCH(QPoint, moved);
        auto *b = w->findChild<TVqPngButton *>(QStringLiteral("BtnSetting"));
        const QPoint start = b->pos();
        const auto mb = Qt::MouseButton(button);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        send(b, QEvent::MouseButtonPress, {5, 5}, mb, mb, mods);
        QCOMPARE(w->ComboComp->currentText(), QStringLiteral("BtnSetting"));
        QCOMPARE(w->JInsp->Component(), b);
        send(b, QEvent::MouseMove, {15, 8}, Qt::NoButton, mb, mods);
        QCOMPARE(b->pos(), start + moved);
        QCOMPARE(w->Dragging(), moved != QPoint(0, 0));
        // The grabbed point stays under the pointer: a second move is measured in the moved button.
        send(b, QEvent::MouseMove, {7, 5}, Qt::NoButton, mb, mods);
        QCOMPARE(b->pos(), start + moved + (moved.isNull() ? QPoint() : QPoint(2, 0)));
        send(b, QEvent::MouseButtonRelease, {7, 5}, mb, Qt::NoButton, mods);
        QVERIFY(!w->Dragging());
        QCOMPARE(w->JInsp->Editor(QStringLiteral("Left"))->property("value").toInt(), b->x());
    }

    void inspectorNameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        for (const char *n : {"Left", "Caption", "TextPosition", "GlyphUp", "Font", "FontColor", "Hint",
                              "Enabled", "Shadow", "ImageHRuler", "Picture", "Color"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        for (const char *n :
             {"ButtonStyle", "Down", "Tag", "Margin", "DesignMode", "ShowHint", "hint", "font"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }
    void inspectorNameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        QCOMPARE(PropertyInspector::JInspBeforeItemCreate(name), shown);
    }

    void inspectorShowsTheFilteredPropertiesAndEditsThem()
    {
        auto *b = w->findChild<TVqPngButton *>(QStringLiteral("BtnRestart"));
        w->CompMouseDown(b, Qt::LeftButton, Qt::NoModifier, 0, 0);
        const QStringList items = w->JInsp->ItemNames();
        for (const char *n : {"Left", "Top", "Width", "Height", "Caption", "TextPosition", "GlyphUp",
                              "GlyphOver", "Font", "FontColor", "Hint", "Border", "Transparent", "Visible"})
            QVERIFY2(items.contains(QLatin1String(n)), n);
        for (const QString &n : items)
            QVERIFY2(PropertyInspector::JInspBeforeItemCreate(n), qPrintable(n));
        QVERIFY(!items.contains(QStringLiteral("ButtonStyle")));
        QVERIFY(!items.contains(QStringLiteral("objectName")));
        // The toolkit's own widget properties stay out, though their names pass the rule.
        QVERIFY(!items.contains(QStringLiteral("minimumWidth")));

        qobject_cast<QSpinBox *>(w->JInsp->Editor(QStringLiteral("Left")))->setValue(123);
        QCOMPARE(b->x(), 123);

        // Choosing a name in the list shows that component.
        w->ComboComp->setCurrentText(QStringLiteral("EUserName"));
        QCOMPARE(w->JInsp->Component()->objectName(), QStringLiteral("EUserName"));
        QVERIFY(w->JInsp->ItemNames().contains(QStringLiteral("Text")));
    }

    // The pictures the game never shows lie under the buttons they overlap.
    void hiddenPicturesLeaveTheButtonsPickable_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("picked");
        QTest::newRow("Restart over the ball strip") << QPoint(600, 670) << "BtnRestart";
        QTest::newRow("Zmień Gracza over the ball strip") << QPoint(400, 670) << "BtnUserChange";
        QTest::newRow("Zmień Gracza over the tile") << QPoint(320, 680) << "BtnUserChange";
        QTest::newRow("the strip where no button is") << QPoint(460, 650) << "ImageStart";
    }

    void hiddenPicturesLeaveTheButtonsPickable()
    {
        QFETCH(QPoint, at);
        QWidget *hit = w->Page.PanelMain->childAt(at);
        QVERIFY(hit);
        QTEST(hit->objectName(), "picked");
        send(hit, QEvent::MouseButtonPress, hit->mapFrom(w->Page.PanelMain, at), Qt::LeftButton,
             Qt::LeftButton);
        send(hit, QEvent::MouseButtonRelease, hit->mapFrom(w->Page.PanelMain, at), Qt::LeftButton,
             Qt::NoButton);
        QTEST(w->ComboComp->currentText(), "picked");
    }

    void ballStripIsShownWithoutItsKeyColour()
    {
        auto *strip = w->findChild<ReplicaPicture *>(QStringLiteral("ImageStart"));
        QVERIFY(strip);
        const QColor magenta(255, 0, 255);
        QCOMPARE(strip->Picture().pixelColor(45, 0), magenta); // what a saved skin gets
        const QImage shown = strip->grab().toImage();
        QVERIFY(shown.pixelColor(46, 1) != magenta);
        QVERIFY(shown.pixelColor(2 * 45 + 2, 2) != magenta);
    }

    // In the window as it starts, the inspector's values are not cut off.
    void inspectorValuesAreReadWhole()
    {
        w->resize(1260, 786);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->findChild<TVqPngButton *>(QStringLiteral("BtnRestart"))
            ->setHint(QStringLiteral("Gram od nowa, zanim szef wróci!"));
        w->ComboComp->setCurrentText(QStringLiteral("BtnRestart"));
        QCoreApplication::processEvents();
        for (const char *item : {"Caption", "Hint", "Left"}) {
            auto *line = w->JInsp->Editor(QString::fromLatin1(item))->findChild<QLineEdit *>();
            if (!line)
                line = qobject_cast<QLineEdit *>(w->JInsp->Editor(QString::fromLatin1(item)));
            QVERIFY2(line, item);
            // The text plus the editor's frame and inner margins.
            QVERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(line->text()) + 10, item);
        }
        auto *position = qobject_cast<QComboBox *>(w->JInsp->Editor(QStringLiteral("TextPosition")));
        QVERIFY(position);
        QCOMPARE(position->currentText(), QStringLiteral("tpOnGlyph"));
        QVERIFY(position->width() >= position->sizeHint().width());
        QVERIFY(w->JInsp->width() < w->width() / 2 + 1);
    }

    void replacingTheTileRedrawsTheBoardPreview()
    {
        fx.writePicture(QStringLiteral("Pusta"), QStringLiteral("red.png"), Qt::red);
        QString asked;
        PictureFileDialogs::setChooser([&](QWidget *, const QString &filter) {
            asked = filter;
            return asked.isEmpty() ? QString() : fx.skin(QStringLiteral("Pusta")) + QStringLiteral("red.png");
        });
        w->ComboComp->setCurrentText(QStringLiteral("ImageQuad"));
        auto *button = w->JInsp->Editor(QStringLiteral("Picture"))->findChild<QToolButton *>();
        QVERIFY(button);
        button->click();
        QCOMPARE(asked, PictureFileDialogs::PngFilter);
        const int cell = w->Page.Board->width() / 18;
        const QImage board = w->Page.ImageBoard->Picture();
        QCOMPARE(board.pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(board.pixelColor(1 + 17 * cell + 9, 1 + 11 * cell + 9), QColor(Qt::red));
        QVERIFY(board.pixelColor(1 + 12, 1 + 12) != QColor(Qt::red)); // the tile is drawn unscaled

        // A dialog closed without a choice changes nothing.
        PictureFileDialogs::setChooser([](QWidget *, const QString &) { return QString(); });
        w->ComboComp->setCurrentText(QStringLiteral("BtnClose"));
        auto *glyph = w->JInsp->Editor(QStringLiteral("GlyphUp"))->findChild<QToolButton *>();
        const QImage before = w->findChild<TVqPngButton *>(QStringLiteral("BtnClose"))->GlyphUp();
        glyph->click();
        QCOMPARE(w->findChild<TVqPngButton *>(QStringLiteral("BtnClose"))->GlyphUp(), before);
    }
};

} // namespace pomble

QTEST_MAIN(pomble::EditingTest)
#include "tst_skincreator_editing.moc"
