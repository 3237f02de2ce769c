#pragma once

#include <QString>

#include <optional>

namespace data {

// Who may read a parameter file that holds a password: a user's own file only its owner; a
// workstation's file also the office's group, never every user.
enum class ParameterScope { User, SystemWide };

struct ParameterLocation {
    QString path;
    ParameterScope scope = ParameterScope::User;
};

// The parameter file in use, the first of: the file named by DAM_PARAMETERS; the user's
// DataAccessManager/parameters.ini; the same file in the system-wide XDG configuration folders
// (/etc/xdg ...). None when no file exists: the embedded default is used.
std::optional<ParameterLocation> locateParameterFile();

}  // namespace data
