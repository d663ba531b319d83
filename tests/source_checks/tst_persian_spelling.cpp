/*
 * Scans the text of the application and of the fake platform for Persian words that standard
 * spelling writes with a zero-width non-joiner but that appear joined, or split by a space.
 * initTestCase reads every line once into lines_, each tagged with its repository path and line
 * number. The data function builds one row per rule, pairing a regular expression for the wrong
 * form with the form to write instead. The test then names every place where that row's expression
 * matches.
 */
#include <algorithm>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// U+200C, the zero-width non-joiner; it does not show in most editors, so only a check like this
// catches its absence.
constexpr QChar kNonJoiner = u'\u200C';

struct SourceLine {
    QString place;
    QString text;
};

// Every line of the sources and views under `root`, where texts are written; places are named
// from the repository's top.
void readLines(const QString& root, QList<SourceLine>& lines) {
    // Places are named relative to the source top, with 1-based line numbers.
    const QDir top(QStringLiteral(KORVANE_SOURCE_DIR));
    QDirIterator files(top.filePath(root),
                       {u"*.h"_s, u"*.cpp"_s, u"*.qml"_s, u"*.js"_s, u"*.html"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // Every file is decoded as UTF-8.
        const QStringList fileLines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < fileLines.size(); ++i) {
            lines.append(
                {u"%1:%2"_s.arg(top.relativeFilePath(file.fileName())).arg(i + 1), fileLines[i]});
        }
    }
}

// Words that standard spelling writes with a non-joiner, as the screens use them; a row
// fails on the same word with its non-joiners dropped.
const char* const kWrittenApart[] = {
    "آماده‌ی",
    "آیتم‌ها",
    "آنلاین‌بودن",
    "اعلان‌ها",
    "افسانه‌ای",
    "امانی‌داری",
    "بازی‌ای",
    "بازی‌ها",
    "بدنه‌ی",
    "بزرگ‌تر",
    "به‌دست‌آمده",
    "به‌روز",
    "به‌زودی",
    "تازه‌ای",
    "تازه‌سازی",
    "تازه‌کار",
    "ثبت‌شده",
    "ثبت‌نام",
    "جایزه‌ی",
    "جست‌وجو",
    "حال‌وهوا",
    "حساب‌ها",
    "درباره‌ی",
    "درخواست‌ها",
    "دست‌کم",
    "دعوت‌شده",
    "دفترچه‌ی",
    "دنبال‌شده",
    "دنبال‌کننده",
    "دوباره‌ی",
    "دکمه‌ی",
    "ذخیره‌نشده",
    "ذخیره‌ی",
    "رتبه‌ی",
    "رده‌ی",
    "رسیده‌ای",
    "زنجیره‌ی",
    "سابقه‌ی",
    "سریع‌تر",
    "شبکه‌ای",
    "شبکه‌ها",
    "شخصی‌ات",
    "شماره‌ات",
    "شماره‌ی",
    "شناسه‌ی",
    "شیشه‌ای",
    "صفحه‌ی",
    "فارسی‌ساز",
    "فایل‌ها",
    "قابل‌دیدن",
    "قبلی‌ات",
    "لابی‌شان",
    "لینک‌ها",
    "ماموریت‌ها",
    "مسابقه‌ای",
    "موردعلاقه‌ات",
    "میان‌بر",
    "میان‌بُر",
    "نسخه‌ها",
    "نسخه‌ی",
    "نصب‌شده",
    "نقشه‌ی",
    "نقش‌آفرینی",
    "نمونه‌ی",
    "ننوشته‌ای",
    "نکرده‌ای",
    "نگرفته‌ای",
    "هدیه‌ی",
    "همبازی‌ها",
    "همگام‌سازی",
    "همه‌ی",
    "همین‌جا",
    "هیچ‌کس",
    "وب‌سایت",
    "وصل‌شد",
    "ویژه‌ی",
    "پارت‌به‌پارت",
    "پشت‌سرهم",
    "پوسته‌ها",
    "کتابخانه‌ی",
    "کرده‌ام",
    "گرفته‌ای",
    "یک‌جا",
};

}  // namespace

class TstPersianSpelling : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The application, and the stand-in platform whose texts every user of the
        // development build reads.
        for (const QString& root : {u"app"_s, u"tools/fake-platform"_s}) {
            // Only the lines just read for this root are checked. A root that yielded no
            // non-joiners, such as one with a wrong path, fails here instead of letting every
            // spelling row pass without matching anything.
            const qsizetype before = lines_.size();
            readLines(root, lines_);
            const bool readsNonJoiners =
                std::any_of(lines_.cbegin() + before, lines_.cend(),
                            [](const auto& l) { return l.text.contains(kNonJoiner); });
            QVERIFY2(readsNonJoiners,
                     qPrintable(u"no text with a non-joiner was read in "_s + root));
        }
    }

    // Each row's pattern is matched anywhere in a line, so code, strings and comments are all
    // covered.
    void noTextJoinsWhatIsWrittenApart_data() {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("apart");
        // The verbal prefix می/نمی before the stems the screens use.
        QTest::newRow("می‌ before a verb")
            << u"می(?:شو|شد|توان|کن|کرد|بین|خواه|فرست|گرد|ده|رو|آی|گیر|زن|گذار|یاب|خوان|نویس|"
               u"پرس|گوی|رس|ساز|کش|پذیر|آور|خور|پیوند|ماند)"_s
            << u"می‌"_s;
        // The same prefix, and the suffixes that follow a word, set apart by a space.
        QTest::newRow("می‌ set apart") << u"(?<!\\p{L})ن?می (?=\\p{Arabic})"_s << u"می‌"_s;
        // The lookbehind requires the space to follow an Arabic-script letter. (?!\p{L}) requires
        // the suffix to end the word, so a separate word that merely begins with these letters is
        // not flagged.
        QTest::newRow("ها set apart")
            << u"(?<=\\p{Arabic}) ها(?:ی|یی|یم|یت|یش|یمان|یتان|یشان)?(?!\\p{L})"_s << u"‌ها"_s;
        // The letter ه, a space, then ی standing alone as a word.
        QTest::newRow("ezafe set apart") << u"(?<=ه) ی(?!\\p{L})"_s << u"ه‌ی"_s;
        QTest::newRow("indefinite set apart") << u"(?<=ه) ای(?!\\p{L})"_s << u"ه‌ای"_s;
        // Each listed word gives a row named by the word itself. Its pattern is the word with
        // every non-joiner removed and escaped so it is matched literally. An entry must therefore
        // contain a non-joiner; otherwise its pattern equals the correct spelling. The match is by
        // substring, so a longer word containing the joined letters is also reported.
        for (const char* word : kWrittenApart) {
            const QString apart = QString::fromUtf8(word);
            QTest::newRow(word) << QRegularExpression::escape(QString(apart).remove(kNonJoiner))
                                << apart;
        }
    }

    void noTextJoinsWhatIsWrittenApart() {
        QFETCH(QString, joined);
        QFETCH(QString, apart);
        const QRegularExpression pattern(joined);
        // An invalid pattern would match nothing and pass silently, so it fails here first.
        QVERIFY(pattern.isValid());
        QStringList hits;
        for (const SourceLine& line : std::as_const(lines_)) {
            if (line.text.contains(pattern)) {
                hits.append(line.place);
            }
        }
        // Lists every offending place in one failure message.
        QVERIFY2(hits.isEmpty(), qPrintable(u"write %1 with the non-joiner in %2"_s.arg(
                                     apart, hits.join(u", "_s))));
    }

private:
    QList<SourceLine> lines_;
};

QTEST_GUILESS_MAIN(TstPersianSpelling)
#include "tst_persian_spelling.moc"
