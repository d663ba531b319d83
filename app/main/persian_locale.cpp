#include "main/persian_locale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvane {
namespace {

using namespace Qt::StringLiterals;

// Qt's texts the launcher shows, in standard spelling; Qt's own Persian catalogue answers the
// rest (it joins "باز کردن").
class QtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0) {
            return {};
        }
        if (qstrcmp(source, "Open") == 0) {
            return u"باز کردن"_s;
        }
        if (qstrcmp(source, "Cancel") == 0) {
            return u"انصراف"_s;
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

void usePersianLocale() {
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    QLocale::setDefault(persian);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    auto* catalogue = new QTranslator(qApp);
    if (catalogue->load(persian, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(catalogue);
    } else {
        delete catalogue;
    }
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new QtTexts(qApp));
}

}  // namespace korvane
