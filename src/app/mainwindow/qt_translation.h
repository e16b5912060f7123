#pragma once

#include <QLibraryInfo>
#include <QString>

namespace quintrelo {

// Installs Qt's own German texts, "qtbase_de" from the directory, so that
// the standard buttons read "Ja", "Nein", "Wiederholen" and "Abbrechen" like
// the rest of the program. Without the file Qt keeps its own captions.
void InstallQtGermanTranslation(
    const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace quintrelo
