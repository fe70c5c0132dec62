// The module's own path in long form.
#include <string>
#include <string_view>

#include "module/ModuleTexts.h"
#include "platform/files.h"

namespace dtm {

CStrPP longModulePath(const CStrPP& systemName) {
    const std::string& name = systemName.str();
    std::size_t pos = name.find('/');
    if (pos == std::string::npos) return systemName;
    // The root part (empty for an absolute path) stays as given.
    std::string path = name.substr(0, pos);
    while (pos < name.size()) {
        const std::size_t next = name.find('/', pos + 1);
        const std::size_t end = next == std::string::npos ? name.size() : next;
        if (end == pos + 1) {
            path += '/';  // an empty component, as in "//"
        } else {
            // Each lookup goes through the components converted so far: the
            // file system itself may tell letter cases apart.
            const auto found = platform::findFileName(path + '/' + name.substr(pos + 1, end - pos - 1));
            if (!found) return systemName;
            path += '/';
            path += *found;
        }
        pos = end;
    }
    return CStrPP(path);
}

// The path without the extension of its file name: from the file name's last
// dot on. A dot in a directory's name is no extension, nor is the dot that
// starts a file name (".profile"), nor are "." and "..".
CStrPP basePathOf(const CStrPP& path) {
    const std::string& text = path.str();
    const std::size_t slash = text.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view name = std::string_view(text).substr(nameStart);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return path;
    return CStrPP(text.substr(0, nameStart + dot));
}

}  // namespace dtm
