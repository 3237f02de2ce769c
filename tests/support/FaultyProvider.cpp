/*
 * Wraps the real provider's sessions so that opening, and every query, statement and procedure
 * call, first spends one operation from the provider's shared budget. If the budget allows it, the
 * same call then runs on the real session.
 */
#include "support/FaultyProvider.h"

#include "platform/core/Error.h"

namespace {

using platform::ado::Parameter;
using platform::ado::RowSource;
using platform::ado::Session;

class FaultySession : public Session {
  public:
    FaultySession(FaultyProvider& provider, std::unique_ptr<Session> real)
        : provider_(provider), real_(std::move(real)) {}

    std::unique_ptr<RowSource> query(const QString& sql, const QVariantList& values) override {
        provider_.operation();
        return real_->query(sql, values);
    }

    void execute(const QString& sql, const QVariantList& values) override {
        provider_.operation();
        real_->execute(sql, values);
    }

    void callProcedure(const QString& name, QList<Parameter>& parameters) override {
        provider_.operation();
        real_->callProcedure(name, parameters);
    }

  private:
    FaultyProvider& provider_;
    std::unique_ptr<Session> real_;
};

}  // namespace

void FaultyProvider::operation() {
    // Unset budget: nothing is counted and nothing ever fails.
    if (!operationsLeft) {
        return;
    }
    // At zero the budget is never decremented again, so every later operation also raises. With
    // `operationsLeft` 2, the open and one query succeed and the next operation raises.
    if (*operationsLeft == 0) {
        throw platform::Error(-2147467259, QStringLiteral("Faulty"),
                              QStringLiteral("La base de datos no responde"));
    }
    --*operationsLeft;
}

std::unique_ptr<Session> FaultyProvider::open(const platform::ado::ConnectionString& connection) {
    // The open is charged before the real session is opened, so a budget of 0 fails before any
    // database is touched.
    operation();
    // The Faulty provider entry is removed and `Real=` becomes `Provider=`, so the real provider
    // named after `Real=` opens the session.
    const QString real = connection.without(QStringLiteral("Provider"))
                             .replace(QStringLiteral("Real="), QStringLiteral("Provider="));
    return std::make_unique<FaultySession>(*this, platform::ado::openSession(real));
}
