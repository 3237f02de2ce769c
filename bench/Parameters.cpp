/*
 * Writes and reads the parameter file that gives the bench's child processes their connection
 * string.
 */
#include "Parameters.h"

#include "data/ParameterFile.h"

#include <QFile>

#include <stdexcept>

namespace bench {

void writeParameterFile(const QString& path, const QString& connectionString) {
    QFile file(path);
    // Truncate replaces any earlier content of the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    // It may hold a password: its owner's alone, as the component requires.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(("[INTERNOS]\nConnectionString=" + connectionString + "\n").toUtf8());
}

QString configuredConnectionString() {
    const auto location = data::locateParameterFile();
    if (!location) {
        throw std::runtime_error("DAM_PARAMETERS names no parameter file");
    }
    // The file is read at the path and scope it was found under, and only entity INTERNOS is asked
    // for.
    return data::ParameterFile::read(location->path, location->scope)
        .connectionString(QStringLiteral("INTERNOS"));
}

}  // namespace bench
