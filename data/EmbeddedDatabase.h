#pragma once

#include <QString>

namespace data {

// The connection string of the embedded database: SQLite files in the user's data folder.
QString embeddedConnectionString();

// Creates the embedded database with its schema when it does not exist yet; returns its
// connection string.
QString ensureEmbeddedDatabase();

}  // namespace data
