#pragma once

#include "numbering/Manejo.h"

#include <QString>

#include <cstdint>

// The counter of a type number and counter year: read, set and reserved.
namespace contador {

// The counter the new-folder window shows (steps 90 to 160): 0 while no row is stored.
std::int32_t leer(const numbering::Manejo& manejo, std::int16_t tipoNro, std::int32_t anio,
                  int& step);

// The counter as the counter dialog reads it, its fraction cut off: 0 while no row is stored.
std::int32_t leerParaEstablecer(const numbering::Manejo& manejo, std::int16_t tipoNro,
                                std::int32_t anio);

// Stores `numero` (a whole number's text) as the counter: the update when a row exists, else
// the insert.
void establecer(const numbering::Manejo& manejo, std::int16_t tipoNro, std::int32_t anio,
                const QString& numero);

// Reserves the next counter value through the procedure, on a connection of its own opened
// from the handler's (steps 180 to 310). An empty type number reserves under -1.
std::int32_t reservar(const numbering::Manejo& manejo, const QString& p_TipoNro,
                      std::int32_t anioContador, int& step);

// The counter year "Generar" would advance for these year and month texts: the one the stored
// mask derives, or the year as typed while no usable mask is stored.
std::int32_t anioPara(const numbering::Manejo& manejo, const QString& anioTexto,
                      const QString& mesTexto);

}  // namespace contador
