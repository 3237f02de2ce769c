#include "numbering/Composicion.h"

#include "numbering/Mask.h"
#include "platform/core/Error.h"

namespace numbering {

QString nombreDelTipo(const QString& tipo) {
    return tipo.isEmpty() ? QStringLiteral("(sin tipo)") : QStringLiteral("\"%1\"").arg(tipo);
}

namespace {

platform::Error noGuardable(const QString& problema) {
    return platform::Error(kNumeroNoGuardable, QStringLiteral("Numero Tolvena"), problema);
}

}  // namespace

void revisarNumero(const QString& numero, const QString& tipo) {
    if (numero.size() > kLargoMaximoNumero) {
        throw noGuardable(
            QStringLiteral("El número de la tolvena del tipo %1 tendría %2 caracteres "
                           "y la base de datos guarda hasta %3: acorte la "
                           "descripción del tipo o la mascara.")
                .arg(nombreDelTipo(tipo))
                .arg(numero.size())
                .arg(kLargoMaximoNumero));
    }
    if (numero.contains(u'\n') || numero.contains(u'\r')) {
        throw noGuardable(QStringLiteral("El número de la tolvena del tipo %1 tendría un salto de "
                                         "línea: quítelo de la descripción del tipo o de la "
                                         "mascara.")
                              .arg(nombreDelTipo(tipo)));
    }
}

void revisarMascara(const QString& mascara) {
    requireNumberSection(mascara);
    revisarNumero(fillMask(mascara, 0, 1, QString(), 0), QString());
}

QString componer(const QString& mascara, std::int16_t anio, std::int16_t mes, const QString& tipo,
                 const FuenteContador& contador, platform::StepMark step) {
    step = 25;
    if (mascara.contains(kAnioLargo) && !isShortYear(anio)) {
        throw platform::Error(kAnioLargoNoValido, QStringLiteral("Formato Anio"),
                              kAnioLargoNoValidoTexto);
    }
    const std::int32_t anioContador = counterYear(mascara, anio, mes, step);
    // A mask without its number section is refused before a counter value is spent.
    step = 170;
    requireNumberSection(mascara);
    // Every failure the filling can have comes before a counter value is spent, and so does a
    // number the database could not keep.
    revisarNumero(fillMask(mascara, anio, mes, tipo, 0, step), tipo);
    const std::int32_t valor = contador(anioContador, step);
    const QString numero = fillMask(mascara, anio, mes, tipo, valor, step);
    // A counter wider than the mask's pattern may still lengthen it.
    step = 460;
    revisarNumero(numero, tipo);
    return numero;
}

}  // namespace numbering
