#pragma once

#include "platform/ado/Recordset.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The number mask kept in `tablasistema` under "mascara_interno".
namespace mascara {

// Raised when no mask is stored, or a blank one.
inline constexpr std::int32_t kMascaraNoEncontrada = 54330;

inline const QString kConsulta =
    QStringLiteral("select valor from tablasistema where propiedad = 'mascara_interno'");

// The stored mask without blanks around it, read through oManejo; `recordset` is what CrearRs
// is handed. A missing or blank mask raises kMascaraNoEncontrada; every failure is passed on with
// number 0x80042B03, the step at which it arose and the source in brackets.
QString buscar(std::shared_ptr<platform::ado::Recordset> recordset);

// The stored mask when numbering can use it (not blank, with its number section); none
// otherwise. Failures of the database are passed on as buscar passes them.
std::optional<QString> buscarUtilizable();

}  // namespace mascara
