#pragma once

#include "platform/ado/Provider.h"
#include "platform/core/Error.h"

#include <optional>

// A database provider for reservation tests: registered as "Fake", it records every procedure
// call, hands out counters 1, 2, 3 ... and fails on demand.
class FakeProvider : public platform::ado::Provider {
  public:
    struct Call {
        QString procedure;
        QList<platform::ado::Parameter> parameters;
    };

    std::unique_ptr<platform::ado::Session> open(
        const platform::ado::ConnectionString& connection) override;

    std::optional<platform::Error> failOpen;
    std::optional<platform::Error> failCall;
    // When set, the output value instead of the next counter (a Null output, say).
    std::optional<QVariant> output;

    int opened = 0;
    QStringList connectionStrings;
    QList<Call> calls;
    int counter = 0;
};
