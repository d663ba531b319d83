#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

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

// A text of a view whose colour is written in the view: a fixed colour, by value or by the name
// of a property that holds one.
struct FixedTextColour {
    QString place;    // file:line, for messages
    QString file;     // relative to app/
    QString literal;  // the colour as written, such as "#FFC857" or "white"
    QString binding;  // the colour's whole binding
    QString behind;   // a pill's `behind` binding; empty for any other text
};

bool isTextType(const QString& type) {
    static const QStringList types{u"AppText"_s,   u"Text"_s,     u"CountUp"_s,
                                   u"TextInput"_s, u"TextEdit"_s, u"Pill"_s};
    return types.contains(type);
}

// The first fixed colour an expression names, as written; empty when it names none.
QString fixedLiteral(const QString& expression, const QHash<QString, QString>& fixedProperties) {
    static const QRegularExpression quoted(uR"re("([#\w]+)")re"_s);
    for (auto match = quoted.globalMatch(expression); match.hasNext();) {
        const QString written = match.next().captured(1);
        if (QColor::isValidColorName(written)) {
            return written;
        }
    }
    static const QRegularExpression name(uR"re(\b(\w+)\b(?!\s*\())re"_s);
    for (auto match = name.globalMatch(expression); match.hasNext();) {
        const QString property = match.next().captured(1);
        if (fixedProperties.contains(property)) {
            return fixedProperties.value(property);
        }
    }
    return {};
}

// Every text colour of the views that is fixed in the view itself. The views are laid out one
// binding a line (qmlformat), so a line's own braces tell which object its bindings belong to.
QList<FixedTextColour> fixedTextColours() {
    static const QRegularExpression opener(uR"re((?:^|[\s:])([A-Z]\w*)\s*\{$)re"_s);
    static const QRegularExpression binding(uR"re(^([\w.]+)\s*:\s*(.*[^{])$)re"_s);
    static const QRegularExpression colourProperty(
        uR"re(^(?:readonly\s+)?property\s+color\s+(\w+)\s*:\s*(.*)$)re"_s);
    QList<FixedTextColour> found;
    const QDir app(QStringLiteral(KORVANE_APP_DIR));
    QDirIterator files(app.path(), {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString relative = app.relativeFilePath(file.fileName());
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        QHash<QString, QString> fixedProperties;
        for (const QString& line : lines) {
            const auto match = colourProperty.match(line.trimmed());
            const QString literal =
                match.hasMatch() ? fixedLiteral(match.captured(2), {}) : QString();
            if (!literal.isEmpty()) {
                fixedProperties.insert(match.captured(1), literal);
            }
        }
        struct Object {
            QString type;
            QHash<QString, std::pair<int, QString>> bindings;
        };
        QList<Object> open{{}};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            const auto bound = binding.match(line);
            if (bound.hasMatch()) {
                open.last().bindings.insert(bound.captured(1), {int(i + 1), bound.captured(2)});
            }
            bool quoted = false;
            for (qsizetype c = 0; c < line.size(); ++c) {
                if (line[c] == u'"') {
                    quoted = !quoted;
                } else if (!quoted && line[c] == u'{') {
                    const auto typed = opener.match(line.left(c + 1));
                    open.append({typed.hasMatch() ? typed.captured(1) : QString(), {}});
                } else if (!quoted && line[c] == u'}' && open.size() > 1) {
                    const Object closed = open.takeLast();
                    const auto colour = closed.bindings.constFind(u"color"_s);
                    if (!isTextType(closed.type) || colour == closed.bindings.cend()) {
                        continue;
                    }
                    const QString literal = fixedLiteral(colour->second, fixedProperties);
                    if (!literal.isEmpty()) {
                        found.append({u"app/%1:%2"_s.arg(relative).arg(colour->first), relative,
                                      literal, colour->second,
                                      closed.type == u"Pill"_s
                                          ? closed.bindings.value(u"behind"_s).second
                                          : QString()});
                    }
                }
            }
        }
    }
    return found;
}

// How a fixed text colour is kept readable.
enum class Ink {
    rule,  // through Contrast.readable, shaded only where it would not read
    pill,  // a pill given what it stands on: its text takes the rule against its tint
    fill,  // on a fill of its own that does not change with the palette: it reads as it is
    mask,  // never drawn in this colour: it only shapes a gradient
};

struct FixedInk {
    const char* file;
    const char* literal;
    Ink ink;
    double pixelSize;
    // What the view passes as what lies behind the text (rule and pill), written as there.
    const char* written;
    std::function<QList<QColor>(const LauncherPalette&)> behind;
    std::function<QColor(const LauncherPalette&)> towards;
};

QColor paletteText(const LauncherPalette& p) {
    return p.text;
}

QList<QColor> onCard(const LauncherPalette& p) {
    return painted({p.glass}, page(p));
}

// Every fixed text colour the views use, and how it stays readable. A new one fails the scan
// until it is listed here, and so checked in every palette.
const QList<FixedInk>& fixedInks() {
    static const QList<FixedInk> all{
        {"features/dashboard/internal/StreakCard.qml", "#FF8A3D", Ink::rule, 44,
         "Contrast.card(root.p)", onCard, paletteText},
        {"features/dashboard/internal/StreakCard.qml", "#FFC857", Ink::pill, 12,
         "Contrast.card(root.p)", onCard, paletteText},
        {"features/dashboard/internal/SteamCard.qml", "#66C0F4", Ink::rule, 22,
         "Contrast.card(root.p)", onCard, paletteText},
        {"features/dashboard/internal/MissionTile.qml", "#FFB84D", Ink::pill, 12, "root.tileFills",
         [](const LauncherPalette& p) {
             return painted({p.glass, p.glassStrong, withAlpha(p.accent, 0.10)}, onCard(p));
         },
         paletteText},
        {"features/library/internal/GameCard.qml", "white", Ink::pill, 12,
         "Contrast.paint(fallback.ends, Contrast.card(PaletteScope.palette))",
         [](const LauncherPalette& p) {
             return painted({withAlpha(p.accent, 0.35), p.glassStrong}, onCard(p));
         },
         paletteText},
        {"features/shell/internal/IconBtn.qml", "white", Ink::rule, 10.5, "[button.p.danger]",
         [](const LauncherPalette& p) { return QList<QColor>{p.danger}; },
         [](const LauncherPalette& p) { return p.background; }},
        {"ui/palette/AppToolTip.qml",
         "#FFFFFF",
         Ink::fill,
         12,
         "",
         [](const LauncherPalette& p) {
             return QList<QColor>{p.isDark ? QColor::fromRgba(0xFF1B2433) : p.text};
         },
         {}},
        {"ui/buttons/SteamButton.qml",
         "#C7D5E0",
         Ink::fill,
         14.5,
         "",
         [](const LauncherPalette&) {
             return QList<QColor>{QColor::fromRgba(0xFF1B2838), QColor::fromRgba(0xFF2A475E)};
         },
         {}},
        {"ui/motion/AnimatedGradientText.qml", "white", Ink::mask, 0, "", {}, {}},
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

    // Every text colour fixed in a view is one listed above, kept readable the way listed; and
    // every listed one is still used.
    void everyFixedTextColourIsListed() {
        const QList<FixedTextColour> found = fixedTextColours();
        QVERIFY(!found.isEmpty());
        QSet<int> used;
        for (const FixedTextColour& text : found) {
            const auto listed =
                std::find_if(fixedInks().begin(), fixedInks().end(), [&text](const FixedInk& i) {
                    return text.file == QLatin1String(i.file) &&
                           text.literal == QLatin1String(i.literal);
                });
            QVERIFY2(listed != fixedInks().end(),
                     qPrintable(text.place + u": text in a fixed colour "_s + text.literal +
                                u"; shade it with Contrast.readable and list it here"_s));
            used.insert(int(listed - fixedInks().begin()));
            const QString written = QString::fromLatin1(listed->written);
            switch (listed->ink) {
                case Ink::rule:
                    QVERIFY2(text.binding.startsWith(u"Contrast.readable(\""_s + text.literal) &&
                                 text.binding.contains(written),
                             qPrintable(text.place + u": "_s + text.binding));
                    break;
                case Ink::pill:
                    QVERIFY2(text.behind.contains(written),
                             qPrintable(text.place + u": behind "_s + text.behind));
                    break;
                case Ink::fill:
                case Ink::mask:
                    QVERIFY2(!text.binding.contains(u"Contrast."_s), qPrintable(text.place));
                    break;
            }
        }
        QCOMPARE(used.size(), fixedInks().size());
    }

    void fixedTextColoursRead_data() {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("palette");
        for (int i = 0; i < fixedInks().size(); ++i) {
            const FixedInk& ink = fixedInks()[i];
            if (ink.ink == Ink::mask) {
                continue;
            }
            for (int p = 0; p < palettes().size(); ++p) {
                QTest::addRow("%s %s %s", ink.file, ink.literal,
                              qPrintable(themeIdName(palettes()[p].id)))
                    << i << p;
            }
        }
    }

    // In every palette each such text reads; a colour that reads as it is stays as it is, so the
    // dark palettes keep the look their colours already give.
    void fixedTextColoursRead() {
        QFETCH(int, listed);
        QFETCH(int, palette);
        const FixedInk& ink = fixedInks()[listed];
        const LauncherPalette& p = palettes()[palette];
        const QColor colour(QString::fromLatin1(ink.literal));
        QVERIFY(colour.isValid());
        QList<QColor> behind = ink.behind(p);
        if (ink.ink == Ink::pill) {
            behind = painted({withAlpha(colour, 0.14)}, behind);
        }
        const double ratio = readableRatio(ink.pixelSize);
        if (ink.ink == Ink::fill) {
            QVERIFY2(lowestRatio(colour, behind) >= ratio,
                     qPrintable(QString::number(lowestRatio(colour, behind))));
            return;
        }
        const QColor shown =
            Contrast::readable(colour, variants(behind), ink.pixelSize, ink.towards(p));
        QVERIFY2(lowestRatio(shown, behind) >= ratio,
                 qPrintable(QString::number(lowestRatio(shown, behind))));
        QCOMPARE(shown == colour, lowestRatio(colour, behind) >= ratio);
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
