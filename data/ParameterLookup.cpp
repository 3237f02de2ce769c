/*
 * Finds the parameter file in use. A file named by DAM_PARAMETERS wins outright; otherwise
 * parameterFileCandidates lists the user's file, then the system-wide ones, each tagged with the
 * ParameterScope that later decides who may read a file holding a password, and the first existing
 * candidate is taken.
 */
#include "data/ParameterLookup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace data {

std::vector<ParameterLocation> parameterFileCandidates() {
    const QString name = QStringLiteral("/DataAccessManager/parameters.ini");
    std::vector<ParameterLocation> candidates;
#ifdef Q_OS_WIN
    // Qt names the roaming %APPDATA% only with a program's own folder appended; the machine's
    // %PROGRAMDATA% follows the user's local folder among the configuration folders.
    const QString roaming = qEnvironmentVariable("APPDATA");
    if (!roaming.isEmpty()) {
        // The separators are made forward slashes so that the appended name, which uses "/", forms
        // one consistent path.
        candidates.push_back({QDir::fromNativeSeparators(roaming) + name, ParameterScope::User});
    }
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Index 1 is taken as the machine folder, so with a single configuration folder there is no
    // system-wide candidate at all.
    if (folders.size() > 1) {
        candidates.push_back({folders.at(1) + name, ParameterScope::SystemWide});
    }
#else
    const QString userFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // Only the writable folder counts as the user's own; every other folder is SystemWide. Qt
        // lists the writable folder first, so the user's file is tried first.
        candidates.push_back({folder + name, folder == userFolder ? ParameterScope::User
                                                                  : ParameterScope::SystemWide});
    }
#endif
    return candidates;
}

std::optional<ParameterLocation> locateParameterFile() {
    const QString fromEnvironment = qEnvironmentVariable("DAM_PARAMETERS");
    if (!fromEnvironment.isEmpty()) {
        // A file named in the environment is judged by the stricter User rule, wherever it lies.
        return ParameterLocation{fromEnvironment, ParameterScope::User};
    }
    for (const ParameterLocation& candidate : parameterFileCandidates()) {
        // The first existing candidate wins, so a user's file hides any system-wide one.
        if (QFile::exists(candidate.path)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace data
