#pragma once

#include "platform/core/Error.h"

#include <utility>

namespace platform {

// A routine with numbered steps: `body(step)` sets `step` before each statement; any
// failure leaves through `wrap(error, step)`, which builds the error passed on to the caller.
//
//   return withSteps([&](int& step) { step = 20; ...; step = 30; ... },
//                    [](const Error& e, int step) { return Error(kPassOn, ..., ...); });
template <typename Body, typename Wrap>
decltype(auto) withSteps(Body&& body, Wrap&& wrap) {
    int step = 0;
    try {
        return std::forward<Body>(body)(step);
    } catch (...) {
        throw std::forward<Wrap>(wrap)(Error::current(), step);
    }
}

// " linea " + step, the tail that most pass-on descriptions carry.
inline QString linea(int step) {
    return QStringLiteral(" linea ") + QString::number(step);
}

// The text a routine shows for a failure it handles: the description, a blank line, then
// where it happened: `location`, the failure's source, " linea " and the step.
inline QString failureReport(const Error& error, const QString& location, int step) {
    return error.description() + QStringLiteral("\r\n\r\n") + location + error.source() +
           linea(step);
}

}  // namespace platform
