#include <QTest>

#include "core/theme/contrast.h"
#include "core/theme/launcher_palette.h"
#include "ui/palette/contrast_helpers.h"

using namespace korvane;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<QColor>)

namespace {

QColor withAlpha(QColor colour, double alpha) {
    colour.setAlphaF(float(alpha));
    return colour;
}

// Each of `tops` painted over each of `behind`.
QList<QColor> painted(const QList<QColor>& tops, const QList<QColor>& behind) {
    QList<QColor> result;
    for (const QColor& top : tops) {
        for (const QColor& under : behind) {
            result.append(paintedOver(top, under));
        }
    }
    return result;
}

QVariantList variants(const QList<QColor>& colours) {
    QVariantList list;
    for (const QColor& colour : colours) {
        list.append(colour);
    }
    return list;
}

// The page behind everything: the backdrop runs from the background to the surface.
QList<QColor> page(const LauncherPalette& p) {
    return {p.background, p.surface};
}

double lowestRatio(const QColor& ink, const QList<QColor>& behind) {
    double lowest = 21;
    for (const QColor& under : behind) {
        lowest = std::min(lowest, contrastRatio(paintedOver(ink, under), under));
    }
    return lowest;
}

const QList<std::pair<QString, QColor>>& tiers() {
    static const QList<std::pair<QString, QColor>> all{
        {u"bronze"_s, QColor::fromRgba(0xFFE8A06B)},
        {u"gold"_s, QColor::fromRgba(0xFFFFE08A)},
        {u"diamond"_s, QColor::fromRgba(0xFF8BE9FF)},
        {u"legendary"_s, QColor::fromRgba(0xFFFF5F8F)},
    };
    return all;
}

}  // namespace

class TstContrast : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ratiosOfKnownPairs() {
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::white), 1.0);
        QVERIFY(qAbs(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
        QCOMPARE(paintedOver(withAlpha(Qt::white, 0.5), Qt::black).rgb(),
                 QColor(128, 128, 128).rgb());
        QCOMPARE(readableRatio(17.5), 4.5);
        QCOMPARE(readableRatio(18), 3.0);
    }

    // The pills whose text stands on a pale tint of its own colour over a card: the tier pill on
    // the dashboard's hero and on the profile header, the store pill on a cover still loading.
    void pillTexts_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QList<QColor>>("behind");
        QTest::addColumn<QColor>("towards");
        // 1: the colour reads as it is and stays; 0: it does not and is shaded; -1: either.
        QTest::addColumn<int>("kept");

        for (const LauncherPalette& p : palettes()) {
            const QString theme = themeIdName(p.id);
            const QList<QColor> card = painted({p.glass}, page(p));
            const QList<QColor> hero =
                painted({withAlpha(p.accent, p.isDark ? 0.30 : 0.26),
                         withAlpha(p.accent2, p.isDark ? 0.22 : 0.16), p.glass},
                        page(p));
            const QList<QColor> coverWash =
                painted({withAlpha(p.accent, 0.35), p.glassStrong}, card);
            auto tiersWithDefault = tiers();
            tiersWithDefault.append({u"default"_s, p.accent});
            for (const auto& [tier, colour] : tiersWithDefault) {
                const QColor tint = withAlpha(colour, 0.14);
                const int kept = tier == u"gold"_s ? int(p.isDark) : -1;
                QTest::addRow("%s %s on the hero", qPrintable(theme), qPrintable(tier))
                    << colour << painted({tint}, hero) << p.text << kept;
                QTest::addRow("%s %s on the profile header", qPrintable(theme), qPrintable(tier))
                    << colour << painted({tint}, card) << p.text << kept;
            }
            QTest::addRow("%s store on a loading cover", qPrintable(theme))
                << QColor(Qt::white) << painted({withAlpha(Qt::white, 0.14)}, coverWash) << p.text
                << int(p.isDark);
        }
    }

    // Every such text reads (4.5:1 at 12 px) in every palette; a colour that reads stays.
    void pillTexts() {
        QFETCH(QColor, colour);
        QFETCH(QList<QColor>, behind);
        QFETCH(QColor, towards);
        QFETCH(int, kept);

        const QColor ink = Contrast::readable(colour, variants(behind), 12, towards);
        QVERIFY2(lowestRatio(ink, behind) >= 4.5,
                 qPrintable(QString::number(lowestRatio(ink, behind))));
        const bool reads = lowestRatio(colour, behind) >= 4.5;
        QCOMPARE(ink == colour, reads);
        if (kept >= 0) {
            QCOMPARE(reads, kept == 1);
        }
    }

    // A shade goes no further than it must: one step less would not read.
    void shadesAreTheLeast() {
        const LauncherPalette& p = paletteFor(ThemeId::greenWhite);
        const QColor gold = QColor::fromRgba(0xFFFFE08A);
        const QList<QColor> behind = painted({withAlpha(gold, 0.14)}, painted({p.glass}, page(p)));
        QVERIFY(lowestRatio(gold, behind) < 4.5);
        const QColor ink = readableShade(gold, behind, 4.5, p.text);
        QVERIFY(ink != gold);
        const QColor lesser =
            QColor::fromRgbF(ink.redF() + (gold.redF() - ink.redF()) * 0.05f,
                             ink.greenF() + (gold.greenF() - ink.greenF()) * 0.05f,
                             ink.blueF() + (gold.blueF() - ink.blueF()) * 0.05f);
        QVERIFY(lowestRatio(lesser, behind) < 4.5);
    }

    // The placeholders: in the notifications panel, on a glass card and straight on the page.
    void skeletons_data() {
        QTest::addColumn<QColor>("glass");
        QTest::addColumn<QList<QColor>>("behind");
        QTest::addColumn<QColor>("towards");
        QTest::addColumn<bool>("keepsGlass");

        for (const LauncherPalette& p : palettes()) {
            const QString theme = themeIdName(p.id);
            QTest::addRow("%s in the notifications panel", qPrintable(theme))
                << p.glass << painted({p.glassStrong}, page(p)) << p.text << p.isDark;
            QTest::addRow("%s on a card", qPrintable(theme))
                << p.glass << painted({p.glass}, page(p)) << p.text << p.isDark;
            QTest::addRow("%s on the page", qPrintable(theme))
                << p.glass << page(p) << p.text << p.isDark;
        }
    }

    // Each stands at least 4.5 of CIE lightness apart from what is behind it; the dark palettes'
    // glass already does.
    void skeletons() {
        QFETCH(QColor, glass);
        QFETCH(QList<QColor>, behind);
        QFETCH(QColor, towards);
        QFETCH(bool, keepsGlass);

        const QColor fill = Contrast::visible(glass, variants(behind), towards);
        for (const QColor& under : behind) {
            QVERIFY(std::abs(lightness(paintedOver(fill, under)) - lightness(under)) >= 4.5);
        }
        if (keepsGlass) {
            QCOMPARE(fill, glass);
        }
    }
};

QTEST_GUILESS_MAIN(TstContrast)
#include "tst_contrast.moc"
