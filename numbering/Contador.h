#pragma once

#include "numbering/Manejo.h"
#include "platform/core/Error.h"
#include "platform/core/Steps.h"

#include <QString>

#include <cstdint>

// The counter of a type number and counter year: read, set and reserved.
namespace contador {

// The counter the new-folder window shows (steps 90 to 160): 0 while no row is stored.
std::int32_t leer(const numbering::Manejo& manejo, std::int16_t tipoNro, std::int32_t anio,
                  platform::StepMark step);

// The value the next reservation would give, reserving nothing: the counter as leer reads it
// (its steps) plus one; agotado for the type `tipo` (its description) at the limit.
std::int32_t siguiente(const numbering::Manejo& manejo, std::int16_t tipoNro,
                       std::int32_t anioContador, const QString& tipo, platform::StepMark step);

// The counter as the counter dialog reads it, its fraction cut off: 0 while no row is stored.
std::int32_t leerParaEstablecer(const numbering::Manejo& manejo, std::int16_t tipoNro,
                                std::int32_t anio);

// Stores `numero` (a whole number's text) as the counter: the update when a row exists, else
// the insert.
void establecer(const numbering::Manejo& manejo, std::int16_t tipoNro, std::int32_t anio,
                const QString& numero);

// Raised for a counter at its limit, which gives no next value.
inline constexpr std::int32_t kContadorAgotado = 54334;
// The counter of the type `tipo` (its description) and counter year is at its limit: what to do.
platform::Error agotado(const QString& tipo, std::int32_t anioContador);

// Reserves the next counter value through the procedure, on a connection of its own opened
// from the handler's (steps 180 to 310), under listas::numeroDeTipo(p_TipoNro). A counter at
// its limit raises agotado for `p_Tipo`.
std::int32_t reservar(const numbering::Manejo& manejo, const QString& p_TipoNro,
                      const QString& p_Tipo, std::int32_t anioContador, platform::StepMark step);

// The counter year "Generar" would advance for these year and month texts: the one the stored
// mask derives, or the year as typed while no usable mask is stored.
std::int32_t anioPara(const numbering::Manejo& manejo, const QString& anioTexto,
                      const QString& mesTexto);

}  // namespace contador
