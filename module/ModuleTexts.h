#pragma once
// The module-wide texts that describe the device type and where the module
// lies. The fixed texts are constant data: loading the library builds
// nothing for them, so a load cannot fail for want of memory. The two paths
// start empty and are set by the application object's start-up; they stay
// empty when the start-up could not learn the path.
#include "ZVXPBE15StdLibCOM/CStrPP.h"

namespace dtm {

inline constexpr char manufacturerName[] = "Orvane";
inline constexpr char deviceTypeName[] = "Sondrel S / XRB41 / PA / V4.00.xx";
inline constexpr char deviceDescription[] = "Level (Hydrostatic)";
inline constexpr char htmlFileName[] = "ZVX11_154D_2801.html";
inline constexpr char versionLabel[] = "Version:";
inline constexpr char fileVersion[] = "1.5.153.348";
inline constexpr char secondaryVersion[] = "1.0.1";
inline constexpr char technicalDescription[] = "1:17;5455,40,1";
inline constexpr char generationTime[] = "Tue Oct 20 20:44:32 2015";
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
