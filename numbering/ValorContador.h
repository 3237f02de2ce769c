#pragma once

#include <QString>

#include <optional>

// A counter value as typed in the counter dialog.
namespace contador {

// Why a typed counter value cannot be stored.
enum class RechazoValor {
    NoNumerico,    // the text is no number
    FueraDeRango,  // its whole part does not fit the 32-bit counter column
    Negativo,      // it would put a "-" inside the next number
};

// A typed value judged: the text stored for it (its whole part, the fraction cut off), or why
// it is refused.
struct ValorTecleado {
    std::optional<RechazoValor> rechazo;
    QString numero;
};

// Judges `texto` in this order: a number, its whole part within 32 bits, not negative.
ValorTecleado valorTecleado(const QString& texto);

}  // namespace contador
