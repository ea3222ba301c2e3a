// SPDX-License-Identifier: GPL-3.0-or-later
// The window read under any palette, font size and scale: every text
// shown keeps a contrast of 4.5:1 or more against what is behind it (measured
// on the rendered window: the widget drawn with and without its text), the
// window's minimum size fits a 1366x768 screen at 100 % and a 1920x1080 one
// at 150 % (this test runs once more with QT_SCALE_FACTOR=1.5), and with an
// 18 pt font no button's text is cut. Pictures of the window go to the build
// folder (a11y-pictures/).

#include "app/windowstate.h"
#include "kits/kitwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtMath>
#include <QToolButton>
#include <QTreeView>

#include <cmath>
#include <functional>
#include <memory>

namespace {

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text `widget` draws: the window's pixels in the
// widget's place with the text and without it; the text's strongest pixel
// against the background under it. -1 when no pixel changed.
double textContrast(QWidget *window, QWidget *widget, const std::function<void(bool shown)> &showText)
{
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QImage with = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    showText(false);
    const QImage without = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    showText(true);
    double best = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a != b)
                best = qMax(best, contrast(a, b));
        }
    }
    return best;
}

// The contrast of a list row's text: its most common colour is the ground,
// the pixel farthest from it the text.
double rowContrast(QWidget *window, QAbstractItemView *view, const QModelIndex &index)
{
    const QRect cell = view->visualRect(index);
    const QRect place(view->viewport()->mapTo(window, cell.topLeft()), cell.size());
    const QImage row = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            ++counts[row.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(it.key(), ground));
    return best;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::red);
    return p;
}

QPalette highContrast(const QColor &ground, const QColor &ink, const QColor &mark)
{
    QPalette p(ink, ground, ground, ink, ink, ink, ink, ground, ground);
    p.setColor(QPalette::Highlight, mark);
    p.setColor(QPalette::HighlightedText, ground);
    p.setColor(QPalette::ButtonText, ink);
    return p;
}

QString picturePath(const QString &name)
{
    const QString dir = QStringLiteral(PADSMITH_BINARY_DIR "/a11y-pictures");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// Every button on the screen whose text does not fit it.
QStringList cutButtons(QWidget *window)
{
    QStringList cut;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        const auto *tool = qobject_cast<QToolButton *>(b);
        if (!b->isVisible() || b->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
            continue;
        const QSize want = b->sizeHint();
        if (want.width() > b->width() || want.height() > b->height())
            cut << QStringLiteral("%1 \"%2\": %3x%4 of %5x%6")
                       .arg(b->objectName(), b->text())
                       .arg(b->width())
                       .arg(b->height())
                       .arg(want.width())
                       .arg(want.height());
    }
    return cut;
}

// The capacity line's figures that do not show whole: cut by the room
// they are given, or shorter than the figure they stand for.
QStringList cutFigures(MainWindow *w)
{
    QStringList cut;
    const CapacityLine::Labels &l = w->capacityLine()->labels();
    // A count that arrived last changed the texts: the layouts take them first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QLabel *label : {l.sounds, l.songs, l.kits, l.size, l.largest}) {
        const QSize want = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                             : label->sizeHint();
        if (label->isVisible() && (want.width() > label->width() || want.height() > label->height()))
            cut << QStringLiteral("\"%1\": %2x%3 of %4x%5")
                       .arg(label->text())
                       .arg(label->width())
                       .arg(label->height())
                       .arg(want.width())
                       .arg(want.height());
    }
    return cut;
}

// Visible widgets that reach past the window's edge, where they are cut off
// (an overlay placed from an old geometry, a column too narrow for its row).
QStringList pastTheWindow(QWidget *window)
{
    QStringList past;
    const QRect inside = window->rect();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const QRect at(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(at))
            past << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                        .arg(at.x())
                        .arg(at.y())
                        .arg(at.width())
                        .arg(at.height());
    }
    return past;
}

void fillBoard(Workspace *ws)
{
    editKit(ws, ws->curKit(), [](soundKit &kit) {
        kit.name = QStringLiteral("Opener");
        for (int p : {0, 4, 8, 9, 13}) {
            kit.pad[p].soundNameA = QStringLiteral("Kick %1").arg(p + 1);
            kit.pad[p].soundFileA = QStringLiteral("/s/kick.wav");
        }
        kit.pad[8].soundNameB = QStringLiteral("Snare");
        kit.pad[8].soundFileB = QStringLiteral("/s/snare.wav");
    });
}

} // namespace

class TestReadability : public QObject
{
    Q_OBJECT

private slots:
    void contrastUnderPalettes_data()
    {
        QTest::addColumn<QPalette>("palette");
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTest::newRow("light") << fusion->standardPalette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high contrast") << highContrast(Qt::black, Qt::white, Qt::yellow);
        QTest::newRow("high contrast light") << highContrast(Qt::white, Qt::black, QColor(0, 0, 160));
    }
    void contrastUnderPalettes()
    {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        {
            KitWindow w;
            fillBoard(w->workspace());
            w->resize(1280, 800);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
            w->showStatus(QStringLiteral("This pad has no sound to play."), 0);
            QCoreApplication::processEvents();

            QStringList poor;
            int measured = 0;
            const auto check = [&](QWidget *widget, const QString &text, const std::function<void(bool)> &show) {
                const double c = textContrast(&w.window(), widget, show);
                if (c < 0)
                    return;
                ++measured;
                if (c < 4.5)
                    poor << QStringLiteral("%1 \"%2\" %3:1").arg(widget->objectName(), text).arg(c, 0, 'f', 2);
            };
            for (QLabel *label : w->findChildren<QLabel *>()) {
                const QString text = label->text();
                if (!label->isVisible() || text.trimmed().isEmpty())
                    continue;
                // A name after its icon is measured as the name alone.
                const QString plain =
                    Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText().trimmed() : text;
                label->setText(plain);
                check(label, plain, [&](bool shown) { label->setText(shown ? plain : QString()); });
                label->setText(text);
            }
            for (QAbstractButton *button : w->findChildren<QAbstractButton *>()) {
                const QString text = button->text();
                if (!button->isVisible() || text.isEmpty())
                    continue;
                check(button, text, [&](bool shown) { button->setText(shown ? text : QString()); });
            }
            QStatusBar *bar = w->statusBar();
            const QString hint = bar->currentMessage();
            check(bar, hint, [&](bool shown) {
                if (shown)
                    bar->showMessage(hint);
                else
                    bar->clearMessage();
            });
            // The kit shown, selected in the list.
            QTreeView *kits = w.ui()->treeViewKitList;
            for (int column = 0; column < 2; ++column) {
                const QModelIndex cell = kits->currentIndex().sibling(kits->currentIndex().row(), column);
                const double c = rowContrast(&w.window(), kits, cell);
                if (c < 4.5)
                    poor << QStringLiteral("selected kit \"%1\" %2:1").arg(cell.data().toString()).arg(c, 0, 'f', 2);
            }
            QVERIFY2(poor.isEmpty(), qPrintable(QStringLiteral("below 4.5:1: ") + poor.join(QStringLiteral(", "))));
            // The hint, the kit's name, the pads' names and the buttons were all read.
            QVERIFY2(measured > 20, qPrintable(QString::number(measured)));
            w->grab().save(picturePath(QStringLiteral("palette-%1.png")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));
        }
        QApplication::setPalette(before);
    }

    // The smallest window fits the screen of this run's scale (100 %:
    // 1366x768, 150 %: 1920x1080), with room for a title bar and a panel;
    // at that screen's size no button's text is cut.
    void fitsTheScreenAtThisScale()
    {
        KitWindow w;
        fillBoard(w->workspace());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        const qreal scale = w->devicePixelRatioF();
        const bool large = scale > 1.25;
        const QSize screen = large ? QSize(1920, 1080) : QSize(1366, 768);
        // The title bar and a panel take about 70 px at 100 %.
        const QSize room(qFloor(screen.width() / scale), qFloor(screen.height() / scale) - 70);
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        qInfo("minimum %dx%d px at %.2f: %dx%d on the screen", minimum.width(), minimum.height(), scale,
              qCeil(minimum.width() * scale), qCeil(minimum.height() * scale));
        QVERIFY2(minimum.width() <= room.width() && minimum.height() <= room.height(),
                 qPrintable(QStringLiteral("minimum %1x%2 px at %3 does not fit %4x%5")
                                .arg(minimum.width())
                                .arg(minimum.height())
                                .arg(scale)
                                .arg(room.width())
                                .arg(room.height())));

        // Started on that screen, the window is inside it.
        windowstate::fitFirstScreen(w.window(), {QRect(QPoint(0, 0), room)});
        QVERIFY(w->width() <= room.width() && w->height() <= room.height());
        w->resize(room);
        QCoreApplication::processEvents();
        const QStringList cut = cutButtons(&w.window()) + cutFigures(&w.window());
        w->grab().save(picturePath(large ? QStringLiteral("scale-150.png") : QStringLiteral("scale-100.png")));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));

        // As narrow as the window goes, the capacity line's figures still show whole.
        w->resize(minimum);
        QCoreApplication::processEvents();
        const QStringList narrow = cutFigures(&w.window()) + pastTheWindow(&w.window());
        w->grab().save(picturePath(large ? QStringLiteral("minimum-150.png") : QStringLiteral("minimum-100.png")));
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral(", "))));
    }

    // The first count of a kit with sounds changes "Largest sound -" into a
    // figure: the line had room for it, and nothing beside it moves.
    void figuresKeepTheirRoom()
    {
        KitWindow w;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
        const CapacityLine::Labels &l = w->capacityLine()->labels();
        w->capacityLine()->updateCapacityLine();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(l.largest->text(), QStringLiteral("Largest sound -"));
        const int lineWidth = l.line->minimumSizeHint().width();
        const QRect kits = l.kits->geometry();
        fillBoard(w->workspace());
        w->capacityLine()->updateCapacityLine();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(l.largest->text().endsWith(QLatin1String(" of 32 MiB")), qPrintable(l.largest->text()));
        QCOMPARE(l.line->minimumSizeHint().width(), lineWidth);
        QCOMPARE(l.kits->geometry(), kits);
        QVERIFY(cutFigures(&w.window()).isEmpty());
    }

    // An 18 pt desktop font: the window grows with it and no button's text is cut.
    void largeText()
    {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSize(18);
        QApplication::setFont(large);
        {
            KitWindow w;
            fillBoard(w->workspace());
            w->resize(w->minimumSizeHint().expandedTo(QSize(1366, 698)));
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window()));
            QCoreApplication::processEvents();
            const QStringList cut = cutButtons(&w.window()) + cutFigures(&w.window());
            w->grab().save(picturePath(QStringLiteral("font-18pt.png")));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
            // The lists and the kit's name grew with the font.
            QVERIFY(w.ui()->treeViewKitList->font().pointSizeF() >= 18);
            QVERIFY(w.ui()->labelKitName->font().pointSizeF() > 18);
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
