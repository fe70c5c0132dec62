#pragma once
// The module-wide texts that describe the device type and where the module
// lies. Built when the library loads; the two paths are set by the
// application object's start-up.
#include "ZVXPBE15StdLibCOM/CStrPP.h"

namespace dtm {

extern const CStrPP manufacturerName;
extern const CStrPP deviceTypeName;
extern const CStrPP deviceDescription;
extern const CStrPP htmlFileName;
extern const CStrPP versionLabel;
extern const CStrPP fileVersion;
extern const CStrPP secondaryVersion;
extern const CStrPP technicalDescription;
extern const CStrPP generationTime;
extern CStrPP moduleBasePath;
extern CStrPP modulePath;

// The module path in long form with every component in the letter case
// stored on disk: each component after the root is looked up in its
// directory; when one is not found the name stays exactly as given.
CStrPP longModulePath(const CStrPP& systemName);
// The path without its extension: cut before the last "."; a path without
// any "." is kept whole.
CStrPP basePathOf(const CStrPP& path);

}  // namespace dtm
