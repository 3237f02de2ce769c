// tolvenas-db: creates the schema on the configured database, or loads the demo data set.
#include "data/Component.h"
#include "data/EmbeddedDatabase.h"
#include "data/Errors.h"
#include "data/ParameterFile.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The connection string of the entity INTERNOS, as the program would use it.
QString configuredConnectionString() {
    // When a parameter file is found, it decides the database; the embedded database is used only
    // when no file is found.
    if (const auto path = data::ParameterFile::locate()) {
        const QString connectionString =
            data::ParameterFile::read(*path).connectionString(QStringLiteral("INTERNOS"));
        // If the file has no INTERNOS entry, this is an error and the embedded database is not
        // used instead.
        if (connectionString.isEmpty()) {
            throw data::componentError(
                QStringLiteral("No hay conexión configurada para la entidad \"INTERNOS\"."));
        }
        return connectionString;
    }
    return data::embeddedConnectionString();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, so exactly one word must follow it.
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 1 ||
        (arguments[0] != QStringLiteral("init") && arguments[0] != QStringLiteral("demo"))) {
        err << "usage: tolvenas-db init|demo\n"
               "  init  create the tables and the counter procedure on the configured database\n"
               "  demo  init, then load the demo data set unless the database has data\n";
        // A usage error returns 64, which keeps it apart from the 1 returned for database
        // failures.
        return 64;
    }
    data::registerComponent();
    try {
        const QString connectionString = configuredConnectionString();
        // "demo" also runs this step first, so the tables exist before loadDemoData fills them.
        data::initializeDatabase(connectionString);
        out << "schema ready\n";
        if (arguments[0] == QStringLiteral("demo")) {
            // loadDemoData returns false when it finds data already in the database and loads
            // nothing.
            out << (data::loadDemoData(connectionString) ? "demo data loaded\n"
                                                         : "database already has data\n");
        }
    } catch (const platform::Error& e) {
        // Only platform::Error is caught here; any other exception escapes main.
        err << "tolvenas-db: " << e.description() << " (" << e.number() << ", " << e.source()
            << ")\n";
        return 1;
    }
    return 0;
}
