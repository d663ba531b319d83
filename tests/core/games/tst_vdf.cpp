/*
 * Tests parseVdf, which reads VDF text into a VdfBlock tree whose entries keep their order and
 * hold either a text or a nested block. dump turns a block into a compact string, so one
 * comparison covers keys, order and value kinds. The reads table covers duplicate keys, keyless
 * and unbalanced blocks, escapes, comments, unquoted words and cut-off input. Further slots check
 * lookup in a large block and nesting a million levels deep.
 */
#include <QTest>

#include "core/games/vdf.h"

using namespace Qt::StringLiterals;

namespace {

// {key=text,key={...}} in entry order; enough to tell every shape apart.
QString dump(const korvane::VdfBlock& block) {
    QString out = u"{"_s;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (i > 0) {
            out += u',';
        }
        out += block.keyAt(i).toString();
        out += u'=';
        // Texts are wrapped in [] so that an empty text and an empty block still print
        // differently.
        out +=
            block.isBlockAt(i) ? dump(block.blockAt(i)) : u'[' + block.textAt(i).toString() + u']';
    }
    return out + u'}';
}

}  // namespace

class VdfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << u""_s << u"{}"_s;
        QTest::newRow("nested blocks")
            << u"\"AppState\"\n{\n\t\"appid\"\t\t\"70\"\n\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n"_s
            << u"{AppState={appid=[70],UserConfig={language=[english]}}}"_s;
        // A repeated key takes the later value but keeps the place of its first occurrence.
        QTest::newRow("duplicate key keeps first place")
            << u"\"a\" \"1\" \"b\" \"2\" \"a\" \"3\""_s << u"{a=[3],b=[2]}"_s;
        QTest::newRow("block replaces text in place")
            << u"\"a\" \"1\" \"b\" \"2\" \"a\" { \"c\" \"d\" }"_s << u"{a={c=[d]},b=[2]}"_s;
        QTest::newRow("entries after a nested block keep their places")
            << u"\"a\" \"1\" \"b\" { \"c\" \"2\" } \"d\" \"3\" \"a\" \"4\""_s
            << u"{a=[4],b={c=[2]},d=[3]}"_s;
        // A block without a key is skipped together with everything inside it, nested blocks
        // included, and reading goes on after its closing brace.
        QTest::newRow("keyless block dropped")
            << u"{ \"a\" \"b\" \"c\" { \"d\" \"e\" } }"_s << u"{}"_s;
        QTest::newRow("reading goes on after a keyless block")
            << u"{ \"a\" \"b\" } \"c\" \"d\""_s << u"{c=[d]}"_s;
        QTest::newRow("surplus closing brace") << u"} } \"a\" \"b\""_s << u"{a=[b]}"_s;
        // A key still waiting for its value when its block closes is dropped, leaving x empty.
        QTest::newRow("key before closing brace dropped")
            << u"\"x\" { \"a\" } \"b\" \"c\""_s << u"{x={},b=[c]}"_s;
        QTest::newRow("doubled backslash")
            << u"\"path\" \"C:\\\\Games\\\\Steam\""_s << u"{path=[C:\\Games\\Steam]}"_s;
        // \" \n and \t are unescaped, and any other escaped character stands for itself, so \q
        // becomes q.
        QTest::newRow("escaped quote, newline, tab, other")
            << u"\"k\" \"a\\\"b\\nc\\td\\q\""_s << u"{k=[a\"b\nc\tdq]}"_s;
        // // starts a comment only outside a quoted token and runs to the end of the line; a lone
        // / is skipped like any unquoted word.
        QTest::newRow("comment outside a token")
            << u"// \"x\" \"y\"\n\"a\" \"b\" // \"c\" \"d\""_s << u"{a=[b]}"_s;
        QTest::newRow("slashes inside a token")
            << u"\"url\" \"http://x/y\""_s << u"{url=[http://x/y]}"_s;
        QTest::newRow("single slash is ordinary") << u"/ \"a\" / \"b\""_s << u"{a=[b]}"_s;
        // Unquoted words are skipped without clearing the pending key, so "a" still takes "b" as
        // its value.
        QTest::newRow("unquoted word keeps the pending key")
            << u"\"a\" [$WIN32] \"b\" #include \"c\" \"d\""_s << u"{a=[b],c=[d]}"_s;
        // At the end of the text, an unclosed quoted token is kept as read, a trailing lone
        // backslash stays literal, and a key without a value is dropped.
        QTest::newRow("unterminated last token") << u"\"a\" \"b c"_s << u"{a=[b c]}"_s;
        QTest::newRow("backslash ends the text") << u"\"a\" \"b\\"_s << u"{a=[b\\]}"_s;
        QTest::newRow("pending key dropped at the end") << u"\"a\" \"b\" \"c\""_s << u"{a=[b]}"_s;
        QTest::newRow("open blocks keep what they read")
            << u"\"a\" { \"b\" { \"c\" \"d\""_s << u"{a={b={c=[d]}}}"_s;
        QTest::newRow("keys are case-sensitive")
            << u"\"A\" \"1\" \"a\" \"2\""_s << u"{A=[1],a=[2]}"_s;
    }

    void reads() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(dump(korvane::parseVdf(text.toUtf8())), expected);
    }

    // Past the size at which a block looks keys up by hash.
    void largeBlockKeepsFirstPlaces() {
        QString text;
        // Keys k0 to k99 are written, with "sub" inserted after k69, which places sub at index 70
        // and pushes k70 to 71. Repeating k3 and k99 afterwards changes their values but not their
        // places, so the size stays 101 (100 keys plus sub).
        for (int i = 0; i < 100; ++i) {
            text += u"\"k%1\" \"%1\"\n"_s.arg(i);
            if (i == 69) {
                text += u"\"sub\" { \"x\" \"y\" }\n"_s;
            }
        }
        text += u"\"k3\" \"again\" \"k99\" \"last\""_s;
        const korvane::VdfBlock root = korvane::parseVdf(text.toUtf8());
        QCOMPARE(root.size(), 101);
        QCOMPARE(root.indexOf("sub"), 70);
        QCOMPARE(root.blockAt(70).textAt(0).toString(), u"y"_s);
        QCOMPARE(root.keyAt(71).toString(), u"k70"_s);
        QCOMPARE(root.indexOf("k3"), 3);
        QCOMPARE(root.textAt(3).toString(), u"again"_s);
        QCOMPARE(root.textAt(root.indexOf("k99")).toString(), u"last"_s);
        QCOMPARE(root.indexOf("k100"), -1);
    }

    // Neither reading nor freeing may recurse per level.
    void deepNestingDoesNotExhaustTheStack_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("keyed") << u"\"a\"{"_s;
        QTest::newRow("keyless") << u"{"_s;
    }

    void deepNestingDoesNotExhaustTheStack() {
        QFETCH(QString, level);
        // One million opening levels, with the x/y pair at the deepest point.
        const QString text = level.repeated(1'000'000) + u"\"x\" \"y\""_s;
        {
            const korvane::VdfBlock root = korvane::parseVdf(text.toUtf8());
            // A keyed level is four characters, "a" plus the brace. The walk goes down through
            // entry 0 a million times to reach the pair.
            if (level.size() > 1) {
                korvane::VdfBlock block = root;
                for (int i = 0; i < 1'000'000; ++i) {
                    block = block.blockAt(0);
                }
                QCOMPARE(block.textAt(block.indexOf("x")).toString(), u"y"_s);
            } else {
                // In the keyless case every level is a dropped keyless block, so the pair inside
                // is dropped with it and the root stays empty.
                QCOMPARE(root.size(), 0);
            }
        }
    }
};

QTEST_GUILESS_MAIN(VdfTest)
#include "tst_vdf.moc"
