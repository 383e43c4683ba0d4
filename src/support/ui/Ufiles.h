// Finding the sound folder and listing the files in it that match a mask.
#pragma once

#include <QString>
#include <QStringList>

// Appends to list the bare names of the entries of folder that match mask
// (subfolders included, in the order the file system gives them). An empty
// folder means the current folder. The folder actually searched, ending in
// the separator, or the empty text after a cancelled folder choice, is
// written back into folder.
void ListFiles(QString& folder, const QString& mask, QStringList& list);

// The folder ending in the separator if it exists; otherwise, after an error
// box, the folder the user chooses, or the empty text on cancel.
QString CheckFolder(const QString& folder);
