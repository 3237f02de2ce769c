#include "data/ParameterFile.h"

#include "data/Errors.h"
#include "data/FileReaders.h"
#include "platform/ado/Provider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace data {

namespace {

// The file's bytes as text (read without text mode, whose line-end translation would cut
// UTF-16 apart): UTF-16 or UTF-32 when a byte-order mark says so (as Windows editors
// save), UTF-8 otherwise; anything else is refused rather than misread.
QString decodeText(const QByteArray& bytes, const QString& path) {
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0))) {
        throw componentError(
            QStringLiteral("El archivo de parámetros %1 no está en UTF-8 ni en UTF-16 con marca de "
                           "orden de bytes. Guárdelo como UTF-8.")
                .arg(QDir::toNativeSeparators(path)));
    }
    return text;
}

// The permissions that make a password readable by users `scope` does not allow.
QFileDevice::Permissions tooOpen(ParameterScope scope) {
    return scope == ParameterScope::SystemWide ? QFileDevice::ReadOther
                                               : QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

}  // namespace

ParameterFile ParameterFile::read(const QString& path, ParameterScope scope) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    QFile file(path);
    // The reason in the office's words: the system's own is English.
    const QString unreadable = !info.exists() ? QStringLiteral("no existe.")
                               : info.isDir() ? QStringLiteral("es una carpeta, no un archivo.")
                               : !info.isReadable()
                                   ? QStringLiteral("este usuario no tiene permiso para leerlo.")
                               : !file.open(QIODevice::ReadOnly) ? file.errorString()
                                                                 : QString();
    if (!unreadable.isEmpty()) {
        throw componentError(QStringLiteral("No se puede leer el archivo de parámetros %1: %2")
                                 .arg(shown, unreadable));
    }
    // Whoever can change the file chooses the database of every workstation that reads it.
    if (const QString refusal = changeRefusal(path, scope); !refusal.isEmpty()) {
        throw componentError(refusal);
    }
    // Read no further than the limit: a device or pipe tells no size beforehand.
    const QByteArray bytes = file.read(kLargestFile + 1);
    if (bytes.size() > kLargestFile) {
        throw componentError(
            QStringLiteral("El archivo de parámetros %1 es demasiado grande (más de %2 KB) para "
                           "ser un archivo de parámetros, que ocupa unos pocos cientos de bytes: "
                           "revise que sea el archivo correcto.")
                .arg(shown)
                .arg(kLargestFile / 1024));
    }
    ParameterFile parameters = parse(decodeText(bytes, path));
    // Like libpq with its password file: a password others can read is refused.
    if ((accessOf(path) & tooOpen(scope)) && parameters.holdsPassword()) {
        throw componentError(
            (scope == ParameterScope::SystemWide
                 ? QStringLiteral("El archivo de parámetros %1 contiene una contraseña y todos los "
                                  "usuarios pueden leerlo. Déjelo solo para el grupo de la "
                                  "oficina con: %2")
                 : QStringLiteral("El archivo de parámetros %1 contiene una contraseña y otros "
                                  "usuarios pueden leerlo. Quite esos permisos con: %2"))
                .arg(QDir::toNativeSeparators(path), restrictCommand(path, scope)));
    }
    return parameters;
}

bool ParameterFile::holdsPassword() const {
    for (const QString& connectionString : connectionStrings_) {
        if (platform::ado::ConnectionString(connectionString).holdsPassword()) {
            return true;
        }
    }
    return false;
}

ParameterFile ParameterFile::parse(const QString& text) {
    ParameterFile parameters;
    QString section;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString rest = close < 0 ? QString() : line.mid(close + 1).trimmed();
            if (close > 0 && (rest.isEmpty() || rest.startsWith(u';') || rest.startsWith(u'#'))) {
                section = line.mid(1, close - 1).trimmed().toUpper();
                continue;
            }
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed().compare(QStringLiteral("ConnectionString"),
                                                      Qt::CaseInsensitive) == 0) {
            parameters.connectionStrings_.insert(section, line.mid(eq + 1).trimmed());
            ++parameters.lines_[section];
        }
    }
    return parameters;
}

QString ParameterFile::connectionString(const QString& entity) const {
    return connectionStrings_.value(entity.toUpper());
}

int ParameterFile::connectionStringLines(const QString& entity) const {
    return lines_.value(entity.toUpper());
}

}  // namespace data
