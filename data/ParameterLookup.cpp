#include "data/ParameterLookup.h"

#include <QFile>
#include <QStandardPaths>

namespace data {

std::optional<ParameterLocation> locateParameterFile() {
    const QString fromEnvironment = qEnvironmentVariable("DAM_PARAMETERS");
    if (!fromEnvironment.isEmpty()) {
        return ParameterLocation{fromEnvironment, ParameterScope::User};
    }
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QStringLiteral("/DataAccessManager/parameters.ini");
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        if (QFile::exists(folder + name)) {
            return ParameterLocation{folder + name, folder == userFolder
                                                        ? ParameterScope::User
                                                        : ParameterScope::SystemWide};
        }
    }
    return std::nullopt;
}

}  // namespace data
