/*
 * Each session the fake provider opens returns no rows for queries and ignores statements. Its
 * procedure calls write back into the provider's shared call log, failure settings and counter.
 */
#include "support/FakeProvider.h"

#include "platform/ado/Command.h"

namespace {

class FakeSession : public platform::ado::Session {
  public:
    explicit FakeSession(FakeProvider& provider) : provider_(provider) {}

    std::unique_ptr<platform::ado::RowSource> query(const QString&, const QVariantList&) override {
        return std::make_unique<platform::ado::MemoryRows>(QStringList{}, QVector<QVariantList>{});
    }

    void execute(const QString&, const QVariantList&) override {}

    void callProcedure(const QString& name, QList<platform::ado::Parameter>& parameters) override {
        provider_.calls.append({name, parameters});
        // The call is logged before `failCall` is thrown, so failed calls also show up in `calls`.
        if (provider_.failCall) {
            throw *provider_.failCall;
        }
        for (auto& parameter : parameters) {
            if (parameter.direction == platform::ado::adParamOutput) {
                // With `output` unset, each output parameter takes the next counter, so two output
                // parameters in one call get 1 and 2.
                parameter.value =
                    provider_.output ? *provider_.output : QVariant(++provider_.counter);
            }
        }
    }

  private:
    FakeProvider& provider_;
};

}  // namespace

std::unique_ptr<platform::ado::Session> FakeProvider::open(
    const platform::ado::ConnectionString& connection) {
    // The text is recorded even when opening fails, while `opened` counts only sessions actually
    // handed out.
    connectionStrings << connection.text();
    if (failOpen) {
        throw *failOpen;
    }
    ++opened;
    return std::make_unique<FakeSession>(*this);
}
