/*
 * Checks that every file under an application folder reaches only its own layer or lower ones.
 * LayerCheck walks the folder once, listing every header, source and QML file and mapping bare
 * file names and QML type names to paths. breaches() then reads each file line by line, turns
 * quoted includes, QML folder imports and capitalised type names into target paths, and reports
 * each target whose layer number is higher than the file's. One test builds a small tree in a
 * temporary folder and expects an exact list in sorted order; the other runs the check over the
 * real application folder.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// app/ is layered main -> features -> ui -> core, with core/platform lowest; a file may reach
// its own layer and the ones below it.
int layerOf(const QString& relativePath) {
    // core/platform/ must be tested before core/, since every such path also starts with core/.
    // Example: "core/platform/p.cpp" gives 0 and "core/x.h" gives 1, so p.cpp including "../x.h"
    // is a breach.
    if (relativePath.startsWith(u"core/platform/"_s)) {
        return 0;
    }
    if (relativePath.startsWith(u"core/"_s)) {
        return 1;
    }
    if (relativePath.startsWith(u"ui/"_s)) {
        return 2;
    }
    if (relativePath.startsWith(u"features/"_s)) {
        return 3;
    }
    // main/, files at the folder's top and anything unrecognised rank highest, so they never
    // breach, while any lower file that reaches them does.
    return 4;
}

// A file that cannot be opened yields no lines and so contributes no breaches.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

// Finds, in an application folder, every include and QML reference that reaches a higher layer.
class LayerCheck {
public:
    explicit LayerCheck(const QString& appDir) : app_(appDir) {
        QDirIterator files(app_.path(), {u"*.h"_s, u"*.cpp"_s, u"*.qml"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            // Paths are kept relative to the application folder, which is the form layerOf matches
            // on.
            const QString path = app_.relativeFilePath(files.next());
            paths_.append(path);
            // One path per bare file name: a later file with the same name replaces the earlier
            // one.
            byName_.insert(QFileInfo(path).fileName(), path);
        }
        // Sorting fixes the report order whatever order the folder is walked in, which the exact
        // comparison in the test relies on. It also settles which file wins when two define the
        // same QML type.
        paths_.sort();
        for (const QString& path : std::as_const(paths_)) {
            collectQmlTypes(path);
        }
    }

    // Number of files found.
    qsizetype fileCount() const { return paths_.size(); }

    // "file:line: what it reaches", one entry a breach.
    QStringList breaches() const {
        QStringList found;
        for (const QString& path : paths_) {
            const QStringList lines = fileLines(app_.filePath(path));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                for (const QString& target : reachedFiles(path, lines[i])) {
                    // Line numbers in the report are 1-based. A folder target such as
                    // "features/auth/" still ranks by its prefix, here 3.
                    if (layerOf(target) > layerOf(path)) {
                        found.append(
                            u"app/%1:%2: reaches app/%3"_s.arg(path).arg(i + 1).arg(target));
                    }
                }
            }
        }
        return found;
    }

private:
    // Types the QML module gets from this file: a view's file name, a registered C++ class.
    void collectQmlTypes(const QString& path) {
        if (path.endsWith(u".qml"_s)) {
            // A view's type is its base name: "Login.qml" registers Login.
            qmlTypes_.insert(QFileInfo(path).baseName(), path);
            return;
        }
        if (!path.endsWith(u".h"_s)) {
            return;
        }
        // A line containing ';' is not taken as a class line, so a forward declaration such as
        // "class Foo;" never becomes lastClass. QML_NAMED_ELEMENT registers its own name;
        // QML_ELEMENT registers the nearest class line above it.
        static const QRegularExpression classLine(u"^\\s*class\\s+(\\w+)[^;]*$"_s);
        static const QRegularExpression named(u"QML_NAMED_ELEMENT\\((\\w+)\\)"_s);
        QString lastClass;
        for (const QString& line : fileLines(app_.filePath(path))) {
            const QRegularExpressionMatch cls = classLine.match(line);
            if (cls.hasMatch()) {
                lastClass = cls.captured(1);
            }
            const QRegularExpressionMatch name = named.match(line);
            if (name.hasMatch()) {
                qmlTypes_.insert(name.captured(1), path);
            } else if (line.contains(u"QML_ELEMENT"_s) && !lastClass.isEmpty()) {
                qmlTypes_.insert(lastClass, path);
            }
        }
    }

    QStringList reachedFiles(const QString& path, const QString& line) const {
        if (path.endsWith(u".qml"_s)) {
            return qmlReferences(path, line);
        }
        // Only quoted includes count; angle-bracket ones such as <QString> never match, so library
        // headers are ignored.
        static const QRegularExpression include(u"^\\s*#\\s*include\\s+\"([^\"]+)\""_s);
        const QRegularExpressionMatch match = include.match(line);
        if (!match.hasMatch()) {
            return {};
        }
        const QString target = includedFile(path, match.captured(1));
        return target.isEmpty() ? QStringList() : QStringList{target};
    }

    // Beside the including file first, then from app/, then from any source folder (each is on
    // the include path); empty for a header outside app/.
    QString includedFile(const QString& from, const QString& name) const {
        // Test example: "../x.h" from core/platform/p.cpp cleans to core/x.h. "core/x.h" from
        // ui/kit/kit.h misses beside it and is found from the top. "kit.h" from core/x.h misses
        // both and is found by name as ui/kit/kit.h.
        const QString beside = QDir::cleanPath(QFileInfo(from).path() + u'/' + name);
        if (paths_.contains(beside)) {
            return beside;
        }
        if (paths_.contains(QDir::cleanPath(name))) {
            return QDir::cleanPath(name);
        }
        // A name containing '/' that matched neither way is treated as outside the folder. An
        // unknown bare name gives an empty string from byName_.
        return name.contains(u'/') ? QString() : byName_.value(name);
    }

    // A folder import, or a type of the module named in code (comments aside).
    QStringList qmlReferences(const QString& path, const QString& line) const {
        static const QRegularExpression folderImport(u"^\\s*import\\s+\"([^\"]+)\""_s);
        const QRegularExpressionMatch imported = folderImport.match(line);
        if (imported.hasMatch()) {
            // The folder is resolved against the QML file's own folder and is not checked for
            // existence. The trailing '/' keeps it apart from file targets. Example:
            // "../../features/auth" from ui/title/Bar.qml gives "features/auth/".
            return {QDir::cleanPath(QFileInfo(path).path() + u'/' + imported.captured(1)) + u'/'};
        }
        static const QRegularExpression typeName(u"\\b[A-Z]\\w*\\b"_s);
        // With no "//", indexOf gives -1 and left(-1) keeps the whole line. This is why Bar.qml's
        // comment line naming Login reaches nothing.
        const QString code = line.left(line.indexOf(u"//"_s));
        QStringList reached;
        for (auto it = typeName.globalMatch(code); it.hasNext();) {
            const QString target = qmlTypes_.value(it.next().captured());
            if (!target.isEmpty()) {
                reached.append(target);
            }
        }
        return reached;
    }

    QDir app_;
    QStringList paths_;
    QHash<QString, QString> byName_;
    QHash<QString, QString> qmlTypes_;
};

void writeFile(const QString& path, const QByteArray& text) {
    // Creates any missing parent folders before writing.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

class TstLayering : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The tree holds one upward reach of each kind beside downward ones that must not be reported:
    // kit.h to core/x.h (2 to 1), f.cpp to kit.h (3 to 2) and the angle include in x.h.
    void namesEveryUpwardReference() {
        QTemporaryDir dir;
        const QString app = dir.path();
        writeFile(app + u"/main/app_texts.h"_s, "#pragma once\n");
        writeFile(app + u"/features/auth/Login.qml"_s, "import QtQuick\nItem {}\n");
        writeFile(app + u"/features/auth/login.h"_s,
                  "#pragma once\nclass LoginModel : public QObject {\n    QML_ELEMENT\n};\n");
        writeFile(app + u"/ui/kit/kit.h"_s, "#pragma once\n#include \"core/x.h\"\n");
        writeFile(app + u"/core/x.h"_s, "#pragma once\n#include <QString>\n#include \"kit.h\"\n");
        writeFile(app + u"/core/platform/p.cpp"_s, "#include \"../x.h\"\n");
        writeFile(app + u"/ui/title/Bar.qml"_s,
                  "import QtQuick\nimport \"../../features/auth\"\n"
                  "// Login is not named in code here\nItem { property LoginModel m; Login {} }\n");
        writeFile(app + u"/features/f.cpp"_s,
                  "#include \"ui/kit/kit.h\"\n#include \"main/app_texts.h\"\n");

        // Ordered by sorted path, then by line, then by match order within a line.
        const QStringList expected{
            u"app/core/platform/p.cpp:1: reaches app/core/x.h"_s,
            u"app/core/x.h:3: reaches app/ui/kit/kit.h"_s,
            u"app/features/f.cpp:2: reaches app/main/app_texts.h"_s,
            u"app/ui/title/Bar.qml:2: reaches app/features/auth/"_s,
            u"app/ui/title/Bar.qml:4: reaches app/features/auth/login.h"_s,
            u"app/ui/title/Bar.qml:4: reaches app/features/auth/Login.qml"_s,
        };
        QCOMPARE(LayerCheck(app).breaches(), expected);
    }

    void applicationKeepsItsLayers() {
        const LayerCheck check(QStringLiteral(KORVANE_APP_DIR));
        // The file-count floor stops a wrong or empty folder from passing with no breaches.
        QVERIFY(check.fileCount() > 100);
        const QStringList breaches = check.breaches();
        QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TstLayering)
#include "tst_layering.moc"
