/*
 * Wraps one owned QSettings and reads and writes typed preferences through it. The factories
 * choose the backing store; the readers return none rather than converting a stored value whose
 * type does not fit.
 */
#include "prefs.h"

namespace korvane {

std::unique_ptr<Prefs> Prefs::openDefault() {
    // The organisation and application names decide where the store lives, so changing them reads
    // a different, empty store.
    return std::unique_ptr<Prefs>(new Prefs(std::make_unique<QSettings>(
        QStringLiteral("Korvane Games"), QStringLiteral("Korvane Games Launcher"))));
}

std::unique_ptr<Prefs> Prefs::openFile(const QString& path) {
    return std::unique_ptr<Prefs>(
        new Prefs(std::make_unique<QSettings>(path, QSettings::IniFormat)));
}

std::optional<QString> Prefs::string(const QString& key) const {
    const QVariant value = settings_->value(key);
    // A missing key or a value of another type, such as a number, reads as none rather than as its
    // text form.
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<bool> Prefs::boolean(const QString& key) const {
    const QVariant value = settings_->value(key);
    // A stored bool is taken as is; as text, only exactly "true" or "false" count, so "1" or
    // "True" give none.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // Text-based stores give back "true" / "false".
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

void Prefs::setString(const QString& key, const QString& value) {
    settings_->setValue(key, value);
}

void Prefs::setBoolean(const QString& key, bool value) {
    // INI files return this as the text "true" or "false", which boolean() accepts.
    settings_->setValue(key, value);
}

void Prefs::remove(const QString& key) {
    settings_->remove(key);
}

}  // namespace korvane
