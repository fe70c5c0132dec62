// Where the registry file is, and the checks that keep it safe: whoever can
// write the registry chooses the code a shell runs (a module's DLLPATH).
#pragma once

#include <sys/stat.h>

#include <string>

namespace registry_internal {

// The folder of an absolute path ("/" for a file at the top).
std::string parentFolder(const std::string& path);

// The registry file (see registryFilePath()); empty when there is none, with
// the reason in `why` if given.
std::string locateFile(std::string* why);

// The same; a Failure when there is none.
std::string locatedFile();

// The file to open for the registry file `path`: its name in the folder the
// links lead to, once that folder, the file and a journal beside it have
// passed the checks. Empty when the file (or its folder) is missing, unless
// `create`: then the missing folders and the file are made, private, and
// synced into the folders that hold them. A Failure, with its message, when a
// check refuses something or the file cannot be reached or made.
std::string checkedFile(const std::string& path, bool create);

// A Failure when the folders of the registry file `path` would have to be
// made in a folder that is refused.
void checkFolderToMakeIn(const std::string& path);

// Looks at the journal beside the file to open `file` (see checkedFile()),
// without following a link: true, with `st` filled, when there is one.
bool lookAtJournal(const std::string& file, struct stat& st);

}  // namespace registry_internal
