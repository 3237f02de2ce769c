#include "data/Component.h"

#include "data/DAMMain.h"
#include "data/OdbcProvider.h"
#include "data/PostgresProvider.h"
#include "data/SqliteProvider.h"
#include "data/clManejo.h"

namespace data {

void registerComponent() {
    platform::registerClass(kManagerProgId, [] { return std::make_shared<DAMMain>(); });
    platform::registerClass(kHandlerProgId, [] { return std::make_shared<clManejo>(); });
    platform::ado::registerProvider(QStringLiteral("SQLite"), std::make_shared<SqliteProvider>());
    platform::ado::registerProvider(QStringLiteral("ODBC"), std::make_shared<OdbcProvider>());
    platform::ado::registerProvider(QStringLiteral("PostgreSQL"),
                                    std::make_shared<PostgresProvider>());
}

}  // namespace data
