// Where the installed program keeps its help file and sounds: found from the
// program's own folder, so any install prefix works.
#pragma once

#include <QString>

// bin/../share/stevnaro beside the running program, or the same path under
// whatever prefix it was installed to.
QString InstalledDataFolder();
