#include <QFileInfo>
#include <QLibrary>
#include <QTest>

#include <korvane/app_module.h>

// The module the build writes is the one the engine opens: by the engine's name, through the
// same loader and rule, from the data folder.
class AppModuleFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theEngineOpensTheModuleTheBuildWrites() {
        QLibrary module(QStringLiteral(KORVANE_DATA_DIR "/") +
                        QLatin1String(korvane::engine::kAppModuleName));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QCOMPARE(QFileInfo(module.fileName()).canonicalFilePath(),
                 QFileInfo(QStringLiteral(KORVANE_APP_MODULE_FILE)).canonicalFilePath());
        QVERIFY(module.resolve(korvane::engine::kAppEntrySymbol) != nullptr);
    }
};

QTEST_GUILESS_MAIN(AppModuleFileTest)
#include "tst_app_module_file.moc"
