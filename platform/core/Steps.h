#pragma once

#include "platform/core/Error.h"

#include <utility>

namespace platform {

// The one way a routine passes a failure on: its body runs inside withSteps and sets `step`
// before each numbered statement; any failure leaves through `wrap(error, step)`, which builds
// the error raised to the caller (its number, a source naming the routine, the description
// with the step). A routine that numbers no steps leaves `step` at 0, or its wrap writes the
// routine's one fixed line. No routine catches only to rethrow, or counts steps by hand: a
// library routine whose steps are its caller's takes a StepMark, which a caller without steps
// leaves out.
//
//   return withSteps([&](int& step) { step = 20; ...; step = 30; ... },
//                    [](const Error& e, int step) { return Error(kPassOn, ..., ...); });
//
// An event handler that shows the failure itself instead of passing it on uses handleSteps,
// with showFailure (platform/ui/Guard.h) for the usual box.
template <typename Body, typename Wrap>
decltype(auto) withSteps(Body&& body, Wrap&& wrap) {
    int step = 0;
    try {
        return std::forward<Body>(body)(step);
    } catch (...) {
        throw std::forward<Wrap>(wrap)(Error::current(), step);
    }
}

// Like withSteps for a routine that ends a failure itself: `handle(error, step)` runs (it
// shows the failure) and nothing is raised.
template <typename Body, typename Handle>
void handleSteps(Body&& body, Handle&& handle) {
    int step = 0;
    try {
        std::forward<Body>(body)(step);
    } catch (...) {
        std::forward<Handle>(handle)(Error::current(), step);
    }
}

// Where a library routine that runs as steps of its caller's routine (the parts of the number
// composition, the counter's reading) writes the step it is at: the caller's counter, or
// nowhere. A caller that numbers no steps passes none, rather than a counter nobody reads.
//
//   QString fillMask(..., StepMark step = {}) { step = 320; ... }
//   withSteps([&](int& step) { return fillMask(..., step); }, wrap);   // the caller's steps
//   fillMask(...);                                                       // no steps
class StepMark {
  public:
    StepMark() = default;
    // Implicit, so that a routine hands on its `step` as it stands.
    StepMark(int& step) : step_(&step) {}  // NOLINT(google-explicit-constructor)

    StepMark& operator=(int step) {
        if (step_ != nullptr) {
            *step_ = step;
        }
        return *this;
    }

  private:
    int* step_ = nullptr;
};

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
