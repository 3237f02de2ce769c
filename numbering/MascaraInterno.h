#pragma once

#include "numbering/AnioMes.h"
#include "numbering/Manejo.h"
#include "platform/ado/Recordset.h"
#include "platform/core/Error.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// The number mask kept in `tablasistema` under "mascara_interno".
namespace mascara {

// Raised when no mask is stored, or a blank one.
inline constexpr std::int32_t kMascaraNoEncontrada = 54330;

// What the mask dialog stores for a blank box.
inline const QString kPorDefecto = QStringLiteral("##anio##/##numero##|00000|");

// The mask the dialog stores for the text typed: kPorDefecto for a blank one, else the text.
QString aGuardar(const QString& texto);

// The stored mask without blanks around it, read through `manejo`; `recordset` is what CrearRs
// is handed. A missing or blank mask raises kMascaraNoEncontrada; every failure is passed on with
// number 0x80042B03, the step at which it arose and the source in brackets.
QString buscar(const numbering::Manejo& manejo,
               std::shared_ptr<platform::ado::Recordset> recordset);

// The stored mask without blanks around it; none when missing or blank. Failures of the
// database are passed on as buscar passes them.
std::optional<QString> guardada(const numbering::Manejo& manejo);

// The stored mask when numbering can use it (not blank, with its number section); none
// otherwise. Failures of the database are passed on as buscar passes them.
std::optional<QString> buscarUtilizable(const numbering::Manejo& manejo);

// True when the stored mask holds ##aniolargo##, whose year is typed with two digits.
bool pideAnioCorto(const numbering::Manejo& manejo);

// Why the stored mask cannot number the typed, numeric year `anio` (numbering::rechazoDelAnio);
// the mask is read only for a year outside 0 to 99.
std::optional<numbering::RechazoAnioMes> rechazoDelAnio(const numbering::Manejo& manejo,
                                                        const QString& anio);

// How many masks are stored under "mascara_interno"; one is used.
std::int64_t cuantas(const numbering::Manejo& manejo);

// Why "Generar" would refuse `p_Mascara` once stored (its quotes turned into blanks, read
// without blanks around it) whatever the type, year and month; none when it would not.
std::optional<platform::Error> rechazo(const QString& p_Mascara);

// Stores `p_Mascara`, its single quotes turned into blanks first (the caller sees the change):
// the update when a mask row exists, else the insert.
void guardar(const numbering::Manejo& manejo, QString& p_Mascara);

}  // namespace mascara
