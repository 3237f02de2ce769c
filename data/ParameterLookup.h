#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace data {

// Who may read a parameter file that holds a password: a user's own file only its owner; a
// workstation's file also the office's group, never every user.
enum class ParameterScope { User, SystemWide };

struct ParameterLocation {
    QString path;
    ParameterScope scope = ParameterScope::User;
};

// Where a parameter file is looked for when DAM_PARAMETERS names none, in order: the user's
// DataAccessManager/parameters.ini, then the same file in the system-wide configuration
// folders. On Linux the XDG folders (~/.config, /etc/xdg ...); on Windows %APPDATA% and
// %PROGRAMDATA%.
std::vector<ParameterLocation> parameterFileCandidates();

// The parameter file in use: the file named by DAM_PARAMETERS, else the first candidate that
// exists. None when no file exists: the embedded default is used.
std::optional<ParameterLocation> locateParameterFile();

}  // namespace data
