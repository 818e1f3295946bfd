#pragma once
// The installation folder: the parent of the folder that holds the executable
// (Bin/), with a trailing "/". QUILLMAP_ROOT overrides it. An installed copy
// (prefix/bin/quillmap) keeps its data in prefix/share/quillmap/, which is
// then the root.
#include <QString>

namespace qm {

QString FindRootFolder(const QString& executableFolder);

}  // namespace qm
