/*
 * Error carries a number, a source and a description, and builds its what() text once. current()
 * rethrows the exception in flight to turn any exception into an Error. runtime::error pairs each
 * run-time number with its Spanish text under the source "Tolvenas".
 */
#include "platform/core/Error.h"

#include <new>

namespace platform {

namespace {
const QString kRuntimeSource = QStringLiteral("Tolvenas");
}

Error::Error(std::int32_t number, QString source, QString description)
    : number_(number),
      source_(std::move(source)),
      description_(std::move(description)),
      what_(QStringLiteral("%1 (%2): %3").arg(number_).arg(source_, description_).toStdString()) {}

Error Error::current() {
    try {
        // A bare rethrow needs an exception being handled; called outside a catch block it ends
        // the program through std::terminate.
        throw;
    } catch (const Error& e) {
        // Error and bad_alloc both derive from std::exception, so they must be caught before the
        // std::exception clause or they would be reported as generic internal errors.
        return e;
    } catch (const std::bad_alloc&) {
        return runtime::error(runtime::kOutOfMemory);
    } catch (const std::exception& e) {
        return Error(runtime::kInternal, kRuntimeSource,
                     QStringLiteral("Error interno: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return runtime::error(runtime::kInternal);
    }
}

namespace runtime {

Error error(std::int32_t number) {
    QString text;
    switch (number) {
        case kInvalidCall:
            text = QStringLiteral("Argumento o llamada a procedimiento no válida");
            break;
        case kOverflow:
            text = QStringLiteral("Desbordamiento");
            break;
        case kOutOfMemory:
            text = QStringLiteral("Memoria insuficiente");
            break;
        case kSubscriptOutOfRange:
            text = QStringLiteral("El subíndice está fuera del intervalo");
            break;
        case kTypeMismatch:
            text = QStringLiteral("No coinciden los tipos");
            break;
        case kObjectNotSet:
            text = QStringLiteral("Variable de objeto o bloque With no establecido");
            break;
        case kInvalidUseOfNull:
            text = QStringLiteral("Uso no válido de Null");
            break;
        case kObjectRequired:
            text = QStringLiteral("Se requiere un objeto");
            break;
        case kCannotCreateObject:
            text = QStringLiteral("El componente ActiveX no puede crear el objeto");
            break;
        case kNoSuchMember:
            text = QStringLiteral("El objeto no acepta esta propiedad o método");
            break;
        // An unlisted number, kInternal (51) included, gets "Error interno" but keeps its own
        // number.
        default:
            text = QStringLiteral("Error interno");
            break;
    }
    return Error(number, kRuntimeSource, text);
}

}  // namespace runtime
}  // namespace platform
