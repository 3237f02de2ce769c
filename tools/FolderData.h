#pragma once

#include "platform/ado/Provider.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// What tolvenas-db reads from the folder database, with the program's own queries.
namespace tools {

struct OperationType {
    QString tiponro;
    QString descripcion;
};

// The stored number mask without blanks around it; none when missing or blank.
std::optional<QString> storedMask(platform::ado::Session& session);

// The operation types in the order the window lists them.
QList<OperationType> operationTypes(platform::ado::Session& session);

// The stored counter of (tiponro, anio); none when there is no row yet.
std::optional<std::int32_t> storedCounter(platform::ado::Session& session, std::int64_t tiponro,
                                          std::int32_t anio);

// `text` for a line of output: every control character shown as \xNN.
QString printable(const QString& text);

}  // namespace tools
