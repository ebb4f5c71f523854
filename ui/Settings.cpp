/*
 * Names the program for QSettings and copies the old file's entries over once; the names must come
 * before the first plain QSettings, which takes them as it is constructed.
 */
#include "ui/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace borewise::ui {

namespace {

// Set once the old file's entries have been carried over.
const QString CarriedOverKey = QStringLiteral("settings/carriedOverFromTarvellBorewise");

}  // namespace

void UseProgramSettings()
{
    QCoreApplication::setOrganizationName(QStringLiteral("borewise"));
    QCoreApplication::setApplicationName(QStringLiteral("borewise"));
    QSettings settings;
    const QSettings old(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvell"),
                        QStringLiteral("Borewise"));
    if (settings.contains(CarriedOverKey) || !QFileInfo::exists(old.fileName()))
        return;
    for (const QString& key : old.allKeys()) {
        if (!settings.contains(key))
            settings.setValue(key, old.value(key));
    }
    // Set after the copying, so a run that stops midway is repeated, skipping entries already
    // there.
    settings.setValue(CarriedOverKey, true);
}

}  // namespace borewise::ui
